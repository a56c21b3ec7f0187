// What the engine knows about the size and shape of a font on the page.
#pragma once

#include "common/base/rects.h"
#include "common/system/ddi.h"
#include "pclscript/render/xl/state_cache.h"

namespace kt::render {

/// The engine's bitmap of a glyph, which lasts until the next one is asked for; or null.
const GLYPHBITS* GlyphBitsOf(FONTOBJ& font, HGLYPH glyph);

/// Row `y` of one of the engine's glyphs.
inline const uint8_t* GlyphRow(const GLYPHBITS& glyph, LONG y)
{
    return glyph.aj + y * ((glyph.sizlBitmap.cx + 7) / 8);
}

/// The pixels that the bitmap covers when the glyph stands at `position`.
inline RECTL GlyphBox(const GLYPHBITS& glyph, POINTL position)
{
    return RectAt({position.x + glyph.ptlOrigin.x, position.y + glyph.ptlOrigin.y}, glyph.sizlBitmap);
}

/// The length of the em's upright side in pixels; 0 for a font without a transform.
LONG FontEmHeight(FONTOBJ& font, const IFIMETRICS& metrics);

/// How the printer has to scale a font's outlines.
struct ScaledFont {
    float size; ///< of the em in pixels, at a right angle to the baseline
    CHAR_XFORM transform;
};

ScaledFont ComputeCharTransform(FONTOBJ& font, const IFIMETRICS& metrics);

} // namespace kt::render
