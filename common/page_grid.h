// How pages share a sheet. The player lays them out by these rules, and the recorders reckon with them.
#pragma once

#include "common/devmode.h"

#include <algorithm>
#include <cmath>

namespace kt {

struct Grid {
    int columns = 1;
    int rows = 1;

    int Cells() const { return columns * rows; }
};

/// For upright pages. Where the grid is not square the sheet is turned. A number that N-up does not offer gets one
/// cell.
inline Grid NupGrid(int pages)
{
    static constexpr Grid kGrids[] = {{2, 1}, {2, 2}, {3, 2}, {4, 2}, {3, 3}, {4, 4}};
    const auto* grid = std::ranges::find(kGrids, pages, &Grid::Cells);
    return grid != std::end(kGrids) ? *grid : Grid();
}

/// Pages that share a side lose a few points of their scale, which leaves a white border between them.
template <class Number>
Number LessBorder(Number percent)
{
    constexpr int kBorderPoints = 4;
    return std::abs(percent - 100) < 0.001 ? percent : percent - kBorderPoints;
}

/// A gutter, an overlap or a margin of the settings, in dots at `resolution`.
inline int LayoutLengthInDots(int length, const PRIVATE_DEVMODE& dm, int resolution)
{
    constexpr int kDefaultLayoutResolution = 600;
    return length * resolution / (dm.pdLayoutResolution != 0 ? dm.pdLayoutResolution : kDefaultLayoutResolution);
}

} // namespace kt
