// Raster operations. A ROP3 is the truth table of a function of pattern, source and destination; a ROP4 holds one for
// the foreground and one for the background of a mask or a brush.
#pragma once

#include "common/system/ddi.h"

#include <cstdint>

namespace kt::render {

using Rop3 = uint8_t;

// Every ROP3 is the value of its formula over the first three.
inline constexpr Rop3 kRopPattern = 0xF0;
inline constexpr Rop3 kRopSource = 0xCC;
inline constexpr Rop3 kRopDest = 0xAA;
inline constexpr Rop3 kRopBlack = 0x00;
inline constexpr Rop3 kRopWhite = 0xFF;
inline constexpr Rop3 kRopInvertDest = Rop3(~kRopDest);
inline constexpr Rop3 kRopSourceAnd = kRopSource & kRopDest;
inline constexpr Rop3 kRopSourceOr = kRopSource | kRopDest;
inline constexpr Rop3 kRopSourceXor = kRopSource ^ kRopDest;
inline constexpr Rop3 kRopPatternXor = kRopPattern ^ kRopDest;
inline constexpr Rop3 kRopPatternAnd = kRopPattern & kRopDest;

constexpr Rop3 Foreground(ROP4 rop)
{
    return Rop3(rop);
}

constexpr Rop3 Background(ROP4 rop)
{
    return Rop3(rop >> 8);
}

/// The operation everywhere.
constexpr ROP4 Unmasked(Rop3 rop)
{
    return rop << 8 | rop;
}

/// The operation where the mask is set, and nothing elsewhere.
constexpr ROP4 Masked(Rop3 rop)
{
    return kRopDest << 8 | rop;
}

/// Whether the background leaves the page as it is.
constexpr bool IsTransparent(ROP4 rop)
{
    return Background(rop) == kRopDest;
}

/// Applies the operation to each bit of its operands. With truth tables as operands this substitutes them in it.
constexpr uint8_t ApplyRop(Rop3 rop, uint8_t pattern, uint8_t source, uint8_t dest)
{
    unsigned result = 0;
    for (int bit = 0; bit < 8; ++bit) {
        const int row = (pattern >> bit & 1) << 2 | (source >> bit & 1) << 1 | (dest >> bit & 1);
        result |= (rop >> row & 1) << bit;
    }
    return uint8_t(result);
}

constexpr bool RopUsesPattern(Rop3 rop)
{
    return ApplyRop(rop, 0, kRopSource, kRopDest) != rop;
}

constexpr bool RopUsesSource(Rop3 rop)
{
    return ApplyRop(rop, kRopPattern, 0, kRopDest) != rop;
}

constexpr bool RopUsesDest(Rop3 rop)
{
    return ApplyRop(rop, kRopPattern, kRopSource, 0) != rop;
}

/// An operation of pattern and destination, for a pattern that arrives as the source. Others stay as they are.
constexpr Rop3 PatternRopToSourceRop(Rop3 rop)
{
    return RopUsesSource(rop) ? rop : ApplyRop(rop, kRopSource, 0, kRopDest);
}

/// An operation of pattern and source, for a source that has already been copied to the destination.
constexpr Rop3 SourceRopToDestRop(Rop3 rop)
{
    return ApplyRop(rop, kRopPattern, kRopDest, 0);
}

/// One of the sixteen R2_ mixes of pen and destination, with the pen as the pattern. Zero stands for R2_WHITE.
constexpr Rop3 MixToRop3(MIX mix)
{
    constexpr Rop3 kRops[] = {0xFF, 0x00, 0x05, 0x0A, 0x0F, 0x50, 0x55, 0x5A,
                              0x5F, 0xA0, 0xA5, 0xAA, 0xAF, 0xF0, 0xF5, 0xFA};
    return kRops[mix % 16];
}

constexpr ROP4 MixToRop4Pattern(MIX mix)
{
    return MixToRop3(mix >> 8) << 8 | MixToRop3(mix);
}

inline constexpr MIX kMixCopy = R2_COPYPEN << 8 | R2_COPYPEN;

} // namespace kt::render
