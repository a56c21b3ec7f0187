// The glyphs of one text call, and where each of them stands.
#pragma once

#include "common/system/ddi.h"

#include <span>

namespace kt::render {

/// In text of fixed pitch the engine gives only the first glyph a position.
inline POINTL PositionOf(const STROBJ& string, std::span<const GLYPHPOS> glyphs, size_t index)
{
    if (string.ulCharInc == 0) return glyphs[index].ptl;
    const LONG distance = LONG(string.ulCharInc * index) * (string.flAccel & SO_REVERSED ? -1 : 1);
    const POINTL first = glyphs.front().ptl;
    return {first.x + (string.flAccel & SO_HORIZONTAL ? distance : 0),
            first.y + (string.flAccel & SO_VERTICAL ? distance : 0)};
}

/// Calls `take(glyphs, characters)` for each batch in which the engine hands out the string. A batch may be empty,
/// and its characters null. False as soon as the engine or `take` fails.
bool ForEachGlyphBatch(STROBJ& string, auto take)
{
    const WCHAR* characters = string.pwszOrg;
    if (string.pgp) return take(std::span<const GLYPHPOS>(string.pgp, string.cGlyphs), characters);

    STROBJ_vEnumStart(&string);
    for (BOOL more = TRUE; more;) {
        ULONG count = 0;
        GLYPHPOS* glyphs = nullptr;
        more = STROBJ_bEnum(&string, &count, &glyphs);
        if (more == BOOL(DDI_ERROR) || !take(std::span<const GLYPHPOS>(glyphs, count), characters)) return false;
        if (characters) characters += count;
    }
    return true;
}

} // namespace kt::render
