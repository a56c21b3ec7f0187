// The bitmaps and positions with which a raster page is put together from its bands.
#pragma once

#include "pclscript/render/engine_objects.h"
#include "pclscript/render/raster/tuning.h"

#include <memory>

namespace kt::render {

class ColorPipeline;

struct BandState {
    TuningOptions tuning;

    int depth = 24;   ///< Bits per pixel of the banding bitmap: 1 or 24.
    SIZEL size{};     ///< Of the banding bitmap.
    SIZEL pageSize{}; ///< In pixels, multiples of 32.
    POINTL origin{};  ///< Where the current band lies on the page.

    /// Lines that the next band draws again, because emboldened text reached over the edge of this one.
    LONG overlapBefore = 0;
    LONG overlapAfter = 0;

    EngineBitmap pageBitmap;                      ///< One bit per pixel, 1 for white.
    std::unique_ptr<ColorPipeline> colorPipeline; ///< For 24-bit bands; null when the colour library is missing.
};

} // namespace kt::render
