/*
 * Turns source pixels of several depths into plain colours, and describes existing memory as
 * bitmaps and colour tables without creating engine objects. A PixelTranslator probes the
 * translation once, when it is built. The mode found then decides for each pixel whether its bits
 * are copied, swapped or sent through the engine.
 */
#include "pclscript/render/draw/pixels.h"

#include <algorithm>

namespace kt::render {

void ExtractPixels(const uint8_t* row, LONG left, LONG count, ULONG format, std::span<uint8_t> out)
{
    const int depth = BitsPerPixel(format);
    std::ranges::fill(out, 0);
    LONG done = 0;
    // Whole bytes can be copied only when the first pixel starts on a byte. At 1 bit, left 8 and
    // count 10 copy one byte, and the loop adds the last two pixels.
    if (left * depth % 8 == 0) {
        const size_t wholeBytes = size_t(count) * depth / 8;
        std::copy_n(row + size_t(left) * depth / 8, wholeBytes, out.begin());
        done = LONG(wholeBytes * 8 / depth);
    }
    for (; done < count; ++done)
        WritePixel(out.data(), format, done, ReadPixel(row, format, left + done));
}

SURFOBJ DescribeBitmap(uint8_t* rows, SIZEL size, ULONG format)
{
    SURFOBJ bitmap{};
    bitmap.sizlBitmap = size;
    bitmap.pvBits = bitmap.pvScan0 = rows;
    bitmap.lDelta = RowStride(size.cx, BitsPerPixel(format));
    bitmap.cjBits = bitmap.lDelta * size.cy;
    bitmap.iBitmapFormat = format;
    bitmap.iType = STYPE_BITMAP;
    bitmap.fjBitmap = BMF_TOPDOWN;
    return bitmap;
}

XLATEOBJ DescribeColorTable(std::span<const ULONG> colors)
{
    // The entries are borrowed, so they must outlive the result. The source type stays zero, which
    // lets ColorTableOf accept this table.
    return {.flXlate = XO_TABLE, .cEntries = colors.size(), .pulXlate = const_cast<ULONG*>(colors.data())};
}

std::span<const ULONG> ColorTableOf(const XLATEOBJ* translate)
{
    if (!translate || !(translate->flXlate & XO_TABLE) || !translate->pulXlate) return {};
    if (translate->iSrcType == PAL_INDEXED || translate->iSrcType == PAL_BGR) return {};
    return {translate->pulXlate, translate->cEntries};
}

PixelXlateMode GetPixelXlateMode(XLATEOBJ* translate, ULONG format)
{
    if (!translate || BitsPerPixel(format) <= 8) return PixelXlateMode::Copy;
    if (format == BMF_16BPP) return PixelXlateMode::Translate;

    const auto maps = [&](ULONG from, ULONG to) { return XLATEOBJ_iXlate(translate, from) == to; };
    // The top byte must map to nothing, because copying and swapping both drop it.
    if (maps(0x00FF00, 0x00FF00) && maps(0xFF000000, 0)) {
        if (maps(0x0000FF, 0x0000FF) && maps(0xFF0000, 0xFF0000)) return PixelXlateMode::Copy;
        if (maps(0x0000FF, 0xFF0000) && maps(0xFF0000, 0x0000FF)) return PixelXlateMode::SwapRedAndBlue;
    }
    return PixelXlateMode::Translate;
}

COLORREF PixelTranslator::ColorOf(uint32_t pixel) const
{
    if (mode_ == PixelXlateMode::SwapRedAndBlue) return SwapRedAndBlue(pixel);
    // A null translation always has the mode Copy, so the engine is never asked with one.
    return (mode_ == PixelXlateMode::Copy ? pixel : XLATEOBJ_iXlate(translate_, pixel)) & kWhite;
}

void PixelTranslator::ConvertPixelsToRgb(const uint8_t* row, LONG left, LONG count, uint8_t* out) const
{
    for (LONG x = 0; x < count; ++x)
        WritePixel(out, BMF_24BPP, x, ColorOf(ReadPixel(row, format_, left + x)));
}

} // namespace kt::render
