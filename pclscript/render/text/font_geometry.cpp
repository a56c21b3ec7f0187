#include "pclscript/render/text/font_geometry.h"

#include "pclscript/render/draw/pen.h"
#include "pclscript/render/units.h"

#include <cmath>
#include <numbers>

namespace kt::render {
namespace {

/// The sine of 18 degrees: how far the engine leans a face that has no italics.
constexpr float kItalicShear = 0.309017f;

/// Less than this is the engine's rounding: in degrees, and as a share of a length.
constexpr float kAngleTolerance = 0.1f, kScaleTolerance = 1e-4f;

float WithinOneTurn(float degrees)
{
    return std::fmod(degrees + 360, 360.0f);
}

/// Clockwise on the page, where y runs down.
float AngleOfVector(double x, double y)
{
    return WithinOneTurn(float(std::atan2(y, x) * 180 / std::numbers::pi));
}

} // namespace

const GLYPHBITS* GlyphBitsOf(FONTOBJ& font, HGLYPH glyph)
{
    GLYPHDATA* data = nullptr;
    const bool found = FONTOBJ_cGetGlyphs(&font, FO_GLYPHBITS, 1, &glyph, reinterpret_cast<void**>(&data)) == 1;
    return found && data ? data->gdf.pgb : nullptr;
}

LONG FontEmHeight(FONTOBJ& font, const IFIMETRICS& metrics)
{
    XFORMOBJ* transform = FONTOBJ_pxoGetXform(&font);
    if (!transform) return 0;
    const POINTL em = TransformPoint(transform, {0, metrics.fwdUnitsPerEm});
    return ComputeHypotenuse(em.x, em.y);
}

ScaledFont ComputeCharTransform(FONTOBJ& font, const IFIMETRICS& metrics)
{
    XFORML matrix = {.eM11 = 1, .eM22 = 1};
    if (XFORMOBJ* transform = FONTOBJ_pxoGetXform(&font)) XFORMOBJ_iGetXform(transform, &matrix);
    const float baseline = AngleOfVector(matrix.eM11, matrix.eM12);
    float opening = WithinOneTurn(AngleOfVector(matrix.eM21, matrix.eM22) - baseline);

    // Mirrored glyphs are flipped from left to right, which leaves their baseline pointing the other way.
    const bool mirrored = opening > 180 + kAngleTolerance;
    if (mirrored) opening -= 180;
    CHAR_XFORM transform = {.shear = font.flFontType & FO_SIM_ITALIC ? kItalicShear : 0,
                            .angle = WithinOneTurn((mirrored ? 180 : 0) - baseline)};

    // The slanted side of the em is longer than the glyphs are high.
    float upright = 1;
    if (std::abs(opening - 90) > kAngleTolerance && opening > kAngleTolerance && SinDegrees(opening) > 0) {
        upright = SinDegrees(opening);
        transform.shear = -CosDegrees(opening) / upright;
    }

    const float width = std::hypot(matrix.eM11, matrix.eM12), height = std::hypot(matrix.eM21, matrix.eM22) * upright;
    if (height > 0 && std::abs(width / height - 1) > kScaleTolerance) transform.scale = width / height;
    if (mirrored) transform.scale = -transform.scale;
    return {FontEmHeight(font, metrics) * upright, transform};
}

} // namespace kt::render
