// What the text output must know about the printer's own fonts.
#pragma once

#include "common/flags.h"

#include <cstdint>
#include <string>

namespace kt::render {

struct PDEV;

enum class DeviceFontFlags : uint32_t {
    BytePackedGlyphs = 0x10, ///< Rows of bitmap glyphs are whole bytes rather than multiples of four.
    ManyFontSlots = 0x20,    ///< The device holds thirty downloaded fonts rather than three.
    GlyphMetrics = 0x40,     ///< Outline glyphs carry their own metrics, so a font goes without 'hmtx'.
};
KT_FLAGS(DeviceFontFlags);

/// A font that is built into the printer.
struct RESIDENT_FONT_ENTRY {
    std::string name;      ///< The full font name.
    std::string shortName; ///< The name by which PCL XL selects it.
    uint16_t symbolSet;
};

/// The user's wish to have a TrueType face printed with a resident font.
struct FontSubstitution {
    std::string trueTypeFace;
    std::string deviceFont;
};

/// Fills in the PDEV's font flags, resident fonts and substitutions. What cannot be read stays empty.
void LoadFontTables(PDEV& pdev);

} // namespace kt::render
