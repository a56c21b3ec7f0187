// The list of the papers that the user has defined.
#pragma once

#include "sheets/framework/dialogs.h"

namespace kt::sheets {

class CCustomPaperListDialog : public CSheetDialog {
public:
    CCustomPaperListDialog(SHEET_CONTEXT& context, ui::Window parent, int16_t preselected)
        : CSheetDialog(IDD_CUSTOM_PAPER_LIST, context, parent), selected_(preselected)
    {}

    /// The paper that was selected when the dialog closed; 0 for none.
    int16_t SelectedPaper() const { return selected_; }
    /// Whether a paper was added, edited or deleted, which Cancel does not undo.
    bool IsChanged() const { return changed_; }

private:
    int16_t selected_;
    bool changed_ = false;
};

} // namespace kt::sheets
