// The headers and characters of downloaded fonts, in the form that PCL XL takes. Their numbers are big-endian, as in a
// TrueType file. Everything is built in memory, so that nothing is announced to the printer that cannot be delivered.
#pragma once

#include "pclscript/render/text/truetype.h"
#include "pclscript/render/xl/commands.h"

namespace kt::render {

/// What one ReadChar carries.
struct FontCharacter {
    uint16_t code;
    Bytes data; ///< Empty for a glyph without ink that the printer need not know.
};

/// A face with all the tables that the printer needs to scale its glyphs.
class OutlineFace {
public:
    /// With `glyphMetrics` each character brings its own metrics; without, the header has those of all.
    static std::optional<OutlineFace> Open(const TrueTypeFace& face, bool glyphMetrics);

    /// The ReadFontHeader commands of a font with so many glyphs.
    XlCommands BuildFontHeader(uint16_t glyphCount) const;

    /// The glyph, followed by the components that it is made of. Nothing when any of them is damaged.
    std::optional<std::vector<FontCharacter>> PrepareTrueTypeChar(uint16_t glyph) const;

private:
    OutlineFace(const TrueTypeFace& face, bool glyphMetrics);

    std::optional<ByteSpan> GlyphData(uint16_t glyph) const;
    Bytes CharacterData(uint16_t glyph, ByteSpan outline) const;
    bool AddWithComponents(uint16_t glyph, std::vector<FontCharacter>& characters) const;

    TrueTypeFace face_;
    bool glyphMetrics_;
    ByteSpan locations_, outlines_, metrics_;
    bool longLocations_;
    uint16_t glyphCount_, fullMetricsCount_;
};

/// The ReadFontHeader command of a font whose glyphs are bitmaps at this resolution.
XlCommands BuildBitmapFontHeader(uint16_t glyphCount, uint16_t dpi);

/// The glyph, smeared to the right by `boldPixels`. With `padRows` it is widened to a multiple of 32 pixels.
Bytes PrepareBitmapChar(const GLYPHBITS& glyph, LONG boldPixels, bool padRows);

XlCommands ReadCharCommand(const FontCharacter& character);

} // namespace kt::render
