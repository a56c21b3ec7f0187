// The realised brush of raster mode. It holds no colours: the engine realises those itself when it draws.
#pragma once

#include "pclscript/render/draw/brushes.h"

namespace kt::render {

struct RASTER_BRUSH {
    enum class Kind { Pattern, Hatch, DitherColor };

    Kind kind;
    SIZEL size;         ///< in pattern pixels
    ULONG maskSize = 0; ///< bytes of the mask; zero without one

    /// One bit for each pixel of the magnified pattern, in rows padded to four bytes. They lie behind the record.
    ByteSpan MaskBits() const { return {reinterpret_cast<const uint8_t*>(this + 1), maskSize}; }
};

bool RealizeRasterBrush(const PDEV& pdev, BRUSHOBJ& brush, const SURFOBJ* pattern, const SURFOBJ* mask, ULONG hatch);

/// The brush origin, in the coordinates of the current band, that carries the pattern on from the band above.
POINTL PageAlignedOrigin(const PDEV& pdev, const RASTER_BRUSH& brush);

} // namespace kt::render
