// The grid of the pages on a sheet. The drawing program reads this too, so it needs nothing of Windows.
#pragma once

#include <algorithm>
#include <iterator>

namespace kt {

struct Grid {
    int columns = 1;
    int rows = 1;

    int Cells() const { return columns * rows; }
    Grid Turned() const { return {rows, columns}; }
};

/// For upright pages. Where the grid is not square the sheet is turned. A number that N-up does not offer gets one
/// cell.
inline Grid NupGrid(int pages)
{
    static constexpr Grid kGrids[] = {{2, 1}, {2, 2}, {3, 2}, {4, 2}, {3, 3}, {4, 4}};
    const auto* grid = std::ranges::find(kGrids, pages, &Grid::Cells);
    return grid != std::end(kGrids) ? *grid : Grid();
}

} // namespace kt
