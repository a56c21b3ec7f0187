// What the printer's PCL XL graphics state is known to be, so that only changes need to be written.
#pragma once

#include "common/pcl_xl.h"

#include <cstdint>
#include <optional>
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

    ClipKind clip = ClipKind::Page;
    std::vector<uint8_t> lastClipPath; ///< the commands that made the clip, while it is a path

    uint32_t patternRingIndex = 0; ///< which of the pattern ids the next download takes
};

} // namespace kt::render
