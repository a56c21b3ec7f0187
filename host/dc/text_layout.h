// Puts the glyphs of an ExtTextOut call where GDI would.
#pragma once

#include "host/dc/page.h"

namespace kt::host {

/// The arguments of ExtTextOut, in logical coordinates.
struct TextCall {
    POINTL reference;
    std::wstring text;
    UINT options = 0;
    RECTL rectangle = {};
    std::vector<INT> advances;
    bool upright = false; ///< GM_COMPATIBLE: the transform scales the glyphs but does not mirror them.
};

/// The drawings for a call, in the font, colours and alignment of `dc`. Moves its current position when asked to.
/// The call's rectangle is the caller's business.
std::vector<Drawing> LayOutText(HDC dc, const TextCall& call, FontCache& fonts, LONG dotsPerInch);

} // namespace kt::host
