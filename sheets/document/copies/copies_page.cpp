#include "sheets/document/copies/copies_page.h"

#include "common/base/format.h"
#include "common/model/model_query.h"
#include "common/resources/icons.h"
#include "common/settings/finishing_codes.h"
#include "common/settings/job_flags.h"
#include "sheets/document/copies/extra_options_dialog.h"
#include "sheets/framework/control_layout.h"
#include "sheets/framework/setting_lookups.h"

namespace kt::sheets {
namespace {

constexpr int kCopiesDigits = 3;
constexpr int16_t kUsualMaxCopies = 999;

/// The list offers each output order once; whether its copies are collated is for the check box to say.
struct OutputOrder {
    COMBO_ITEM item;
    UINT collatedIconId;
    TwoSidedModes modes;
};

constexpr OutputOrder kOutputOrders[] = {
    {{IDS_COPIES_STACKED, 0, IDI_COPIES_STACKED},
     IDI_COPIES_STACKED_COLLATED,
     TwoSidedModes::Mode0 | TwoSidedModes::Mode1},
    {{IDS_COPIES_ROTATED, 2, IDI_COPIES_ROTATED},
     IDI_COPIES_ROTATED_COLLATED,
     TwoSidedModes::Mode2 | TwoSidedModes::Mode3},
    {{IDS_COPIES_OFFSET, 4, IDI_COPIES_OFFSET},
     IDI_COPIES_OFFSET_COLLATED,
     TwoSidedModes::Mode4 | TwoSidedModes::Mode5},
};

const OutputOrder& OutputOrderOf(int value)
{
    return kOutputOrders[value >= 0 && value < kOutputOrderCount ? value / 2 : 0];
}

bool HasChoiceOfOrders(const SHEET_CONTEXT& context)
{
    if (!Has(context.dmWorking.pdCapsA, CapsA::OutputOrder)) return false;
    const auto support = QueryOne<TWO_SIDED_SUPPORT>(context.binding);
    const auto isSupported = [&](const OutputOrder& order) { return HasAny(support->modes, order.modes); };
    return !support || std::ranges::count_if(kOutputOrders, isSupported) > 1;
}

std::vector<COMBO_ITEM> OutputOrderItems(const OptionList& options)
{
    std::vector<COMBO_ITEM> items;
    for (const OPTION_NODE& option : options) {
        const COMBO_ITEM& item = OutputOrderOf(option.value).item;
        if (!option.forbidden && !std::ranges::count(items, item)) items.push_back(item);
    }
    return items;
}

/// Leaves out the bins that can be fitted but are not.
OptionList UsableBins(const SHEET_CONTEXT& context)
{
    OptionList bins = context.pOptionModel->GetOptionNodes(Feature::Finishing);
    for (OPTION_NODE& bin : bins) {
        const auto* option = context.pInstalledOptions->Find(OptionClass::OutputBins, FinishingTypeFromCode(bin.value));
        if (option && !option->IsInstalled()) bin.forbidden = true;
    }
    return bins;
}

} // namespace

void CCopiesDuplexPage::OnInitDialog()
{
    ShowOfferedControls();
    SetUpCopies();
    SetUpFinishing();

    Bind(reverse_, dm_.pdFeature15);
    // An application may have asked for the other mirror, which stays until the box is cleared.
    mirror_.OnClick([this] {
        dm_.pdFeature16 = mirror_.IsChecked() ? Mirror::LeftRight : Mirror::None;
        OnUnconstrainedEdit();
    });
    OnClick(IDC_OPEN_EXTRA_OPTIONS, [this] { AfterDialog(CExtraOptionsDialog(context_, *this).DoModal()); });
}

void CCopiesDuplexPage::ShowOfferedControls() const
{
    const auto countOptions = [&](Feature feature) { return context_.pOptionModel->GetOptionNodes(feature).size(); };
    const CONTROL_GROUP groups[] = {
        {{IDC_COPIES, IDC_COPIES_SPIN, IDC_COPIES_RANGE, IDC_COLLATE}, true},
        {{IDC_OUTPUT_ORDER, IDC_OUTPUT_ORDER_LABEL}, HasChoiceOfOrders(context_)},
        {{IDC_OUTPUT_BIN, IDC_OUTPUT_BIN_LABEL}, countOptions(Feature::Finishing) > 0},
        {{IDC_STAPLE, IDC_STAPLE_LABEL}, countOptions(Feature::Staple) > 1},
        {{IDC_PUNCH, IDC_PUNCH_LABEL}, countOptions(Feature::Punch) > 1},
        {{IDC_MIRROR}, Has(dm_.pdCapsA, CapsA::Mirror)},
        {{IDC_REVERSE_ORDER}, Has(dm_.pdCapsA, CapsA::ReverseOrder)},
    };
    ShowControlGroups(*this, groups, Direction::Vertical);
}

void CCopiesDuplexPage::RefreshControls()
{
    RefreshCopies();
    RefreshFinishing();
    mirror_.SetChecked(dm_.pdFeature16 != Mirror::None);
    mirror_.Enable(mirror_.IsShown() && IsAllowed(Feature::Mirror, Mirror::LeftRight));
    reverse_.Enable(reverse_.IsShown() && IsAllowed(Feature::ReverseOrder, kOn));
    ShowBoundValues();
    RefreshPreview();
}

void CCopiesDuplexPage::SetUpCopies()
{
    const auto stated = QueryOne<MODEL_VALUE>(context_.binding, ModelInfo::MaxCopies);
    const ui::Range range{1, stated ? static_cast<int16_t>(stated->value) : kUsualMaxCopies};
    copies_.SetLimit(kCopiesDigits);
    copiesSpin_.SetRange(range);
    Item(IDC_COPIES_RANGE).SetText(Format(LoadString(IDS_COPIES_RANGE), range.lowest, range.highest));

    copies_.OnChange([this] {
        dm_.dmCopies = copies_.Number();
        OnEdited();
    });
    copies_.OnLeave([this, range] {
        const int16_t typed = std::exchange(dm_.dmCopies, range.Clamp(dm_.dmCopies));
        copies_.SetNumber(dm_.dmCopies);
        if (dm_.dmCopies != typed) OnEdited();
    });
    Bind(collate_, dm_.dmCollate, DMCOLLATE_TRUE, DMCOLLATE_FALSE);
}

void CCopiesDuplexPage::RefreshCopies() const
{
    if (!copies_.HasFocus() || copies_.Number() != dm_.dmCopies) copies_.SetNumber(dm_.dmCopies);
    const int otherState = dm_.dmCollate == DMCOLLATE_TRUE ? DMCOLLATE_FALSE : DMCOLLATE_TRUE;
    collate_.Enable((dm_.dmFields & DM_COLLATE) && IsAllowed(Feature::Collate, otherState));
}

void CCopiesDuplexPage::SetUpFinishing()
{
    order_.SetIconCallback([this](int value) {
        const OutputOrder& order = OutputOrderOf(value);
        return dm_.dmCollate ? order.collatedIconId : order.item.iconId;
    });
    staple_.SetIconCallback([this](int code) { return GetStapleIconId(dm_, code); });
    punch_.SetIconCallback([this](int code) { return GetPunchIconId(context_, dm_, code); });

    order_.OnChoose<uint16_t>([this](uint16_t order) {
        dm_.pdTwoSidedMode = order;
        OnEdited();
    });
    Bind(bin_, dm_.pdFinishingCode);
    Bind(staple_, dm_.pdStapleCode);
    Bind(punch_, dm_.pdPunchCode);
}

void CCopiesDuplexPage::RefreshFinishing()
{
    if (const auto orders = OutputOrderItems(context_.optionLists.outputOrder); !orders.empty())
        order_.SetItems(orders);
    order_.SelectByData(OutputOrderOf(dm_.pdTwoSidedMode).item.data);

    bin_.SetItemsFromOptionList(UsableBins(context_));
    staple_.SetItemsFromOptionList(context_.pOptionModel->GetOptionNodes(Feature::Staple));
    punch_.SetItemsFromOptionList(context_.pOptionModel->GetOptionNodes(Feature::Punch));
}

} // namespace kt::sheets
