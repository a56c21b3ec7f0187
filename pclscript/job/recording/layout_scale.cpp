#include "pclscript/job/recording/layout_scale.h"

#include "common/jobs/page_grid.h"
#include "pclscript/render/pdev.h"

namespace kt::render {
namespace {

constexpr int kLayoutDpi = 600;
constexpr int kFullSize = 100;

SIZEL Turned(SIZEL size)
{
    return {size.cy, size.cx};
}

double FittingScale(SIZEL page, double width, double height)
{
    return std::min(width * 100 / page.cx, height * 100 / page.cy);
}

/// A page of the other orientation is turned to suit its cell, unless the user wants it left as it is.
SIZEL PageInCell(const LayoutSnapshot& layout, const DRIVER_DEVMODE& settings, SIZEL page)
{
    const bool differs = settings.dmOrientation != layout.firstPage.dmOrientation;
    return differs && !IsPageTurned(layout, settings) ? Turned(page) : page;
}

int ComputeNupScale(const LayoutSnapshot& layout, SIZEL page, SIZEL sheet)
{
    const Grid grid = NupGrid(layout.firstPage.pdNupPages);
    if (grid.Cells() == 1) return kFullSize;
    if (grid.columns != grid.rows) sheet = Turned(sheet);
    return int(LessBorder(FittingScale(page, double(sheet.cx) / grid.columns, double(sheet.cy) / grid.rows)));
}

int ComputeBookletScale(const LayoutSnapshot& layout, SIZEL page, SIZEL sheet)
{
    const int gutter = LayoutLengthInDots(layout.firstPage.pdBookletGutter, layout.firstPage, kLayoutDpi);
    const int scale = int(FittingScale(page, sheet.cy / 2.0 - gutter, sheet.cx));
    return layout.bookletKeepsSize ? scale : LessBorder(scale);
}

int ComputePosterScale(const DRIVER_DEVMODE& first, SIZEL page, SIZEL sheet)
{
    const int columns = std::min(int16_t(first.pdPosterColumns), int16_t(first.pdPosterRows));
    const int rows = std::max(int16_t(first.pdPosterColumns), int16_t(first.pdPosterRows));
    if (columns <= 0) return kFullSize;
    if (columns != rows) sheet = Turned(sheet);

    const double overlap = LayoutLengthInDots(first.pdPosterOverlap, first, kLayoutDpi);
    return int(FittingScale(page, (sheet.cx - overlap) * columns + overlap, (sheet.cy - overlap) * rows + overlap));
}

int ScaleOfMode(const LayoutSnapshot& layout, const DRIVER_DEVMODE& settings, SIZEL page, SIZEL sheet)
{
    switch (layout.firstPage.pdLayoutMode) {
    case LayoutMode::Nup: return ComputeNupScale(layout, PageInCell(layout, settings, page), sheet);
    case LayoutMode::Booklet: return ComputeBookletScale(layout, PageInCell(layout, settings, page), sheet);
    case LayoutMode::Poster: return ComputePosterScale(layout.firstPage, page, sheet);
    case LayoutMode::FitToPaper: return int(FittingScale(page, sheet.cx, sheet.cy));
    case LayoutMode::Zoom: return layout.firstPage.pdZoomPercent;
    default: return kFullSize;
    }
}

SIZEL PrintableSize(const PDEV& pdev, int paper)
{
    const PAPER_METRICS metrics = GetPaperMetrics(pdev, paper, DMORIENT_PORTRAIT, kLayoutDpi);
    return {metrics.printableWidth, metrics.printableHeight};
}

/// The printable size of the output paper that `settings` name.
SIZEL SheetSize(PDEV& pdev, const DRIVER_DEVMODE& settings)
{
    // The size of a custom paper is read from the PDEV's own settings.
    DRIVER_DEVMODE& dm = pdev.devmode;
    const ScopeExit restore([&dm, width = dm.dmPaperWidth, length = dm.dmPaperLength] {
        dm.dmPaperWidth = width;
        dm.dmPaperLength = length;
    });
    const bool hasOutputPaper = settings.pdOutputPaperSize != 0;
    dm.dmPaperWidth = hasOutputPaper ? settings.pdOutputPaperWidth : settings.dmPaperWidth;
    dm.dmPaperLength = hasOutputPaper ? settings.pdOutputPaperLength : settings.dmPaperLength;
    return PrintableSize(pdev, hasOutputPaper ? settings.pdOutputPaperSize : settings.dmPaperSize);
}

} // namespace

LayoutSnapshot TakeLayoutSnapshot(const PDEV& pdev)
{
    return {pdev.devmode, Has(QueryOrZero<BOOKLET_RECORD>(pdev.modules).flags, BookletFlags::KeepPageSize)};
}

int ComputeLayoutScale(PDEV& pdev, const LayoutSnapshot& layout)
{
    // Pages that share a sheet are printed on the paper of the first one.
    const LayoutMode mode = layout.firstPage.pdLayoutMode;
    const bool sharesSheet = mode == LayoutMode::Nup || mode == LayoutMode::Booklet;
    const SIZEL sheet = SheetSize(pdev, sharesSheet ? layout.firstPage : pdev.devmode);
    return ComputeLayoutScale(layout, pdev.devmode, PrintableSize(pdev, pdev.devmode.dmPaperSize), sheet);
}

int ComputeLayoutScale(const LayoutSnapshot& layout, const DRIVER_DEVMODE& settings, SIZEL page, SIZEL sheet)
{
    if (page.cx <= 0 || page.cy <= 0) return kFullSize;
    return std::max(ScaleOfMode(layout, settings, page, sheet), 1);
}

bool IsPageTurned(const LayoutSnapshot& layout, const DRIVER_DEVMODE& settings)
{
    if (settings.dmOrientation == layout.firstPage.dmOrientation) return false;
    const LayoutMode mode = layout.firstPage.pdLayoutMode;
    return (mode == LayoutMode::Nup && settings.pdNupOption286 != PageTurn::None) ||
           (mode == LayoutMode::Booklet && settings.pdBookletOption288 != PageTurn::None);
}

} // namespace kt::render
