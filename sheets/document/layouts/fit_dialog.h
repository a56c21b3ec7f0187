// Scaling each page to an output paper, in proportion or not.
#pragma once

#include "common/resources/icons.h"
#include "sheets/document/layouts/layout_dialog.h"

namespace kt::sheets {

class CFitToPaperDialog : public CLayoutDialog {
public:
    CFitToPaperDialog(SHEET_CONTEXT& context, ui::Window parent)
        : CLayoutDialog(IDD_FIT_TO_PAPER, LayoutMode::FitToPaper, context, parent)
    {}

private:
    void SetUpControls() override;
    void RefreshControls() override;

    OwnedBitmap stretched_ = LoadResourceBitmap(IDB_FIT_STRETCHED);
    OwnedBitmap inProportion_ = LoadResourceBitmap(IDB_FIT_IN_PROPORTION);
    ui::Button keepProportions_{*this, IDC_KEEP_PROPORTIONS};
    ui::Static picture_{*this, IDC_FIT_PICTURE};
};

} // namespace kt::sheets
