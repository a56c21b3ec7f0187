/*
 * Judges from a job's settings whether the host must compose its sheets and which way the printed
 * sheet lies. Four predicates each stand for one reason to compose, and a single one is enough.
 * Sheets being played back are exempt from both adjustments: they need no composing and keep their
 * orientation.
 */
#include "common/settings/job_flags.h"

namespace kt {
namespace {

bool HostCollates(const DRIVER_DEVMODE& dm)
{
    const bool collated = (dm.dmFields & DM_COPIES) && (dm.dmFields & DM_COLLATE) && dm.dmCollate == DMCOLLATE_TRUE;
    // A single copy needs no collating. Without the HostCollate capability the host collates
    // whatever pdHostCollate holds; with it, only the value 1 makes it do so.
    return collated && dm.dmCopies > 1 && (!Has(dm.pdCapsA, CapsA::HostCollate) || dm.pdHostCollate == 1);
}

bool HostLaysOut(const DRIVER_DEVMODE& dm)
{
    switch (dm.pdLayoutMode) {
    case LayoutMode::Nup: return Has(dm.pdCapsB, CapsB::Nup);
    case LayoutMode::Booklet:
        return Has(dm.pdCapsB, CapsB::Booklet) && (dm.dmFields & DM_DUPLEX) && dm.dmDuplex == DMDUP_HORIZONTAL;
    case LayoutMode::Poster: return Has(dm.pdCapsB, CapsB::Poster);
    case LayoutMode::FitToPaper: return Has(dm.pdCapsB, CapsB::FitToPaper) && dm.pdOutputPaperSize != 0;
    case LayoutMode::Zoom: return Has(dm.pdCapsB, CapsB::Zoom);
    default: return false;
    }
}

bool HostAddsToPages(const DRIVER_DEVMODE& dm)
{
    const bool watermark = HasAny(dm.pdWatermarkFlags, WatermarkFlags::Make | WatermarkFlags::Print);
    const bool overlay = HasAny(dm.pdOverlayFlags, OverlayFlags::Make | OverlayFlags::Print);
    return (watermark && Has(dm.pdCapsB, CapsB::Watermark)) || (overlay && Has(dm.pdCapsB, CapsB::Overlay));
}

bool HostOrdersSheets(const DRIVER_DEVMODE& dm)
{
    const bool reversed = Has(dm.pdCapsA, CapsA::ReverseOrder) && dm.pdFeature15 != 0;
    const bool front = Has(dm.pdCapsA, CapsA::Covers | CapsA::Cover1) && Has(dm.pdCoverFlags, CoverFlags::Cover1);
    const bool back = Has(dm.pdCapsA, CapsA::Covers | CapsA::Cover2) && Has(dm.pdCoverFlags, CoverFlags::Cover2);
    return reversed || front || back;
}

bool LayoutTurnsSheet(const DRIVER_DEVMODE& dm)
{
    switch (dm.pdLayoutMode) {
    // Two portrait pages side by side fill a landscape sheet, whereas 4 pages in a 2 x 2 grid keep
    // the page's own shape.
    case LayoutMode::Nup: return dm.pdNupPages == 2 || dm.pdNupPages == 6 || dm.pdNupPages == 8;
    case LayoutMode::Booklet: return true;
    case LayoutMode::Poster: return dm.pdPosterColumns != dm.pdPosterRows;
    default: return false;
    }
}

} // namespace

bool EvaluateJobFlagRule(DRIVER_DEVMODE& dm)
{
    // Without the PlayBack test a composed sheet whose settings still name a layout would be
    // marked for composing again.
    const bool needed = !Has(dm.pdJobFlags, JobFlags::PlayBack) &&
                        (HostCollates(dm) || HostLaysOut(dm) || HostAddsToPages(dm) || HostOrdersSheets(dm));
    Set(dm.pdJobFlags, JobFlags::NeedsComposition, needed);
    return needed;
}

int16_t GetEffectiveOrientation(const DRIVER_DEVMODE& dm)
{
    if (Has(dm.pdJobFlags, JobFlags::PlayBack) || !LayoutTurnsSheet(dm)) return dm.dmOrientation;
    return dm.dmOrientation == DMORIENT_PORTRAIT ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
}

} // namespace kt
