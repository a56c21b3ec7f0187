/*
 * Brings the private settings into range and into agreement with each other, after the model has
 * had its turn. A value that is out of range is replaced by a usual one or clamped, and nothing is
 * reported to the caller. Fresh defaults are first filled in, while revised settings only have
 * their binding margin limited; both then pass through the same department, layout, finishing and
 * color steps. All steps change the one DEVMODE in place.
 */
#include "sheets/core/revision/validate.h"

#include "common/model/model_query.h"
#include "common/settings/finishing_codes.h"
#include "sheets/core/layout_limits.h"
#include "sheets/core/measure_value.h"
#include "sheets/core/papers.h"

#include <algorithm>

namespace kt::sheets {
namespace {

// Orders up to this one form pairs of an even and an odd number. ValidateFinishing turns 5 into 4
// and 3 into 2, leaves 4 as it is, and does not touch numbers above 5.
constexpr uint16_t kLastOutputOrder = 5;

constexpr int16_t kFirstAdjustKind = 1;
constexpr int16_t kLastAdjustKind = 3;
// Serves twice: as the fresh defaults, and as the replacement, place by place, for a switch that
// is neither 0 nor 1.
constexpr int16_t kColorSwitchDefaults[] = {0, 1, 0, 1, 0, 0};

bool IsMetric(const DRIVER_DEVMODE& dm)
{
    return Has(dm.pdUnitFlags, UnitFlags::Millimetres);
}

/// `length` is in 0.1 mm or in 0.01 in, whichever the user measures in.
int16_t ToLayoutDots(const DRIVER_DEVMODE& dm, uint16_t length)
{
    // Scaling after the conversion keeps a length such as 0.29 in from losing a dot to binary fractions.
    const int dots = IsMetric(dm) ? LengthToDots(length / 10.0, dm.pdLayoutResolution, true)
                                  : LengthToDots(length, dm.pdLayoutResolution, false) / 100;
    // The result has to fit the 16-bit margin field, so a larger number of dots is capped instead
    // of wrapping round to a negative one.
    return std::min(dots, INT16_MAX);
}

void FillDefaults(const MODEL_BINDING& binding, DRIVER_DEVMODE& dm)
{
    dm.pdOverlaySides = Layer::Behind;
    dm.pdCover1Source = dm.pdCover2Source = DMBIN_MANUAL;
    const bool inFront = Has(QueryOrZero<WATERMARK_SUPPORT>(binding).flags, WatermarkSupport::InFrontByDefault);
    dm.pdWatermark.layer = inFront ? Layer::InFront : Layer::Behind;
    std::ranges::copy(kColorSwitchDefaults, dm.pdColorAdjust.colorSwitches);

    const LENGTH_LIMITS margin = QueryOrZero<BINDING_MARGIN_RECORD>(binding).limits;
    // Zero counts as not set here, so a margin that the model has already supplied is kept.
    if (dm.pdBindingMargin == 0)
        dm.pdBindingMargin = ToLayoutDots(dm, IsMetric(dm) ? margin.defaultMetric : margin.defaultInch);
}

void LimitBindingMargin(const MODEL_BINDING& binding, DRIVER_DEVMODE& dm)
{
    const int16_t maximum = ToLayoutDots(dm, GetMaxBindingMargin(binding, !IsMetric(dm)));
    // A negative margin becomes 0, and one above the model's maximum becomes that maximum. The
    // maximum is asked for in the user's unit, as ToLayoutDots expects.
    dm.pdBindingMargin = std::clamp<int16_t>(dm.pdBindingMargin, 0, maximum);
}

// Counter is set here but never cleared. When settings are revised and the rules lack
// CounterFixed, the user's choice therefore stays as it is.
void ValidateDepartment(const MODEL_BINDING& binding, DRIVER_DEVMODE& dm, ReviseType type)
{
    Set(dm.pdDeptFlags, DeptFlags::KeepCode);
    const DeptCodeRules rules = QueryOrZero<DEPT_CODE_SUPPORT>(binding).rules;
    if (Has(dm.pdCapsA, CapsA::DeptCode) && Has(rules, DeptCodeRules::Counter | DeptCodeRules::CounterByDefault) &&
        (type == ReviseType::Defaults || Has(rules, DeptCodeRules::CounterFixed)))
        Set(dm.pdDeptFlags, DeptFlags::Counter);
}

void ValidateLayout(const REVISE_CONTEXT& context, DRIVER_DEVMODE& dm)
{
    NormalizeOutputPaper(context.printer, context.binding, context.userPapers, dm);
    SyncFitToPaperLayout(dm);
    NormalizePosterTiles(dm);
    // The limits are worked out from `dm` itself, so the paper, fit and poster steps must come
    // first. Without limits the zoom is left alone.
    if (const auto limits = GetZoomLimits(context.binding, context.userPapers, dm, dm.dmPrintQuality))
        ClampZoomPercent(dm, *limits);
    Set(dm.pdMarginFlags, MarginFlags::BindingMargin, dm.dmDuplex != DMDUP_SIMPLEX);
}

void ValidateFinishing(DRIVER_DEVMODE& dm)
{
    // Zero means that no media was chosen for the cover, which then follows the media of the body.
    if (dm.pdCover1Media == 0) dm.pdCover1Media = dm.dmMediaType;
    if (dm.pdCover2Media == 0) dm.pdCover2Media = dm.dmMediaType;
    if (std::ranges::count(kAcceptedFinishingCodes, dm.pdFinishingCode) == 0) dm.pdFinishingCode = 0;
    if (dm.pdStapleCode > kLastStapleCode) dm.pdStapleCode = 0;
    if (dm.pdPunchCode > kLastPunchCode) dm.pdPunchCode = 0;

    // Each odd order is the collated form of the one before it. Where dmCollate counts, it alone says which is meant.
    if ((dm.dmFields & DM_COLLATE) && Has(dm.pdCapsA, CapsA::OutputOrder) && dm.pdTwoSidedMode <= kLastOutputOrder)
        dm.pdTwoSidedMode -= dm.pdTwoSidedMode % 2;
}

void ValidateColor(DRIVER_DEVMODE& dm)
{
    if (dm.pdColorMode < ColorMode::Monochrome || dm.pdColorMode > ColorMode::Automatic)
        dm.pdColorMode = ColorMode::Color;
    // System matching survives only when the color mode is not automatic; any other value becomes
    // Driver. The mode must have been corrected before this test.
    if (dm.pdColorMatching != ColorMatching::System || dm.pdColorMode == ColorMode::Automatic)
        dm.pdColorMatching = ColorMatching::Driver;

    const bool monochrome = dm.pdColorMode == ColorMode::Monochrome;
    dm.pdColorFlag302 = monochrome;
    // Monochrome turns ICM off even where pdColorMatching still says System, and that choice is
    // left in place for a later return to color.
    dm.dmICMMethod = !monochrome && dm.pdColorMatching == ColorMatching::System ? DMICMMETHOD_SYSTEM : DMICMMETHOD_NONE;

    COLOR_ADJUST& adjust = dm.pdColorAdjust;
    if (adjust.kind < kFirstAdjustKind || adjust.kind > kLastAdjustKind) adjust.kind = kFirstAdjustKind;
    // Reads and writes the same array, element by element. A 7 in the second place becomes 1,
    // while a 7 in the third becomes 0.
    std::ranges::transform(adjust.colorSwitches, kColorSwitchDefaults, adjust.colorSwitches,
                           [](int16_t value, int16_t usual) { return value == 0 || value == 1 ? value : usual; });
}

} // namespace

void ValidatePrivateDevmode(const REVISE_CONTEXT& context, DRIVER_DEVMODE& dm, ReviseType type)
{
    if (type == ReviseType::Defaults)
        FillDefaults(context.binding, dm);
    else
        LimitBindingMargin(context.binding, dm);
    ValidateDepartment(context.binding, dm, type);
    ValidateLayout(context, dm);
    ValidateFinishing(dm);
    ValidateColor(dm);
}

} // namespace kt::sheets
