/*
 * Sets the two options of 2-sided printing in the sheet's settings, and offers two static checks
 * that tell a page whether to show its button for this dialog and whether to enable it.
 */
#include "sheets/document/paper/option_pair_dialog.h"

#include "common/model/model_query.h"
#include "sheets/framework/lists.h"

namespace kt::sheets {

bool COptionPairDialog::IsOffered(const DRIVER_DEVMODE& dm)
{
    return Has(dm.pdCapsA, CapsA::DuplexKind) || Has(dm.pdCapsC, CapsC::DuplexOption);
}

bool COptionPairDialog::HasChoices(const SHEET_CONTEXT& context)
{
    const DRIVER_DEVMODE& dm = context.dmWorking;
    const COptionModel& model = *context.pOptionModel;
    // An allowed switch is a choice by itself, so the two kinds matter only without it.
    if (Has(dm.pdCapsC, CapsC::DuplexOption) && model.IsValueAllowed(Feature::DuplexOption, kOn)) return true;

    const bool anyKind = model.IsValueAllowed(Feature::DuplexKind, kFirstDuplexKind) ||
                         model.IsValueAllowed(Feature::DuplexKind, kSecondDuplexKind);
    // An allowed kind is not enough: the record of the current dmDuplex must also have
    // MethodChoice among its uses.
    return Has(dm.pdCapsA, CapsA::DuplexKind) && anyKind &&
           Has(QueryOrZero<DUPLEX_USES>(context.binding, dm.dmDuplex).uses, DuplexUses::MethodChoice);
}

void COptionPairDialog::OnInitDialog()
{
    FillComboFromOptionList(kind_, context_.pOptionModel->GetOptionNodes(Feature::DuplexKind));
    Bind(kind_, dm_.pdFeature21);
    Bind(option_, dm_.pdOption846);
    option_.Show(context_.pAvailability->HasDuplexFlag10());
    option_.Enable(IsAllowed(Feature::DuplexOption, kOn));

    if (!context_.pAvailability->HasDuplexMode2()) {
        ShowItems({IDC_DUPLEX_KIND_LABEL, IDC_DUPLEX_KIND}, false);
        // The switch takes the place of the hidden label, so no gap is left above it.
        const RECT label = Item(IDC_DUPLEX_KIND_LABEL).Bounds();
        option_.MoveTo(label.left, label.top);
    }
    RefreshControls();
}

} // namespace kt::sheets
