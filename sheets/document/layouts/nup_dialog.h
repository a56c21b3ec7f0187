// Several pages on one sheet: how many, in which order, and with which borders.
#pragma once

#include "sheets/document/layouts/layout_dialog.h"

namespace kt::sheets {

class CNupDetailDialog : public CLayoutDialog {
public:
    CNupDetailDialog(SHEET_CONTEXT& context, ui::Window parent)
        : CLayoutDialog(IDD_NUP, LayoutMode::Nup, context, parent)
    {}

private:
    void SetUpControls() override;
    void RefreshControls() override;
    void ChoosePages(uint16_t pages);
    void ShowOrders();

    ui::ComboBox border_{*this, IDC_NUP_BORDER};
    ui::ComboBox turn_{*this, IDC_NUP_TURN};
    int orderSpacing_ = 0; ///< Pixels from one order button to the next.
};

} // namespace kt::sheets
