/*
 * Opens and closes a page on the printer stream. BeginPageStream settles the page's place in its
 * copy set and on its sheet, compares its feed with the previous page's in SheetState, sends the
 * settings and then the page start, and finally works out the printable bounds. EndPageStream
 * closes the page, then the sheet and the copy set if they are complete. The page count must
 * already include the page, and it may be raised here to bring a 2-sided page to a front.
 */
#include "pclscript/job/page_stream.h"

#include "common/settings/job_flags.h"
#include "pclscript/job/device_commands.h"
#include "pclscript/job/page_sides.h"
#include "pclscript/render/text/font_slots.h"

#include <utility>

namespace kt::render {
namespace {

/// What a page is printed on.
struct Feed {
    int paper;
    int source;
    int media;
};

struct FeedChanges {
    bool source;
    bool media;
};

Feed SelectPaperSource(const DRIVER_DEVMODE& dm, bool firstPage)
{
    // The first page gets its own source and media only if the model offers this, the settings
    // enable it and the option is on. The paper size stays that of the document.
    if (firstPage && Has(dm.pdCapsA, CapsA::FirstPageSource) && Has(dm.pdCapsD, CapsD::FirstPage) &&
        dm.pdFeature24 != 0)
        return {GetOutputPaperId(dm), dm.pdFeature26Source, LOWORD(dm.pdFeature25Media)};
    return {GetOutputPaperId(dm), dm.dmDefaultSource, LOWORD(dm.dmMediaType)};
}

/// Renumbers a 2-sided page that would fall on a back as the front of the next sheet.
void MoveToFront(PDEV& pdev)
{
    // Page 4 becomes page 5, for example, and page 5 stays. The margin is placed by the parity of
    // this number. If TrackSidesAtPageStart has already written an empty side, the number is odd
    // and is not raised again.
    if (pdev.devmode.dmDuplex != DMDUP_SIMPLEX && pdev.document.pageCount % 2 == 0) ++pdev.document.pageCount;
}

/// Compares the page with the one before. Whatever changes about the sheet starts a new one.
FeedChanges UpdateSheetState(PDEV& pdev, const Feed& feed, bool customSize, bool firstPage)
{
    const DRIVER_DEVMODE& dm = pdev.devmode;
    SheetState& sheet = pdev.document.sheet;
    // Each comparison also stores the new value, so each has a line of its own. Joined directly
    // with ||, the first difference would skip the rest and leave old values for the next page.
    const bool paper = Update(sheet.paper, feed.paper);
    const bool source = Update(sheet.source, feed.source);
    const bool media = Update(sheet.media, feed.media);
    const bool width = Update(sheet.customWidth, customSize ? dm.dmPaperWidth : 0);
    const bool length = Update(sheet.customLength, customSize ? dm.dmPaperLength : 0);
    // Only compared here; BeginDuplexRun stores the new duplex mode.
    const bool sides = sheet.duplex != dm.dmDuplex;

    if (paper || source || media || width || length || sides) MoveToFront(pdev);
    // Must follow MoveToFront, because the run records the current page count as its starting
    // page.
    if (firstPage || sides) BeginDuplexRun(pdev);
    // The first page has no predecessor, so its source and media count as changed even if they
    // equal the initial zeros.
    return {firstPage || source, firstPage || media};
}

/// The device is told the code of the document's source, also where the first page has a source of its own.
void SendPaperSource(PDEV& pdev, int selected)
{
    const auto chosen = QuerySourceOrTray<PAPER_SOURCE_INFO>(pdev.modules, selected);
    if (!chosen || !Has(chosen->flags, DeviceNameFlags::Code)) return;
    if (const auto source = QuerySourceOrTray<PAPER_SOURCE_INFO>(pdev.modules, pdev.devmode.dmDefaultSource))
        WriteCommand(pdev, kCmdPaperSource, source->code);
}

void SendMediaType(PDEV& pdev)
{
    if (const auto media = QueryOne<DEVICE_NAMES>(pdev.modules, ModelInfo::MediaTypes, pdev.devmode.dmMediaType))
        WriteCommand(pdev, kCmdMediaType, media->code);
}

/// 2 for a paper that is wider than it is long, else 1.
uint8_t PageShape(const PDEV& pdev)
{
    const auto [width, height] = pdev.paperSize;
    // In landscape the two sides are compared the other way round: a width of 297 and a height of
    // 210 give 1 there, but 2 in portrait.
    const bool wide = pdev.devmode.dmOrientation == DMORIENT_PORTRAIT ? width > height : height > width;
    return wide ? 2 : 1;
}

RECTL PrintableBounds(const PDEV& pdev, int paperId)
{
    const PAPER_METRICS paper = GetPaperMetrics(pdev, paperId, pdev.devmode.dmOrientation, pdev.devmode.dmPrintQuality);
    // The left and top margins serve for the opposite edges too: a width of 5000 with a left
    // margin of 100 runs from 100 to 4900.
    return {paper.leftMargin, paper.topMargin, paper.paperWidth - paper.leftMargin,
            paper.paperHeight - paper.topMargin};
}

} // namespace

void BeginPageStream(PDEV& pdev)
{
    // Counted first, since the side tracking asks whether this page starts a copy set.
    CountCopySetPage(pdev);
    TrackSidesAtPageStart(pdev);

    const DRIVER_DEVMODE& dm = pdev.devmode;
    const bool firstPage = pdev.document.pageCount == 1;
    const Feed feed = SelectPaperSource(dm, firstPage);
    const uint16_t paperCode = GetPaperCode(pdev, feed.paper);
    const FeedChanges changed = UpdateSheetState(pdev, feed, paperCode == kCustomPaperCode, firstPage);

    if (changed.source) SendPaperSource(pdev, feed.source);
    WriteCommand(pdev, kCmdResolutionX, dm.dmPrintQuality);
    WriteCommand(pdev, kCmdResolutionY, dm.dmPrintQuality);
    WriteCommand(pdev, kCmdPageShape, PageShape(pdev));
    WriteCommand(pdev, kCmdLandscape, dm.dmOrientation == DMORIENT_LANDSCAPE);
    WriteCommand(pdev, kCmdPaperSize, LOBYTE(paperCode));
    if (changed.media) SendMediaType(pdev);
    // The set has to be opened before its first page begins.
    if (IsCopySetStart(pdev)) WriteCommand(pdev, kCmdCopySetBegin);
    WriteCommand(pdev, kCmdPageBegin);

    // Needs the page number and margin that UpdateSheetState has settled.
    pdev.pageBounds = WithoutBindingMargin(PrintableBounds(pdev, feed.paper), pdev);
    pdev.xl = {};
}

void EndPageStream(PDEV& pdev)
{
    RemovePageFonts(pdev);
    WriteCommand(pdev, kCmdPageEnd);
    // An empty back must go out while the set is still open, and the test for it reads the set's
    // page count, which EndCopySet resets to zero.
    TrackSidesAtPageEnd(pdev);
    if (IsCopySetEnd(pdev)) EndCopySet(pdev);
    AgeFonts(pdev);
    FlushSpool(pdev);
}

} // namespace kt::render
