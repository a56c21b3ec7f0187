// What the printer's PCL XL graphics state is known to be, so that only changes need to be written.
#pragma once

#include "common/jobs/pcl_xl.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kt::render {

/// What the pen or the brush paints with.
struct PaintSource {
    enum class Kind { Unknown, Null, Solid, Pattern };

    Kind kind = Kind::Unknown;
    uint32_t color = 0; ///< of a solid source

    bool operator==(const PaintSource&) const = default;
};

/// A colour space with its palette as it is sent: one byte an entry for grey, three for RGB, none for direct colour.
struct PaletteSpace {
    xl::ColorSpace space = xl::ColorSpace::Rgb;
    std::vector<uint8_t> palette;

    bool operator==(const PaletteSpace&) const = default;
};

enum class ClipKind { Page, Rectangle, Path };

/// What the printer does to the outlines of a font, in this order. Their height is left to the size of the font.
struct CHAR_XFORM {
    float shear = 0; ///< how far a glyph leans to the right, as a share of its height
    float scale = 1; ///< of the width; negative for mirrored text
    float angle = 0; ///< in degrees, counter-clockwise

    bool operator==(const CHAR_XFORM&) const = default;
};

struct SelectedFont {
    std::string name;
    float size;
    uint16_t symbolSet = 0;

    bool operator==(const SelectedFont&) const = default;
};

/// The default values are those of a printer at the top of a page, so a page starts with `pdev.xl = {}`.
/// An empty optional is a setting that the first use has to write.
struct XL_STATE_CACHE {
    PaintSource pen;
    PaintSource brush;
    PaletteSpace colorSpace;
    uint8_t rop3 = 252;
    xl::TxMode paintMode = xl::TxMode::Opaque;
    xl::TxMode sourceMode = xl::TxMode::Opaque;
    xl::FillMode fillMode = xl::FillMode::NonZeroWinding;

    std::optional<xl::LineJoin> lineJoin;
    std::optional<xl::LineCap> lineCap;
    std::optional<int> miterLength;
    int penWidth = 0;
    std::vector<uint16_t> dashes; ///< empty for a solid line

    std::optional<CHAR_XFORM> charTransform;
    std::optional<float> charBoldValue;
    std::optional<SelectedFont> font;

    ClipKind clip = ClipKind::Page;
    std::vector<uint8_t> lastClipPath; ///< the commands that made the clip, while it is a path

    uint32_t patternRingIndex = 0; ///< which of the pattern ids the next download takes
};

/// Stores `wanted` and tells whether that is news to the printer.
template <class Cached, class Value>
bool Update(Cached& cached, Value wanted)
{
    if (cached == wanted) return false;
    cached = std::move(wanted);
    return true;
}

} // namespace kt::render
