#include "sheets/document/copies/extra_options_dialog.h"

#include "common/model/model_query.h"
#include "sheets/core/jobs/job_types.h"
#include "sheets/framework/lists.h"

namespace kt::sheets {

void CExtraOptionsDialog::OnInitDialog()
{
    ArrangeControls();
    Bind(collateMethod_, dm_.pdHostCollate);
    Bind(prePrintCheck_, dm_.pdPortOption);
    // These two boxes say the opposite of their fields.
    Bind(journal_, dm_.pdNoJournal, kOff, kOn);
    printBlankPages_.OnClick([this] {
        dm_.pdFeature31 = printBlankPages_.IsChecked() ? kOff : kOn;
        ReapplyConstraints(context_, dm_);
        RefreshControls();
    });
    RefreshControls();
}

void CExtraOptionsDialog::ArrangeControls() const
{
    if (!Has(QueryOrZero<COLLATE_RECORD>(context_.binding).flags, CollateFlags::MethodChoice)) {
        Item(IDC_COLLATE_METHOD_LABEL).Offer(false);
        collateMethod_.Offer(false);
        const int shift = (collateMethod_.Bounds().top - prePrintCheck_.Bounds().top) / 2;
        for (const int id : {IDC_PRE_PRINT_CHECK, IDC_PRINT_BLANK_PAGES, IDC_JOURNAL})
            Item(id).MoveBy(0, shift);
    }
    if (!Has(dm_.pdCapsA, CapsA::SkipWhitePages)) {
        printBlankPages_.Offer(false);
        journal_.MoveTo(printBlankPages_.Bounds().left, printBlankPages_.Bounds().top);
    }
    journal_.Show(IsNoJournalOptionShown(context_.binding));
    // The rules of a job never leave journalling to the user.
    journal_.Enable(false);
}

void CExtraOptionsDialog::RefreshControls()
{
    ApplyJobFlagRules(dm_);
    FillComboFromOptionList(collateMethod_, context_.pOptionModel->GetOptionNodes(Feature::HostCollate));
    prePrintCheck_.Enable(IsPrePrintCheckAllowed(context_.binding, context_.portInfo));
    printBlankPages_.SetChecked(dm_.pdFeature31 == kOff);
    printBlankPages_.Enable(printBlankPages_.IsShown() && IsAllowed(Feature::SkipWhitePages, kOff) &&
                            IsAllowed(Feature::SkipWhitePages, kOn));
    ShowBoundValues();
}

ui::Reply CExtraOptionsDialog::OnMessage(const ui::Message& message)
{
    if (message.id == WM_SETTINGCHANGE) FollowPort();
    return CSettingsDialog::OnMessage(message);
}

void CExtraOptionsDialog::FollowPort()
{
    ReloadPortInfo(context_);
    if (std::exchange(port_, context_.szPortName) == context_.szPortName) return;
    if (!IsPrePrintCheckAllowed(context_.binding, context_.portInfo)) dm_.pdPortOption = kOff;
    RefreshControls();
    DisableLockedControls();
}

} // namespace kt::sheets
