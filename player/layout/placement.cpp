/*
 * Works out where a page goes on its sheet and at what scale, with one helper for each kind of
 * layout. PlacePageCell picks the helper from the SheetLayout, and the helpers keep no state
 * between calls. The turn from TurnOf has to be in the input beforehand, because grid cells and
 * folded pages are measured by the page as turned. ApplyCellRotation then needs that same turn to
 * map the upright page onto the cell.
 */
#include "player/layout/placement.h"

#include <algorithm>

namespace kt::player {
namespace {

SIZE Scaled(SIZE size, double across, double down)
{
    return {LONG(size.cx * across / 100), LONG(size.cy * down / 100)};
}

RECT RectAt(POINT corner, SIZE size)
{
    return {corner.x, corner.y, corner.x + size.cx, corner.y + size.cy};
}

RECT CentredOn(POINT centre, SIZE size)
{
    return RectAt({centre.x - size.cx / 2, centre.y - size.cy / 2}, size);
}

/// The largest whole percentage at which `page` fits into a cell of `area`.
int FittingScale(SIZE page, SIZE area, Grid grid = {})
{
    // The products are taken in 64 bits, since a length in dots times 100 can exceed 32. Division
    // rounds down, so the scaled page does not outgrow its cell.
    return std::min(int64_t(area.cx) * 100 / grid.columns / page.cx, int64_t(area.cy) * 100 / grid.rows / page.cy);
}

SIZE PageAsTurned(const PlacementInput& input)
{
    return input.turn == PageTurn::None ? input.page : SIZE{input.page.cy, input.page.cx};
}

POINT CellCentre(SIZE sheet, Grid grid, int position)
{
    const auto centre = [](LONG length, int cells, int cell) {
        // The far edge of the cell less half a cell: for a length of 1000 and 2 cells the centres
        // are 500 - 250 = 250 and 1000 - 250 = 750.
        return length / cells * (cell + 1) - length / 2 / cells;
    };
    return {centre(sheet.cx, grid.columns, position % grid.columns),
            centre(sheet.cy, grid.rows, position / grid.columns)};
}

RECT GridBox(SIZE sheet, Grid grid, int position)
{
    const int column = position % grid.columns;
    const int row = position / grid.columns;
    // Multiplying before dividing lets neighbours share an edge and the last box end at the
    // sheet's edge. A width of 1000 in 3 columns is cut at 333, 666 and 1000.
    return {column * sheet.cx / grid.columns, row * sheet.cy / grid.rows, (column + 1) * sheet.cx / grid.columns,
            (row + 1) * sheet.cy / grid.rows};
}

CellPlacement PlaceGridCell(const SheetLayout& layout, const PlacementInput& input, int position)
{
    const Grid grid = layout.SideGrid();
    const SIZE page = PageAsTurned(input);

    double across = input.sheet.cx * 100.0 / grid.columns / page.cx;
    double down = input.sheet.cy * 100.0 / grid.rows / page.cy;
    // Without stretching, the tighter direction sets both percentages and the page keeps its
    // proportions.
    if (!layout.stretch) across = down = std::min(across, down);
    if (grid.Cells() > 1) {
        across = LessBorder(across);
        down = LessBorder(down);
    }

    // A stretched page has two percentages, but overlay and watermark take one, so they get the
    // smaller. The cell itself keeps the unrounded values.
    const int scale = int(std::min(across, down));
    const RECT cell = CentredOn(CellCentre(input.sheet, grid, position), Scaled(page, across, down));
    return {cell, GridBox(input.sheet, grid, position), scale, scale};
}

/// The gutter lies along the fold: upright pages stand side by side, others one above the other.
SIZE GutterOf(const SheetLayout& layout)
{
    return layout.paper.orientation == DMORIENT_PORTRAIT ? SIZE{layout.gutter, 0} : SIZE{0, layout.gutter};
}

CellPlacement PlaceFoldedPage(const SheetLayout& layout, const PlacementInput& input, int position)
{
    const Grid grid = layout.SideGrid();
    const SIZE page = PageAsTurned(input);
    const SIZE gutter = GutterOf(layout);

    // Two gutters come off the sheet, one for each page. With a sheet 10000 wide and a gutter of
    // 200, each page may be 9600 / 2 = 4800 wide.
    int scale = FittingScale(page, {input.sheet.cx - 2 * gutter.cx, input.sheet.cy - 2 * gutter.cy}, grid);
    if (!input.bookletKeepsSize) scale = LessBorder(scale);

    const int awayFromFold = position == 0 ? -1 : 1;
    RECT cell = CentredOn(CellCentre(input.sheet, grid, position), Scaled(page, scale, scale));
    // Half a gutter outwards leaves a whole one between page and fold. In the example the centres
    // move from 2500 and 7500 to 2400 and 7600, so the pages end at 4800 and begin at 5200, with
    // the fold at 5000.
    OffsetRect(&cell, awayFromFold * gutter.cx / 2, awayFromFold * gutter.cy / 2);
    return {cell, cell, scale, scale};
}

CellPlacement PlaceUnfoldedPage(const SheetLayout& layout, const PlacementInput& input)
{
    const SIZE gutter = GutterOf(layout);
    const RECT sheet = RectAt({}, input.sheet);
    // The page covers the whole sheet at the default 100 percent. The gutter reduces only the
    // watermark.
    return {.cell = sheet,
            .frame = sheet,
            .watermarkScale = FittingScale(input.page, {input.sheet.cx - gutter.cx, input.sheet.cy - gutter.cy})};
}

CellPlacement PlacePosterTile(const SheetLayout& layout, const PlacementInput& input, int tile)
{
    // The longer run of tiles follows the longer side of the page.
    Grid grid = layout.tiles;
    const int16_t suitedOrientation = grid.columns > grid.rows ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
    if (input.orientation != suitedOrientation) std::swap(grid.columns, grid.rows);

    // Neighbouring tiles repeat a strip as wide as the overlap. For a sheet of 1000 and an overlap
    // of 100 the step is 900, and two tiles make a poster of 1900 whose dots 900 to 1000 are
    // printed twice.
    const SIZE step{input.sheet.cx - layout.overlap, input.sheet.cy - layout.overlap};
    const SIZE poster{grid.columns * step.cx + layout.overlap, grid.rows * step.cy + layout.overlap};
    const int scale = FittingScale(input.page, poster);
    const SIZE page = Scaled(input.page, scale, scale);

    // The page is centred on the poster, then moved back by the steps before this tile, so the
    // corner is often negative.
    const POINT corner{(poster.cx - page.cx) / 2 - step.cx * (tile % grid.columns),
                       (poster.cy - page.cy) / 2 - step.cy * (tile / grid.columns)};
    return {RectAt(corner, page), RectAt({}, input.sheet), scale};
}

CellPlacement PlaceZoomed(const SheetLayout& layout, const PlacementInput& input)
{
    const SIZE page = Scaled(input.page, layout.zoom, layout.zoom);
    // Column and row of the anchor give none, half or all of the free space: anchor 4 centres the
    // page, 8 puts it at the lower right. A page larger than the sheet makes that space negative,
    // and the same edges still line up.
    const POINT corner{(input.sheet.cx - page.cx) * (layout.anchor % 3) / 2,
                       (input.sheet.cy - page.cy) * (layout.anchor / 3) / 2};
    return {RectAt(corner, page), RectAt({}, input.sheet), layout.zoom, layout.zoom};
}

} // namespace

PageTurn TurnOf(const SheetLayout& layout, const ANSI_DEVMODE& page)
{
    if (layout.pagesPerSide == 1 || page.dmOrientation == layout.paper.orientation) return PageTurn::None;
    if (!HasCurrentPrivatePart(page)) return PageTurn::Right;
    // Taking the minimum makes any stored value above None count as None.
    return std::min(layout.IsBooklet() ? page.pdBookletOption288 : page.pdNupOption286, PageTurn::None);
}

CellPlacement PlacePageCell(const SheetLayout& layout, const PlacementInput& input, int position)
{
    // A poster of a single tile is not caught here. It falls through to PlaceGridCell, which fits
    // the page to the sheet.
    if (layout.IsPoster()) return PlacePosterTile(layout, input, position);
    if (layout.mode == LayoutMode::Zoom) return PlaceZoomed(layout, input);
    // Must precede the test for a booklet, which a folded one passes too.
    if (layout.IsFolded()) return PlaceFoldedPage(layout, input, position);
    if (layout.IsBooklet()) return PlaceUnfoldedPage(layout, input);
    return PlaceGridCell(layout, input, position);
}

RECT ApplyCellRotation(HDC dc, const RECT& cell, PageTurn turn)
{
    if (turn == PageTurn::None) return cell;

    // Left puts the origin at the cell's lower left corner with x running upwards, right puts it
    // at the upper right corner with x running downwards. SetWorldTransform works only on a DC in
    // GM_ADVANCED mode, and the transform stays set after the return.
    const XFORM left{0, -1, 1, 0, FLOAT(cell.left), FLOAT(cell.bottom)};
    const XFORM right{0, 1, -1, 0, FLOAT(cell.right), FLOAT(cell.top)};
    SetWorldTransform(dc, turn == PageTurn::Left ? &left : &right);
    // Width and height change places: a cell 200 wide and 400 high becomes 400 by 200.
    return {0, 0, cell.bottom - cell.top, cell.right - cell.left};
}

} // namespace kt::player
