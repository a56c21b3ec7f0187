// One page spread over several sheets: their number, and how far they overlap.
#pragma once

#include "sheets/document/layouts/layout_dialog.h"
#include "sheets/document/layouts/length_field.h"

namespace kt::sheets {

class CPosterDialog : public CLayoutDialog {
public:
    CPosterDialog(SHEET_CONTEXT& context, ui::Window parent)
        : CLayoutDialog(IDD_POSTER, LayoutMode::Poster, context, parent)
    {}

private:
    void SetUpControls() override;
    void OnOutputPaperChanged() override { ReapplyConstraints(context_, dm_); }
    void RefreshControls() override;
    void OnOK() override;
    void ArrangeButtons() const;

    LengthField overlap_{*this, IDC_OVERLAP, IDC_OVERLAP_SPIN, IDC_OVERLAP_RANGE};
};

} // namespace kt::sheets
