/*
 * Turns the DEVMODE of a group's first page into a SheetLayout, and decides whether a later page
 * can still go by it. LoadLayout settles mode, paper, resolution and copies, then lets the loader
 * of that one mode fill in its own fields. The other fields keep their defaults, which IsPoster
 * and IsBooklet rely on to tell the modes apart. StartsNewGroup compares the settings that matter
 * to the mode, so leftovers of unused modes do not split a job.
 */
#include "player/layout/sheet_layout.h"

#include "common/base/strings.h"

#include <tuple>

namespace kt::player {
namespace {

/// Far beyond what a property sheet offers. It keeps the arithmetic of a poster within 32 bits.
constexpr int kMostTilesAcross = 32;

LayoutMode ModeOf(const ANSI_DEVMODE& dm)
{
    using enum LayoutMode;
    // The order is a ranking: if several flags are set, the first in this list wins, so N-up beats
    // zoom.
    for (const LayoutMode mode : {Nup, Booklet, Poster, FitToPaper, Zoom}) {
        if (Has(dm.pdLayoutMode, mode)) return mode;
    }
    return None;
}

// Tells whether the player itself has to repeat the pages for collated copies. Without the
// HostCollate capability dmCollate alone decides; with it, pdHostCollate must be 1 as well.
bool PlayerCollates(const ANSI_DEVMODE& dm)
{
    const bool collated = dm.dmCollate == DMCOLLATE_TRUE;
    if (!Has(dm.pdCapsA, CapsA::HostCollate)) return collated;
    if (dm.pdHostCollate != 1) return false;
    if (HasCurrentPrivatePart(dm) || !Has(dm.pdCapsA, CapsA::OutputOrder)) return collated;

    // The older driver kept the choice in the output order.
    constexpr uint16_t kUncollatedOrders[] = {0, 2, 4};
    // Here the order overrides dmCollate: 0, 2 and 4 mean uncollated, any other value collated.
    return std::ranges::count(kUncollatedOrders, dm.pdTwoSidedMode) == 0;
}

void LoadNup(SheetLayout& layout, const ANSI_DEVMODE& dm)
{
    layout.pagesPerSide = NupGrid(dm.pdNupPages).Cells();
    // An unknown order keeps the default, right and then down.
    if (dm.pdNupOrder <= Raw(NupOrder::LeftThenDown)) layout.order = NupOrder(dm.pdNupOrder);
    layout.framed = dm.pdNupOption264 != 0;
}

void LoadBooklet(SheetLayout& layout, const ANSI_DEVMODE& dm)
{
    constexpr uint16_t kSetSizes[] = {1, 2, 4, 8};
    // Values beyond Right count as Left, so a damaged field still gives a booklet.
    layout.binding = dm.pdBookletMode <= BookletBinding::Right ? dm.pdBookletMode : BookletBinding::Left;
    // Any other size leaves 0, and all sheets are folded together.
    if (std::ranges::count(kSetSizes, dm.pdFeature39) != 0) layout.sheetsPerSet = dm.pdFeature39;
    layout.gutter = LayoutLengthInDots(dm.pdBookletGutter, dm, layout.resolution);
    // Only binding at the short edge puts two pages on a side. Otherwise pagesPerSide stays 1 and
    // IsFolded is false.
    if (dm.dmDuplex == DMDUP_HORIZONTAL) layout.pagesPerSide = 2;
}

void LoadPoster(SheetLayout& layout, const ANSI_DEVMODE& dm)
{
    layout.tiles.columns = std::clamp<int>(dm.pdPosterColumns, 1, kMostTilesAcross);
    // No row count means a square poster: 3 columns and 0 rows give 3 x 3. The columns are set
    // first because the rows may copy them.
    layout.tiles.rows = dm.pdPosterRows != 0 ? std::min<int>(dm.pdPosterRows, kMostTilesAcross) : layout.tiles.columns;
    layout.overlap = LayoutLengthInDots(dm.pdPosterOverlap, dm, layout.resolution);
}

void LoadZoom(SheetLayout& layout, const ANSI_DEVMODE& dm)
{
    layout.zoom = dm.pdZoomPercent;
    // An anchor out of range leaves 0, the upper left corner.
    if (const int anchor = dm.pdZoomAnchor & kZoomAnchorBits; anchor < kZoomAnchorCount) layout.anchor = anchor;
}

bool SameOverlay(const ANSI_DEVMODE& a, const ANSI_DEVMODE& b)
{
    using enum OverlayFlags;
    const OverlayFlags flags = a.pdOverlayFlags;
    // A name counts only if the flags make use of it, so a leftover name does not separate two
    // pages. The flags are known to be equal by then, so those of one page are enough.
    return flags == b.pdOverlayFlags &&
           (!Has(flags, Make) || FieldText(a.pdOverlayMakeName) == FieldText(b.pdOverlayMakeName)) &&
           (!HasAny(flags, Print | FirstPageOnly | InFront) ||
            FieldText(a.pdOverlayFileName) == FieldText(b.pdOverlayFileName));
}

// The records are taken by value because the font width is evened out before the bytes are
// compared. A difference in width alone is thus ignored.
bool SameWatermark(WATERMARK_RECORD a, WATERMARK_RECORD b)
{
    a.font.lfWidth = b.font.lfWidth;
    return FieldText(a.text) == FieldText(b.text) && std::ranges::equal(BytesOf(a.font), BytesOf(b.font)) &&
           std::tie(a.points, a.colour, a.x, a.y) == std::tie(b.points, b.colour, b.x, b.y);
}

bool SameLayout(const ANSI_DEVMODE& a, const ANSI_DEVMODE& b)
{
    using Settings = PRIVATE_DEVMODE;
    const auto same = [&](auto... fields) { return ((a.*fields == b.*fields) && ...); };
    // Asks only about the mode of `a`. That is enough because pdLayoutMode is compared first, and
    // a difference there ends the chain.
    const auto sameIn = [&](LayoutMode mode, auto... fields) { return !Has(a.pdLayoutMode, mode) || same(fields...); };

    return same(&Settings::pdFeature15, &Settings::pdLayoutMode) &&
           sameIn(LayoutMode::Nup, &Settings::pdNupPages, &Settings::pdNupOrder, &Settings::pdNupOption264) &&
           sameIn(LayoutMode::Booklet, &Settings::pdBookletMode, &Settings::pdFeature39, &Settings::pdBookletGutter) &&
           sameIn(LayoutMode::FitToPaper, &Settings::pdFitOption) &&
           sameIn(LayoutMode::Zoom, &Settings::pdZoomPercent, &Settings::pdZoomAnchor) &&
           sameIn(LayoutMode::Poster, &Settings::pdPosterColumns, &Settings::pdPosterRows, &Settings::pdPosterOverlap);
}

/// For two pages of the same layout.
bool SameSheets(const ANSI_DEVMODE& a, const ANSI_DEVMODE& b)
{
    // Without a layout each page is printed on its own document paper, so a change of paper does
    // no harm.
    if (a.pdLayoutMode == LayoutMode::None) return true;
    // With no output paper chosen, N-up pages of different papers stay together, all on the paper
    // of the first.
    if (Has(a.pdLayoutMode, LayoutMode::Nup) && a.pdOutputPaperSize == 0 && b.pdOutputPaperSize == 0) return true;
    return OutputPaper(a).id == OutputPaper(b).id;
}

} // namespace

Grid SheetLayout::SideGrid() const
{
    const Grid grid = NupGrid(pagesPerSide);
    // The grid is laid out for upright pages. For landscape ones columns and rows change places,
    // so 2 x 1 becomes 1 x 2.
    return paper.orientation == DMORIENT_PORTRAIT ? grid : Grid{grid.rows, grid.columns};
}

Paper SheetLayout::SheetFor(const ANSI_DEVMODE& page) const
{
    if (mode == LayoutMode::None) return DocumentPaper(page);

    Paper sheet = SharesSheets() ? paper : OutputPaper(page);
    const Grid grid = SharesSheets() ? SideGrid() : tiles;
    // An uneven grid needs a sheet held the other way: two portrait pages side by side fill a
    // landscape sheet. With as many columns as rows, sheet and page have the same orientation.
    if (grid.columns != grid.rows) sheet.orientation = OtherOrientation(sheet.orientation);
    return sheet;
}

SheetLayout LoadLayout(const ANSI_DEVMODE& dm, int resolution)
{
    // The resolution must be in place before the loaders run, as the booklet and the poster
    // convert their lengths with it.
    SheetLayout layout{.mode = ModeOf(dm), .paper = OutputPaper(dm), .resolution = resolution};
    // Otherwise copies stays 1, or the job would be multiplied by both player and printer.
    if (dm.dmCopies > 1 && PlayerCollates(dm)) layout.copies = dm.dmCopies;
    layout.reverse = dm.pdFeature15 != 0;

    switch (layout.mode) {
    case LayoutMode::Nup: LoadNup(layout, dm); break;
    case LayoutMode::Booklet: LoadBooklet(layout, dm); break;
    case LayoutMode::Poster: LoadPoster(layout, dm); break;
    case LayoutMode::FitToPaper: layout.stretch = Has(dm.pdFitOption, FitOption::Stretch); break;
    case LayoutMode::Zoom: LoadZoom(layout, dm); break;
    case LayoutMode::None: break;
    }
    return layout;
}

bool StartsNewGroup(const ANSI_DEVMODE& page, const ANSI_DEVMODE& previous)
{
    // Only if both pages are current is the comparison skipped. One older page is enough to need
    // it.
    if (HasCurrentPrivatePart(page) && HasCurrentPrivatePart(previous)) return false;
    // Watermarks go through StoredWatermark because the older record is laid out differently.
    return !SameOverlay(page, previous) || !SameWatermark(StoredWatermark(page), StoredWatermark(previous)) ||
           !SameLayout(page, previous) || !SameSheets(page, previous);
}

} // namespace kt::player
