#include "pclscript/job/page_sides.h"

#include "common/settings/job_flags.h"
#include "pclscript/job/device_commands.h"
#include "pclscript/job/job_settings.h"

namespace kt::render {
namespace {

/// Whether the current page may go on the back of the sheet that `sheet` describes. Two sizes of custom paper are two
/// papers, as they are to the count of pages.
bool IsSameSheetSettings(const PDEV& pdev, const DRIVER_DEVMODE& sheet)
{
    const DRIVER_DEVMODE& dm = pdev.devmode;
    const int paper = GetOutputPaperId(dm);
    const bool sameSize = GetPaperCode(pdev, paper) != kCustomPaperCode ||
                          (dm.dmPaperWidth == sheet.dmPaperWidth && dm.dmPaperLength == sheet.dmPaperLength);
    return dm.dmOrientation == sheet.dmOrientation && dm.dmDefaultSource == sheet.dmDefaultSource &&
           dm.pdFinishingCode == sheet.pdFinishingCode && dm.dmMediaType == sheet.dmMediaType &&
           paper == GetOutputPaperId(sheet) && sameSize;
}

bool IsOnFront(const PDEV& pdev)
{
    return pdev.document.sideTracking.side % 2 == 1;
}

/// Where an empty side goes: before the page that is starting, or after the page that has ended.
enum class EmptySide { BeforePage, AfterPage };

/// Turns the sheet: the next page is printed on a front. The empty side also takes a number in the count of pages,
/// where it has to, so that the next page has an odd one: the binding margin is placed by that number.
void WriteEmptySide(PDEV& pdev, EmptySide where)
{
    WriteCommand(pdev, kCmdPageBegin);
    WriteCommand(pdev, kCmdPageEnd);
    pdev.document.sideTracking.side = 1;

    uint32_t& pages = pdev.document.pageCount;
    const uint32_t nextPage = where == EmptySide::BeforePage ? pages : pages + 1;
    if (nextPage % 2 == 0) ++pages;
}

bool IsRotated180(const DRIVER_DEVMODE& dm)
{
    return Has(dm.pdCapsA, CapsA::Rotate180) && Has(dm.pdCapsD, CapsD::Rotate180) && dm.pdFeature7 == 1;
}

bool HasOrientation(const DRIVER_DEVMODE& dm, int orientation)
{
    return (dm.dmFields & DM_ORIENTATION) && dm.dmOrientation == orientation;
}

/// Whether the margin takes from the right or bottom edge of the page rather than from the left or top. The first
/// page of a run decides where the binding is; turning the sheet or the page moves it to the opposite edge.
bool IsMarginOnFarEdge(const DRIVER_DEVMODE& dm, const SheetState& sheet, uint32_t page)
{
    if (page == sheet.runStartPage) return true;

    const bool back = page % 2 == 0;
    bool farEdge = back == sheet.runRotated;
    if (dm.dmDuplex == DMDUP_HORIZONTAL) {
        const bool landscapeRun = sheet.runOrientation != DMORIENT_PORTRAIT;
        if (HasOrientation(dm, DMORIENT_LANDSCAPE) != landscapeRun) farEdge = !farEdge;
    }
    return farEdge != IsRotated180(dm);
}

} // namespace

// A job whose layout changes has sets of several sizes, so the pages are counted for each set and not for the job.
void CountCopySetPage(PDEV& pdev)
{
    if (AreCopiesRepeated(pdev.devmode) && pdev.devmode.pdSidesPerCopy != 0) ++pdev.document.copySetPages;
}

bool IsCopySetStart(const PDEV& pdev)
{
    const DocumentState& document = pdev.document;
    return (AreCopiesRepeated(pdev.devmode) ? document.copySetPages : document.streamPageCount) == 1;
}

bool IsCopySetEnd(const PDEV& pdev)
{
    const uint32_t pages = pdev.document.copySetPages;
    return pages > 0 && pages >= pdev.devmode.pdSidesPerCopy;
}

void EndCopySet(PDEV& pdev)
{
    WriteCommand(pdev, kCmdCopySetEnd);
    pdev.document.copySetPages = 0;
}

void TrackSidesAtPageStart(PDEV& pdev)
{
    if (!IsTwoSided(pdev.devmode)) return;
    SideTracking& sides = pdev.document.sideTracking;
    sides.side = IsCopySetStart(pdev) ? 1 : sides.side + 1;
    if (!IsOnFront(pdev) && !IsSameSheetSettings(pdev, sides.sheet)) WriteEmptySide(pdev, EmptySide::BeforePage);
}

void TrackSidesAtPageEnd(PDEV& pdev)
{
    if (!IsTwoSided(pdev.devmode)) return;
    pdev.document.sideTracking.sheet = pdev.devmode;
    if (IsCopySetEnd(pdev) && IsOnFront(pdev)) WriteEmptySide(pdev, EmptySide::AfterPage);
}

void TrackSidesAtJobEnd(PDEV& pdev)
{
    if (IsTwoSided(pdev.devmode) && !AreCopiesRepeated(pdev.devmode) && IsOnFront(pdev))
        WriteEmptySide(pdev, EmptySide::AfterPage);
}

void BeginDuplexRun(PDEV& pdev)
{
    const DRIVER_DEVMODE& dm = pdev.devmode;
    const bool hasMargin = dm.dmDuplex != DMDUP_SIMPLEX && Has(dm.pdCapsA, CapsA::BindingMargin) &&
                           Has(dm.pdMarginFlags, MarginFlags::BindingMargin);
    SheetState& sheet = pdev.document.sheet;
    sheet.duplex = dm.dmDuplex;
    sheet.bindingMargin = hasMargin ? dm.pdBindingMargin : 0;
    sheet.runOrientation = dm.dmOrientation;
    sheet.runRotated = IsRotated180(dm);
    sheet.runStartPage = pdev.document.pageCount;
}

RECTL WithoutBindingMargin(RECTL bounds, const PDEV& pdev)
{
    const DRIVER_DEVMODE& dm = pdev.devmode;
    const SheetState& sheet = pdev.document.sheet;
    if (!IsTwoSided(dm) || sheet.bindingMargin <= 0 || dm.pdLayoutResolution <= 0) return bounds;

    const LONG margin = sheet.bindingMargin * dm.dmPrintQuality / dm.pdLayoutResolution;
    const bool atSide = HasOrientation(dm, dm.dmDuplex == DMDUP_HORIZONTAL ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT);
    if (IsMarginOnFarEdge(dm, sheet, pdev.document.pageCount))
        (atSide ? bounds.right : bounds.bottom) -= margin;
    else
        (atSide ? bounds.left : bounds.top) += margin;
    return bounds;
}

} // namespace kt::render
