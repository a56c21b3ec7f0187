// How the pages of one group are to be arranged on their sheets.
#pragma once

#include "common/jobs/page_grid.h"
#include "player/page_settings.h"

namespace kt::player {

enum class NupOrder : uint16_t { RightThenDown, DownThenRight, DownThenLeft, LeftThenDown };

/// Lengths are in dots at `resolution`. What belongs to another mode keeps its default.
struct SheetLayout {
    LayoutMode mode = LayoutMode::None;
    Paper paper{}; ///< The first page's output paper, in that page's orientation.
    int resolution = 0;
    int copies = 1; ///< Those that the player collates. Any others are the printer's business.
    bool reverse = false;

    int pagesPerSide = 1; ///< 2 in a booklet that is bound at the short edge.
    NupOrder order = NupOrder::RightThenDown;
    bool framed = false;

    BookletBinding binding = BookletBinding::Unset;
    uint32_t sheetsPerSet = 0; ///< 0: all are folded together.
    int gutter = 0;

    Grid tiles;
    int overlap = 0;

    bool stretch = false;

    int zoom = 100;
    int anchor = 0; ///< A cell of a 3 x 3 grid, row by row.

    bool IsPoster() const { return tiles.Cells() > 1; }
    bool IsBooklet() const { return binding != BookletBinding::Unset; }
    bool IsFolded() const { return IsBooklet() && pagesPerSide == 2; }

    /// In these modes the first page decides the paper of every sheet. In the others each page brings its own.
    bool SharesSheets() const { return mode == LayoutMode::Nup || mode == LayoutMode::Booklet; }

    /// The cells of one side, as the reader sees it.
    Grid SideGrid() const;

    /// The paper that `page` is printed on, and the way that it is held.
    Paper SheetFor(const ANSI_DEVMODE& page) const;
};

/// The layout that the first page of a group asks for.
SheetLayout LoadLayout(const ANSI_DEVMODE& dm, int resolution);

/// Whether `page` cannot share a layout with the page before it. Pages of the current driver always can.
bool StartsNewGroup(const ANSI_DEVMODE& page, const ANSI_DEVMODE& previous);

} // namespace kt::player
