// Combines a source, a brush and a mask with the pixels of a bitmap. Everything that the engine draws ends here.
#pragma once

#include "host/engine/surface.h"

#include <bit>

namespace kt::host {

/// A raster operation is its own truth table. These are the tables of its three operands, from which any other can
/// be worked out with the bitwise operators.
inline constexpr BYTE kRopPattern = 0xF0, kRopSource = 0xCC, kRopTarget = 0xAA;

/// `foreground` applies where the mask has ones.
constexpr ROP4 MakeRop4(BYTE foreground, BYTE background)
{
    return foreground | background << 8;
}

constexpr BYTE Foreground(ROP4 rop)
{
    return BYTE(rop);
}

constexpr BYTE Background(ROP4 rop)
{
    return BYTE(rop >> 8);
}

constexpr bool UsesPattern(BYTE rop)
{
    return (rop >> 4 ^ rop) & ~kRopPattern & 0xFF;
}

constexpr bool UsesSource(BYTE rop)
{
    return (rop >> 2 ^ rop) & ~kRopSource & 0xFF;
}

/// The operation on pattern and target that an R2_ mode stands for.
constexpr BYTE RopOfMode(ULONG mode)
{
    // Less one, a mode is a truth table too: of the pen in its upper two bits and of the target within each pair.
    const ULONG table = (mode - 1) & 0xF;
    const auto twice = [](ULONG pair) { return pair | pair << 2; };
    return BYTE(twice(table & 0b11) | twice(table >> 2) << 4);
}
static_assert(RopOfMode(R2_COPYPEN) == kRopPattern && RopOfMode(R2_NOP) == kRopTarget);

/// A bitmap laid over the target, with its first pixel at `origin`.
struct Placed {
    SURFOBJ* bitmap = nullptr;
    POINTL origin = {};

    RECTL Bounds() const { return BoundsOf(*bitmap) + origin; }
};

/// Calls `visit(from, to)` for each run of ones among the bits `left` to `right` of a row of a mask.
template <class Visit>
void ForEachRun(const uint8_t* row, LONG left, LONG right, Visit visit)
{
    // The first bit from `x` on that differs from those of `skipped`, found a byte at a time.
    const auto next = [=](LONG x, uint8_t skipped) {
        for (; x < right; x = (x | 7) + 1)
            if (const auto rest = uint8_t((row[x >> 3] ^ skipped) << (x & 7)))
                return std::min(x + std::countl_zero(rest), right);
        return right;
    };
    for (LONG from = next(left, 0), to; from < right; from = next(to, 0))
        visit(from, to = next(from, 0xFF));
}

struct Blit {
    RECTL area;
    ROP4 rop;
    Placed source;
    XLATEOBJ* translation = nullptr;
    Placed mask;
    BRUSHOBJ* brush = nullptr;
    POINTL brushOrigin = {};
};

/// Leaves alone what lies beyond the target, the source or the mask. False when the operation lacks an operand.
bool BlitOntoBitmap(SURFOBJ& target, const CLIPOBJ* clip, Blit blit);

} // namespace kt::host
