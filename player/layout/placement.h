// Where on its sheet a page goes, and how large. All is in dots from the top left of the printable area.
#pragma once

#include "player/layout/sheet_layout.h"

namespace kt::player {

/// What has to be known of one page and its sheet. Neither printable area may be empty.
struct PlacementInput {
    SIZE page;
    SIZE sheet;
    int16_t orientation; ///< The page's.
    PageTurn turn = PageTurn::None;
    bool bookletKeepsSize = false; ///< The model wants no white border around the pages of a booklet.
};

struct CellPlacement {
    RECT cell;       ///< What the page covers. For a poster that reaches beyond the sheet.
    RECT frame;      ///< The box of the N-up grid.
    int scale = 100; ///< Percent, for the page and its overlay.
    int watermarkScale = 100;
};

/// How a page is turned whose orientation is not that of the cells.
PageTurn TurnOf(const SheetLayout& layout, const ANSI_DEVMODE& page);

/// `position` counts the cells of a side, or the tiles of a poster, row by row from 0.
CellPlacement PlacePageCell(const SheetLayout& layout, const PlacementInput& input, int position);

/// Turns the DC's space so that the page stands upright in it, and answers the cell as it lies in that space.
RECT ApplyCellRotation(HDC dc, const RECT& cell, PageTurn turn);

} // namespace kt::player
