// The engine's halftone screen, for grey on a surface that has only black and white.
#pragma once

#include "common/system/win32.h"

namespace kt::host {

/// Band heights are multiples of this, so the screen has no seams.
inline constexpr LONG kScreenSize = 8;

/// Whether the dot at x, y stays white in an area of this luminance. The screen is one of clustered dots at 45
/// degrees, which a laser printer holds better than scattered ones.
constexpr bool IsWhiteInScreen(BYTE luminance, LONG x, LONG y)
{
    constexpr BYTE kOrder[kScreenSize][kScreenSize] = {
        {24, 10, 12, 26, 35, 47, 49, 37}, {8, 0, 2, 14, 45, 59, 61, 51},    {22, 6, 4, 16, 43, 57, 63, 53},
        {30, 20, 18, 28, 33, 41, 55, 39}, {34, 46, 48, 36, 25, 11, 13, 27}, {44, 58, 60, 50, 9, 1, 3, 15},
        {42, 56, 62, 52, 23, 7, 5, 17},   {32, 40, 54, 38, 31, 21, 19, 29},
    };
    constexpr int kStep = 256 / (kScreenSize * kScreenSize);
    return luminance >= kOrder[y & (kScreenSize - 1)][x & (kScreenSize - 1)] * kStep + kStep / 2;
}

} // namespace kt::host
