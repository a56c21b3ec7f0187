// Which page goes into which cell of which side.
#pragma once

#include "player/layout/sheet_layout.h"

#include <span>
#include <vector>

namespace kt::player {

inline constexpr uint32_t kBlankCell = 0;

/// The sides of one copy, in the order in which they are printed. Pages count from 1 within their group.
struct Imposition {
    size_t cellsPerSide = 1;
    std::vector<uint32_t> cells;

    size_t SideCount() const { return cells.size() / cellsPerSide; }

    /// Row by row from the top left. Each side of a poster has one cell, and a page's tiles follow each other.
    std::span<const uint32_t> Side(size_t side) const
    {
        return std::span(cells).subspan(side * cellsPerSide, cellsPerSide);
    }
};

/// With `fillToEven`, N-up and booklets get an even number of sides, the last of which may be blank.
Imposition ComputeImposition(const SheetLayout& layout, uint32_t pageCount, bool fillToEven);

} // namespace kt::player
