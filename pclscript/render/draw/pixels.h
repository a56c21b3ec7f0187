// The colours of source bitmaps, and bitmaps of our own. A colour is a COLORREF: red in the low byte.
#pragma once

#include "common/base/bytes.h"
#include "pclscript/render/engine_objects.h"

namespace kt::render {

constexpr bool IsIndexedFormat(ULONG format)
{
    return format >= BMF_1BPP && format <= BMF_8BPP;
}

constexpr uint32_t SwapRedAndBlue(uint32_t color)
{
    return __builtin_bswap32(color) >> 8;
}

/// Copies `count` pixels, from the one at `left` on, to the start of `out`, and clears the rest of `out`.
void ExtractPixels(const uint8_t* row, LONG left, LONG count, ULONG format, std::span<uint8_t> out);

/// Describes top-down rows of our own, padded to four bytes, as a bitmap. The engine must never see it.
SURFOBJ DescribeBitmap(uint8_t* rows, SIZEL size, ULONG format);

/// A translation that gives the colours of an indexed bitmap of our own. The engine must never see it either.
XLATEOBJ DescribeColorTable(std::span<const ULONG> colors);

/// The colours of an indexed source; empty when the translation has no table that gives them.
std::span<const ULONG> ColorTableOf(const XLATEOBJ* translate);

enum class PixelXlateMode { Copy, SwapRedAndBlue, Translate };

/// Finds out whether the pixels of a 24- or 32-bit source can be had without asking the engine for each one.
PixelXlateMode GetPixelXlateMode(XLATEOBJ* translate, ULONG format);

/// Gives the colours of the pixels of a 16-, 24- or 32-bit source.
class PixelTranslator {
public:
    PixelTranslator(XLATEOBJ* translate, ULONG format)
        : translate_(translate), mode_(GetPixelXlateMode(translate, format)), format_(format)
    {}

    COLORREF ColorOf(uint32_t pixel) const;

    /// Writes red, green and blue of `count` pixels, from the one at `left` on.
    void ConvertPixelsToRgb(const uint8_t* row, LONG left, LONG count, uint8_t* out) const;

private:
    XLATEOBJ* translate_;
    PixelXlateMode mode_;
    ULONG format_;
};

} // namespace kt::render
