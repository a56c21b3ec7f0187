// Draws the text and the frame of a watermark.
#pragma once

#include "common/settings/devmode.h"

namespace kt::player {

struct WatermarkPlace {
    RECT area;                ///< The page, from whose centre the watermark's offsets count.
    PageTurn turn;            ///< How the page lies there. The watermark is turned with it.
    int scale;                ///< Percent
    bool offsetsInTenthsOfMm; ///< In place of percent of the page.
    bool sixteenBitGdi;       ///< Such a GDI cannot draw a very long text in one piece.
};

/// Leaves the DC's state as it was.
void PaintWatermark(HDC dc, const WATERMARK_RECORD& watermark, const WatermarkPlace& place);

} // namespace kt::player
