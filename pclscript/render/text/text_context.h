// What the text hook and the writers of glyph runs share during one call, and those writers.
#pragma once

#include "pclscript/render/draw/calls.h"
#include "pclscript/render/pdev.h"

#include <span>
#include <vector>

namespace kt::render {

/// How a text reaches the printer.
enum class TextKind {
    Outlines, ///< in a downloaded TrueType font
    Bitmaps,  ///< in a downloaded bitmap font
    Resident, ///< in one of the printer's own fonts
    Images,   ///< each glyph as an image
};

struct TEXT_FONT_CONTEXT {
    FLONG flAccel = 0; ///< of the string
    const IFIMETRICS* metrics = nullptr;
    TextKind kind = TextKind::Outlines;
    const DEVICE_FONT_RECORD* residentFont = nullptr; ///< the printer's font that stands in for the application's
    bool doubleByteBold = false;                      ///< the engine's simulated bold needs thickening
    LONG boldStrokeWidth = 0;                         ///< by this many pixels
};

enum class GlyphVisibility { Inside, Partly, Outside };

struct RunGlyph {
    HGLYPH handle;
    POINTL position;            ///< also in a fixed-pitch string, where the engine gives only the first
    GlyphVisibility visibility; ///< `Outside` only at the ends of a run
    uint16_t code = 0;          ///< for the writer to fill in
};

/// One batch of the glyphs of a string.
struct GlyphRun {
    std::vector<RunGlyph> glyphs;
    const WCHAR* characters; ///< one for each glyph, or null
};

/// The font of the printer that can print this text in place of the application's, or null.
const DEVICE_FONT_RECORD* FindResidentFontForText(const PDEV& pdev, FONTOBJ& font, const STROBJ& string,
                                                  const IFIMETRICS& metrics);

// The clip is set when these are called.
bool WriteDownloadFontRun(PDEV& pdev, const TextCall& call, TEXT_FONT_CONTEXT& context, GlyphRun& run);
bool WriteResidentFontRun(PDEV& pdev, const TextCall& call, TEXT_FONT_CONTEXT& context, GlyphRun& run);
bool WriteGlyphImageRun(PDEV& pdev, const TextCall& call, TEXT_FONT_CONTEXT& context, GlyphRun& run);

} // namespace kt::render
