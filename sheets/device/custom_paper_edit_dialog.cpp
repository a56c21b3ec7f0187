/*
 * Lets the user name and size a paper, working on a private copy that is written only once OK has
 * passed validation. Each side holds a millimetre and an inch value, and an edit shows the one in
 * the chosen unit. Typed text is taken over when an edit loses the focus or on OK; the values are
 * then pulled into the model's limits and shown again. What the edits show after that is the
 * baseline against which later typing is detected.
 */
#include "sheets/device/custom_paper_edit_dialog.h"

#include "common/base/format.h"
#include "common/model/model_query.h"
#include "sheets/core/papers.h"

namespace kt::sheets {
namespace {

// Digits only; the edit's limit adds the length of the decimal separator, so that 297.0 fits.
constexpr int kSizeDigits = 4;

/// Sizes are stored in tenths of a millimetre and in hundredths of an inch.
constexpr double StepsPerUnit(bool metric)
{
    // A stored 2970 is thus 297.0 mm, and a stored 1169 is 11.69 in.
    return metric ? 10 : 100;
}

struct LengthRange {
    double least;
    double greatest;
};

// `side` selects width or length. The inch limits come from the dot fields, and the integer
// division leaves them in whole hundredths of an inch, the step in which sizes are stored.
LengthRange RangeOf(const CUSTOM_PAPER_RECORD& limits, int16_t PAPER_EXTENT::*side, bool metric)
{
    const int least = metric ? limits.minimum.*side : limits.minimumDots.*side / kDotsPerHundredthInch;
    const int greatest = metric ? limits.maximum.*side : limits.maximumDots.*side / kDotsPerHundredthInch;
    return {least / StepsPerUnit(metric), greatest / StepsPerUnit(metric)};
}

/// The two units are kept apart, so that neither drifts.
CMeasureValue FromSteps(uint16_t millimeters, uint16_t inches)
{
    CMeasureValue value;
    value.SetMillimeters(millimeters / StepsPerUnit(true), false);
    value.SetInches(inches / StepsPerUnit(false), false);
    return value;
}

/// What was typed is cut to whole steps; what follows from it in the other unit is rounded.
uint16_t ToSteps(const CMeasureValue& value, bool metric, bool typedMetric)
{
    // With 210 mm typed, the metric result is 2100. The inch value of about 8.2677 gives 826.77 +
    // 0.5, cut to 827.
    return TruncateToInt(value.GetValue(metric) * StepsPerUnit(metric) + (metric == typedMetric ? 0 : 0.5));
}

std::wstring WithoutTrailingZeros(std::wstring number)
{
    // Without this test a whole number such as 420 would lose its last zero. With a point, 431.80
    // becomes 431.8 and 17.00 becomes 17.
    if (number.find(L'.') == number.npos) return number;
    number.erase(number.find_last_not_of(L'0') + 1);
    if (number.ends_with(L'.')) number.pop_back();
    return number;
}

} // namespace

// The initializers of isNew_ and metric_ read paper_, so it must stay declared before them.
CCustomPaperEditDialog::CCustomPaperEditDialog(SHEET_CONTEXT& context, ui::Window parent, const USER_PAPER& paper)
    : CSheetDialog(IDD_CUSTOM_PAPER_EDIT, context, parent), paper_(paper)
{
    width_.value = FromSteps(paper.widthMm, paper.widthInch);
    length_.value = FromSteps(paper.lengthMm, paper.lengthInch);
}

void CCustomPaperEditDialog::OnInitDialog()
{
    // Leaves one byte of the field for the terminating null.
    name_.SetLimit(sizeof paper_.name - 1);
    name_.SetText(ToWide(FieldText(paper_.name)));
    name_.SetReadOnly(!isNew_);
    for (Side* side : {&width_, &length_}) {
        side->edit.SetLimit(kSizeDigits + side->edit.Separator().size());
        side->edit.OnLeave([this] { TakeTypedSizes(); });
    }

    // Must be settled before the first RefreshControls. A large stored paper would otherwise be
    // cut down to the normal range as soon as the dialog opens.
    extended_ = IsBeyondNormalCustomRange(context_.binding, width_.value.GetValue(metric_),
                                          length_.value.GetValue(metric_), metric_);
    extendedCheck_.Offer(context_.bSecondCustomRange);
    Bind(extendedCheck_, extended_);
    Bind(unit_, metric_);

    RefreshControls();
    if (!isNew_) width_.edit.Focus();
}

CUSTOM_PAPER_RECORD CCustomPaperEditDialog::Limits(bool extended) const
{
    return QueryOrZero<CUSTOM_PAPER_RECORD>(context_.binding,
                                            extended ? ModelInfo::ExtendedCustomPaper : ModelInfo::CustomPaper);
}

void CCustomPaperEditDialog::RefreshControls()
{
    const CUSTOM_PAPER_RECORD limits = Limits(extended_);
    ShowSide(width_, limits);
    ShowSide(length_, limits);
    UpdateExtendedCaption();
    ShowBoundValues();
}

/// Pulls the side into the limits first.
void CCustomPaperEditDialog::ShowSide(Side& side, const CUSTOM_PAPER_RECORD& limits)
{
    // Both units are checked, since each is stored on its own and either may lie outside its
    // limits while the other is within.
    for (const bool metric : {true, false}) {
        const LengthRange range = RangeOf(limits, side.extent, metric);
        if (side.value.GetValue(metric) > range.greatest) side.value.SetValue(range.greatest, metric, false);
        if (side.value.GetValue(metric) < range.least) side.value.SetValue(range.least, metric, false);
    }
    side.value.ShowInWindow(side.edit, metric_);
    // What the user sees is what gets stored.
    side.shown = side.edit.GetValue();
    // The edit shows a limited number of decimals, so the value is set to the number read back
    // from it.
    side.value.SetValue(side.shown, metric_, false);

    const LengthRange range = RangeOf(limits, side.extent, metric_);
    const std::wstring pattern = LoadString(metric_ ? IDS_CUSTOM_RANGE_MILLIMETERS : IDS_CUSTOM_RANGE_INCHES);
    side.rangeLabel.SetText(LocalizeDecimalPoint(Format(pattern, range.least, range.greatest), side.edit.Separator()));
}

void CCustomPaperEditDialog::UpdateExtendedCaption()
{
    // Asks for the normal range even when the extended one is on, because the caption tells the
    // length beyond which the extended range begins.
    const double longest = RangeOf(Limits(false), &PAPER_EXTENT::length, metric_).greatest;
    // The zeros are trimmed before the separator is localized, as WithoutTrailingZeros looks for a
    // point.
    const std::wstring number = WithoutTrailingZeros(
        Format(LoadString(metric_ ? IDS_CUSTOM_NUMBER_MILLIMETERS : IDS_CUSTOM_NUMBER_INCHES), longest));
    extendedCheck_.SetText(Format(LoadString(metric_ ? IDS_CUSTOM_EXTENDED_MILLIMETERS : IDS_CUSTOM_EXTENDED_INCHES),
                                  LocalizeDecimalPoint(number, length_.edit.Separator())));
}

void CCustomPaperEditDialog::TakeTypedSizes()
{
    // Merely passing through an edit must not read it again, which would derive the other unit
    // anew and lose the stored pair.
    if (width_.edit.GetValue() == width_.shown && length_.edit.GetValue() == length_.shown) return;
    for (Side* side : {&width_, &length_})
        side->value.ReadFromWindow(side->edit, metric_);
    // Pulls what was typed into the limits, so a size that is too large is corrected and not
    // refused.
    RefreshControls();
}

void CCustomPaperEditDialog::OnOK()
{
    const std::wstring name = name_.Text();
    // Comes before TakeTypedSizes, which would raise an empty or zero size to the minimum and so
    // hide it from the tests. A refusal leaves paper_ unchanged.
    if (!Validate(name)) return;

    // Enter leaves the focus in the edit that is being typed in.
    TakeTypedSizes();
    SetField(paper_.name, ToAnsi(name));
    // Records the unit in which the size was typed, so that the dialog opens in it the next time.
    paper_.metric = metric_;
    paper_.widthMm = ToSteps(width_.value, true, metric_);
    paper_.widthInch = ToSteps(width_.value, false, metric_);
    paper_.lengthMm = ToSteps(length_.value, true, metric_);
    paper_.lengthInch = ToSteps(length_.value, false, metric_);
    CSheetDialog::OnOK();
}

bool CCustomPaperEditDialog::Validate(const std::wstring& name)
{
    if (name.empty()) return Refuse(name_, LoadString(IDS_CUSTOM_NO_NAME));
    if (IsStandardName(name)) return Refuse(name_, LoadString(IDS_CUSTOM_STANDARD_NAME));
    if (width_.edit.GetValue() <= 0) return Refuse(width_.edit, LoadString(IDS_CUSTOM_NO_WIDTH));
    if (length_.edit.GetValue() <= 0) return Refuse(length_.edit, LoadString(IDS_CUSTOM_NO_LENGTH));
    // Only a new paper can clash, as the name of an existing one is read-only. Agreeing changes
    // nothing in the list here; the dialog just goes on to hand back its copy.
    if (isNew_ && context_.pUserPapers->FindByName(name) &&
        !Confirm(Format(LoadString(IDS_CUSTOM_CONFIRM_REPLACE), name), IDS_CUSTOM_CAPTION)) {
        name_.FocusAndSelectAll();
        return false;
    }
    if (HasInvalidNameChars(name))
        return Refuse(name_, Format(LoadString(IDS_CUSTOM_INVALID_NAME), LoadString(IDS_INVALID_NAME_CHARS)));
    return true;
}

// Always answers false, so that Validate can show the reason, move the focus and fail in one
// statement.
bool CCustomPaperEditDialog::Refuse(const ui::Edit& edit, const std::wstring& reason) const
{
    ShowMessage(reason, IDS_CUSTOM_CAPTION);
    edit.FocusAndSelectAll();
    return false;
}

// Compares with the names as loaded from the resources, not with ids, and ignores case.
bool CCustomPaperEditDialog::IsStandardName(const std::wstring& name) const
{
    return std::ranges::any_of(QueryAll<NAMED_ITEM>(context_.binding, ModelInfo::Papers), [&](const NAMED_ITEM& paper) {
        return EqualsIgnoringCase(LoadString(paper.nameId), name);
    });
}

} // namespace kt::sheets
