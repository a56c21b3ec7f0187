// The pixels of the graphics engine's bitmaps. Those of less than a byte fill it from the top bit down.
#pragma once

#include "common/base/rects.h"
#include "platform/ddi.h"

#include <cstdint>
#include <iterator>

namespace kt {

inline constexpr COLORREF kBlack = RGB(0, 0, 0);
inline constexpr COLORREF kWhite = RGB(255, 255, 255);

/// The depth of an uncompressed BMF_ format; 0 for any other.
constexpr int BitsPerPixel(ULONG format)
{
    constexpr int kDepths[] = {0, 1, 4, 8, 16, 24, 32};
    return format < std::size(kDepths) ? kDepths[format] : 0;
}

/// Bytes from row to row of a bitmap whose rows begin on DWORD boundaries; wide enough for any width.
constexpr int64_t RowStride(LONG width, int bitsPerPixel)
{
    return (int64_t{width} * bitsPerPixel + 31) / 32 * 4;
}

constexpr RECTL BoundsOf(const SURFOBJ& surface)
{
    return RectAt({}, surface.sizlBitmap);
}

/// The first byte of row `y`, counted from the top.
inline uint8_t* RowOf(const SURFOBJ& bitmap, LONG y)
{
    return static_cast<uint8_t*>(bitmap.pvScan0) + y * bitmap.lDelta;
}

inline ULONG ReadPixel(const uint8_t* row, ULONG format, ULONG x)
{
    switch (format) {
    case BMF_1BPP: return row[x / 8] >> (7 - x % 8) & 1;
    case BMF_4BPP: return row[x / 2] >> (x % 2 ? 0 : 4) & 0xF;
    case BMF_8BPP: return row[x];
    case BMF_16BPP: return reinterpret_cast<const uint16_t*>(row)[x];
    case BMF_24BPP: return row[3 * x] | row[3 * x + 1] << 8 | row[3 * x + 2] << 16;
    default: return reinterpret_cast<const uint32_t*>(row)[x];
    }
}

/// Bits of `pixel` beyond the format's depth are ignored.
inline void WritePixel(uint8_t* row, ULONG format, ULONG x, ULONG pixel)
{
    const auto merge = [=](uint8_t& byte, ULONG mask, int shift) {
        byte = uint8_t((byte & ~(mask << shift)) | (pixel & mask) << shift);
    };
    switch (format) {
    case BMF_1BPP: return merge(row[x / 8], 1, 7 - x % 8);
    case BMF_4BPP: return merge(row[x / 2], 0xF, x % 2 ? 0 : 4);
    case BMF_8BPP: row[x] = uint8_t(pixel); break;
    case BMF_16BPP: reinterpret_cast<uint16_t*>(row)[x] = uint16_t(pixel); break;
    case BMF_24BPP:
        row[3 * x] = uint8_t(pixel);
        row[3 * x + 1] = uint8_t(pixel >> 8);
        row[3 * x + 2] = uint8_t(pixel >> 16);
        break;
    default: reinterpret_cast<uint32_t*>(row)[x] = pixel;
    }
}

inline ULONG PixelAt(const SURFOBJ& bitmap, LONG x, LONG y)
{
    return ReadPixel(RowOf(bitmap, y), bitmap.iBitmapFormat, x);
}

/// Gives every pixel of a bitmap the value `pixelAt(x, y)`.
template <class PixelFunction>
void SetPixels(SURFOBJ& bitmap, PixelFunction pixelAt)
{
    for (LONG y = 0; y < bitmap.sizlBitmap.cy; ++y)
        for (LONG x = 0; x < bitmap.sizlBitmap.cx; ++x)
            WritePixel(RowOf(bitmap, y), bitmap.iBitmapFormat, x, pixelAt(x, y));
}

} // namespace kt
