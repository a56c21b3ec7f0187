// The list of the user's own papers. Every change is saved at once, so Cancel undoes none.
#pragma once

#include "common/resources/custom_paper.h"
#include "sheets/framework/dialogs.h"

namespace kt::sheets {

class CCustomPaperListDialog : public CSheetDialog {
public:
    /// Starts on `paper`, if that is one of the user's.
    CCustomPaperListDialog(SHEET_CONTEXT& context, ui::Window parent, int16_t paper)
        : CSheetDialog(IDD_CUSTOM_PAPER_LIST, context, parent), selected_(paper)
    {}

    /// After `DoModal`; 0 when nothing was selected.
    int16_t GetSelectedPaperId() const { return selected_; }
    /// Whatever the result of `DoModal`, the opener must then refresh the paper options.
    bool IsTableChanged() const { return changed_; }

private:
    void OnInitDialog() override;
    void RefreshControls() override;
    void UpdateSelection();

    void EditPaper(const USER_PAPER& paper);
    void OnDelete();
    /// Saves the list and makes it the sheet's. After a failure, which the user is told, nothing has changed.
    bool Commit(const CUserPaperList& papers);
    void FinishAction(const ui::Button& used);

    CUserPaperList& papers_ = *context_.pUserPapers;
    ui::ListBox list_{*this, IDC_CUSTOM_LIST};
    ui::Button new_{*this, IDC_CUSTOM_NEW};
    ui::Button edit_{*this, IDC_CUSTOM_EDIT};
    ui::Button delete_{*this, IDC_CUSTOM_DELETE};
    int16_t selected_;
    bool changed_ = false;
};

} // namespace kt::sheets
