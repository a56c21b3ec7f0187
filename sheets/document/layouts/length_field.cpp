#include "sheets/document/layouts/length_field.h"

#include "common/base/format.h"
#include "common/resources/layouts.h"
#include "sheets/core/layout_limits.h"
#include "sheets/framework/resource_scope.h"

namespace kt::sheets {
namespace {

constexpr int kDigits = 2;

/// What is typed may be far more than a DEVMODE field holds.
int16_t Saturated(int dots)
{
    return std::clamp<int>(dots, INT16_MIN, INT16_MAX);
}

} // namespace

void LengthField::SetUp(const DRIVER_DEVMODE& dm, const std::optional<LENGTH_LIMITS>& limits, int16_t dots)
{
    const LENGTH_LIMITS stated = limits.value_or(kUsualLengthLimits);
    metric_ = Has(dm.pdUnitFlags, UnitFlags::Millimetres);
    maximum_ = metric_ ? stated.maximumMetric / 10 : stated.maximumInch / 100;

    const std::wstring range = metric_ ? Format(LoadText(IDS_RANGE_MILLIMETERS), 0, maximum_)
                                       : Format(LoadText(IDS_RANGE_INCHES), 0.0, double(maximum_));
    rangeText_.SetText(LocalizeDecimalPoint(range, edit_.Separator()));
    value_.SetMillimeterFormat(L"%d");
    value_.SetInchFormat(L"%.1f");
    edit_.SetIntegerOnly(metric_);
    edit_.SetLimit(kDigits + (metric_ ? 0 : edit_.Separator().size()));
    spin_.SetBuddy(edit_);
    spin_.SetRange({0, maximum_ * StepsPerUnit()});
    Show(dm, dots);

    edit_.OnChange([this] { TakeText(); });
    edit_.OnLeave([this] {
        const bool clamped = Clamp();
        if (value_.ShowInWindow(edit_, metric_) || clamped) TakeText();
    });
    spin_.OnMove([this](int position) {
        value_.SetValue(double(position) / StepsPerUnit(), metric_);
        if (value_.ShowInWindow(edit_, metric_)) TakeText();
    });
}

void LengthField::Show(const DRIVER_DEVMODE& dm, int16_t dots)
{
    if (std::exchange(resolution_, dm.pdLayoutResolution) == dm.pdLayoutResolution && dots == Dots()) return;
    value_.SetResolution(dm.pdLayoutResolution);
    value_.SetDots(dots);
    value_.ShowInWindow(edit_, metric_);
    MoveSpin();
}

int16_t LengthField::Dots() const
{
    return Saturated(value_.GetDots());
}

int16_t LengthField::Maximum() const
{
    return Saturated(LengthToDots(maximum_, resolution_.value_or(0), metric_));
}

bool LengthField::Clamp()
{
    if (Dots() >= 0 && Dots() <= Maximum()) return false;
    value_.SetValue(Dots() < 0 ? 0 : maximum_, metric_);
    return true;
}

void LengthField::MoveSpin() const
{
    spin_.SetPosition(TruncateToInt(value_.GetValue(metric_) * StepsPerUnit()));
}

void LengthField::TakeText()
{
    value_.ReadFromWindow(edit_, metric_);
    MoveSpin();
    changed_();
}

} // namespace kt::sheets
