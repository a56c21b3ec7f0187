/*
 * Works out which icons the preview shows for a DEVMODE, and in what order. Each helper judges one
 * group of settings and answers with an optional id; SelectSettingIcons lines the answers up and
 * drops the empty ones. Two tests recur: whether the capability bits offer a setting, and whether
 * its value differs from the context's defaults. Nothing is loaded or drawn here;
 * CSettingsPreview::DrawSettingIcons does that with the ids.
 */
#include "sheets/framework/preview/contents.h"

#include "common/resources/icons.h"
#include "sheets/core/display_names.h"
#include "sheets/core/options/devmode_fields.h"
#include "sheets/framework/setting_lookups.h"

namespace kt::sheets {
namespace {

/// Nothing when the setting is not worth a place; 0 for a place without a picture.
using Icon = std::optional<UINT>;

// The id is computed before the call even when `applies` is false, so the expression passed for it
// must be harmless for any value of the setting.
Icon When(bool applies, UINT id)
{
    return applies ? Icon(id) : std::nullopt;
}

Icon SidesIcon(const SHEET_CONTEXT& context, const DRIVER_DEVMODE& dm)
{
    const bool withMargin = context.pAvailability->IsBindingMarginSupported() && dm.pdBindingMargin != 0;
    const UINT id = GetDuplexIconId(dm, dm.dmDuplex, withMargin);
    // GetDuplexIconId answers with a simplex id for one-sided printing and also for a dmDuplex out
    // of range, so these comparisons drop both cases. A booklet is left to LayoutIcon.
    return When(dm.pdLayoutMode != LayoutMode::Booklet && id != IDI_PORTRAIT_SIMPLEX && id != IDI_LANDSCAPE_SIMPLEX,
                id);
}

Icon LayoutIcon(const DRIVER_DEVMODE& dm)
{
    switch (dm.pdLayoutMode) {
    case LayoutMode::Booklet:
        if (dm.pdBookletMode == BookletBinding::Left) return IDI_BOOKLET_LEFT;
        return When(dm.pdBookletMode == BookletBinding::Right, IDI_BOOKLET_RIGHT);
    case LayoutMode::FitToPaper:
        return dm.pdFitOption == FitOption::Stretch ? IDI_FIT_STRETCHED : IDI_FIT_IN_PROPORTION;
    // The anchor icons have consecutive ids: anchor 2 gives IDI_ZOOM_ANCHORS + 2.
    case LayoutMode::Zoom: return When(dm.pdZoomAnchor < kZoomAnchorCount, IDI_ZOOM_ANCHORS + dm.pdZoomAnchor);
    default: return {};
    }
}

Icon CopiesIcon(const DRIVER_DEVMODE& dm)
{
    // Without the OutputOrder capability only collating counts, which makes the order 1 for
    // collated copies and 0 for others.
    const int order = Has(dm.pdCapsA, CapsA::OutputOrder) ? EffectiveOutputOrder(dm) : dm.dmCollate == DMCOLLATE_TRUE;
    return When(dm.dmCopies > 1 && order < kOutputOrderCount, IDI_COPIES_STACKED + order);
}

Icon JobTypeIcon(const DRIVER_DEVMODE& dm, const DRIVER_DEVMODE& defaults)
{
    constexpr struct {
        JobType type;
        CapsA offered;
        UINT icon;
    } kTypes[] = {{JobType::Proof, CapsA::ProofJobs, IDI_JOB_PROOF},
                  {JobType::Mailbox, CapsA::MailboxJobs, IDI_JOB_MAILBOX},
                  {JobType::SecureBox, CapsA::SecureBoxJobs, IDI_JOB_SECURE_BOX},
                  {JobType::Stored, CapsA::StoredJobs, IDI_JOB_STORED},
                  {JobType::Private, CapsA::PrivateJobs, IDI_JOB_PRIVATE}};

    // The first matching type settles the answer: if it is not offered or is the default anyway,
    // no icon appears.
    for (const auto [type, offered, icon] : kTypes)
        if (dm.pdJobType == type) return When(Has(dm.pdCapsA, offered) && defaults.pdJobType != type, icon);
    return {};
}

UINT RasterModeIconId(int mode)
{
    return mode == kOff ? IDI_VECTOR_MODE : mode == kOn ? IDI_RASTER_MODE : 0;
}

Icon ColorIcon(const DRIVER_DEVMODE& dm, const DRIVER_DEVMODE& defaults)
{
    // Either difference is enough. If only thinning was turned on and the mode is still Color, the
    // icon is IDI_COLOR_THINNED.
    const bool canThin = Has(dm.pdCapsB, CapsB::Thinning);
    const bool changed = (canThin && dm.pdFeature35 != defaults.pdFeature35) ||
                         (Has(dm.pdCapsB, CapsB::ColorMode) && dm.pdColorMode != defaults.pdColorMode);
    if (!changed) return {};

    const bool thinned = canThin && dm.pdFeature35 == kOn;
    switch (dm.pdColorMode) {
    case ColorMode::Monochrome: return thinned ? IDI_MONOCHROME_THINNED : IDI_MONOCHROME;
    case ColorMode::Color: return thinned ? IDI_COLOR_THINNED : IDI_COLOR;
    case ColorMode::Automatic: return thinned ? IDI_AUTO_COLOR_THINNED : IDI_AUTO_COLOR;
    default: return 0;
    }
}

/// Only where the choice is the user's, and not forced by another setting.
Icon BlackTextIcon(const SHEET_CONTEXT& context, const DRIVER_DEVMODE& dm)
{
    const COptionModel& options = *context.pOptionModel;
    // A change to off still passes the test, but with id 0, so it takes a place that stays blank.
    return When(Has(dm.pdCapsB, CapsB::BlackText) && dm.pdFeature41 != context.dmDefaults.pdFeature41 &&
                    options.IsValueAllowed(Feature::BlackText, kOff) && options.IsValueAllowed(Feature::BlackText, kOn),
                dm.pdFeature41 == kOn ? IDI_BLACK_TEXT : 0);
}

Icon OverlayIcon(const DRIVER_DEVMODE& dm)
{
    // Making an overlay goes before printing one when both flags are set.
    if (Has(dm.pdOverlayFlags, OverlayFlags::Make)) return IDI_OVERLAY_MAKE;
    return When(Has(dm.pdOverlayFlags, OverlayFlags::Print), IDI_OVERLAY_PRINT);
}

} // namespace

std::vector<UINT> SelectSettingIcons(const SHEET_CONTEXT& context, const DRIVER_DEVMODE& dm)
{
    const DRIVER_DEVMODE& defaults = context.dmDefaults;
    // The order here is the order on screen. These 14 candidates can just fill the two rows of
    // seven that the preview draws; if one more were added, the last could be cut off.
    const Icon candidates[] = {
        SidesIcon(context, dm),
        LayoutIcon(dm),
        When(Has(dm.pdCapsA, CapsA::Cover1) && Has(dm.pdCoverFlags, CoverFlags::Cover1), IDI_FRONT_COVER),
        When(Has(dm.pdCapsA, CapsA::Cover2) && Has(dm.pdCoverFlags, CoverFlags::Cover2), IDI_BACK_COVER),
        CopiesIcon(dm),
        When(Has(dm.pdCapsA, CapsA::ReverseOrder) && dm.pdFeature15 == kOn, IDI_REVERSE_ORDER),
        JobTypeIcon(dm, defaults),
        When(Has(dm.pdCapsB, CapsB::RasterMode) && dm.pdRasterMode != defaults.pdRasterMode,
             RasterModeIconId(dm.pdRasterMode)),
        When(Has(dm.pdCapsB, CapsB::RenderMode) && dm.pdRenderMode != defaults.pdRenderMode,
             GetRenderModeIconId(dm.pdRenderMode)),
        When(dm.pdResolutionKind != defaults.pdResolutionKind, GetResolutionIconId(dm.pdResolutionKind)),
        ColorIcon(dm, defaults),
        BlackTextIcon(context, dm),
        When(Has(dm.pdWatermarkFlags, WatermarkFlags::Print), IDI_WATERMARK),
        OverlayIcon(dm),
    };

    std::vector<UINT> icons;
    // This tests whether there is an answer, not whether the id is nonzero, so an id of 0 goes
    // into the list.
    for (const Icon& icon : candidates)
        if (icon) icons.push_back(*icon);
    return icons;
}

} // namespace kt::sheets
