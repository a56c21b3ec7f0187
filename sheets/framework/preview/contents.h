// Which pictures and icons stand for a set of settings.
#pragma once

#include "sheets/framework/sheet_context.h"

#include <vector>

namespace kt::sheets {

/// Bitmap ids; 0 for a piece that is not shown.
struct PAGE_PICTURE_SET {
    static constexpr uint16_t kCentered = 4;

    UINT page = 0;   ///< The sheet, or the tiles of a poster.
    UINT layout = 0; ///< What is printed on it.
    UINT order = 0;
    UINT punch = 0;
    UINT staple = 0;
    UINT duplex = 0;
    uint16_t anchor = kCentered; ///< Where the scaled layout lies: a cell of a 3 x 3 grid, row by row.
    double scale = 1;
};

/// `dm` is the working DEVMODE of `context` or a dialog's copy of it.
PAGE_PICTURE_SET SelectPageBitmaps(const SHEET_CONTEXT& context, const DRIVER_DEVMODE& dm);

/// The icons of the settings that are on, or that differ from the printer's defaults. An id of 0 leaves a gap.
std::vector<UINT> SelectSettingIcons(const SHEET_CONTEXT& context, const DRIVER_DEVMODE& dm);

} // namespace kt::sheets
