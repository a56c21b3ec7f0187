#include "player/layout/imposition.h"

#include <algorithm>

namespace kt::player {
namespace {

using Cells = std::vector<uint32_t>;

/// Which of a side's pages, counted from 0, a reader finds in this cell.
int ReadingPosition(const SheetLayout& layout, int row, int column)
{
    const Grid grid = layout.SideGrid();
    if (grid.columns == 1) return layout.order == NupOrder::RightThenDown ? row : grid.rows - 1 - row;

    const int fromRight = grid.columns - 1 - column;
    switch (layout.order) {
    case NupOrder::DownThenRight: return column * grid.rows + row;
    case NupOrder::DownThenLeft: return fromRight * grid.rows + row;
    case NupOrder::LeftThenDown: return row * grid.columns + fromRight;
    default: return row * grid.columns + column;
    }
}

Cells ImposeNup(const SheetLayout& layout, uint32_t pageCount, bool fillToEven)
{
    const int columns = layout.SideGrid().columns;
    Cells cells(RoundUp(pageCount, layout.pagesPerSide * (fillToEven ? 2 : 1)));
    for (size_t i = 0; i < cells.size(); ++i) {
        const int cell = i % layout.pagesPerSide;
        cells[i] = i - cell + 1 + ReadingPosition(layout, cell / columns, cell % columns);
    }
    return cells;
}

Cells ImposeBooklet(const SheetLayout& layout, uint32_t pageCount, bool fillToEven)
{
    constexpr uint32_t kPagesPerSheet = 4;
    const uint32_t paddedCount = RoundUp(pageCount, kPagesPerSheet);
    const uint32_t pagesPerSet = layout.sheetsPerSet != 0 ? layout.sheetsPerSet * kPagesPerSheet : paddedCount;

    Cells cells;
    const auto addSide = [&](uint32_t left, uint32_t right) {
        if (layout.binding == BookletBinding::Right) std::swap(left, right);
        cells.insert(cells.end(), {left, right});
    };
    for (uint32_t before = 0; before < paddedCount; before += pagesPerSet) {
        // The sheets of a set lie inside each other, so each takes two pages from either end.
        uint32_t last = std::min(before + pagesPerSet, paddedCount);
        for (uint32_t first = before + 1; first < last; first += 2, last -= 2) {
            addSide(last, first);
            addSide(first + 1, last - 1);
        }
    }

    if (!fillToEven && cells.end()[-1] > pageCount && cells.end()[-2] > pageCount) cells.resize(cells.size() - 2);
    return cells;
}

Cells ImposeSingly(const SheetLayout& layout, uint32_t pageCount)
{
    Cells cells;
    for (uint32_t page = 1; page <= pageCount; ++page)
        cells.insert(cells.end(), layout.tiles.Cells(), page);
    return cells;
}

void ReverseSides(Imposition& imposition)
{
    std::ranges::reverse(imposition.cells);
    for (auto side = imposition.cells.begin(); side != imposition.cells.end(); side += imposition.cellsPerSide)
        std::reverse(side, side + imposition.cellsPerSide);
}

} // namespace

Imposition ComputeImposition(const SheetLayout& layout, uint32_t pageCount, bool fillToEven)
{
    Imposition imposition{.cellsPerSide = size_t(layout.pagesPerSide)};
    if (pageCount == 0) return imposition;

    if (layout.IsFolded())
        imposition.cells = ImposeBooklet(layout, pageCount, fillToEven);
    else if (layout.pagesPerSide > 1)
        imposition.cells = ImposeNup(layout, pageCount, fillToEven);
    else
        imposition.cells = ImposeSingly(layout, pageCount);

    std::ranges::replace_if(
        imposition.cells, [=](uint32_t page) { return page > pageCount; }, kBlankCell);
    if (layout.reverse) ReverseSides(imposition);
    return imposition;
}

} // namespace kt::player
