// Surfaces: bitmaps in memory, and the pages that a driver manages itself.
#pragma once

#include "common/handles.h"
#include "host/engine/geometry.h"
#include "host/engine/palette.h"

#include <cstdint>

namespace kt::host {

class Device;

/// A fresh value for the iUniq of an object; never 0.
ULONG NewUniqueness();

/// The depth of an uncompressed BMF_ format; 0 for any other.
constexpr int BitsPerPixel(ULONG format)
{
    constexpr int kDepths[] = {0, 1, 4, 8, 16, 24, 32};
    return format < std::size(kDepths) ? kDepths[format] : 0;
}

/// The BMF_ format of a depth; 0 when there is none.
constexpr ULONG FormatOfDepth(int bitsPerPixel)
{
    for (ULONG format = BMF_1BPP; format <= BMF_32BPP; ++format)
        if (BitsPerPixel(format) == bitsPerPixel) return format;
    return 0;
}

/// Bytes from row to row, where rows begin on DWORD boundaries.
constexpr int64_t AlignedRowSize(LONG width, ULONG format)
{
    return (int64_t(width) * BitsPerPixel(format) + 31) / 32 * 4;
}

/// Who draws on a surface: the driver where it has hooked a call, the engine elsewhere.
struct DrawingFunctions {
    decltype(&EngBitBlt) bitBlt = EngBitBlt;
    decltype(&EngCopyBits) copyBits = EngCopyBits;
    decltype(&EngStretchBlt) stretchBlt = EngStretchBlt;
    decltype(&EngStretchBltROP) stretchBltRop = EngStretchBltROP;
    decltype(&EngTransparentBlt) transparentBlt = EngTransparentBlt;
    decltype(&EngGradientFill) gradientFill = EngGradientFill;
    decltype(&EngStrokePath) strokePath = EngStrokePath;
    decltype(&EngFillPath) fillPath = EngFillPath;
    decltype(&EngStrokeAndFillPath) strokeAndFillPath = EngStrokeAndFillPath;
    decltype(&EngLineTo) lineTo = EngLineTo;
    decltype(&EngTextOut) textOut = EngTextOut;
};

/// The engine's SURFOBJ; its address is also its HSURF.
class Surface : public SURFOBJ, Pinned {
public:
    /// A top-down bitmap of zeros. Throws `std::bad_alloc`.
    Surface(SIZEL size, ULONG format);

    /// A bitmap whose memory belongs to somebody else. `stride` is negative when it lies bottom-up.
    Surface(SIZEL size, ULONG format, void* topRow, LONG stride);

    /// A surface whose pixels only the driver knows.
    Surface(SIZEL size, ULONG format, DHSURF handle);

    /// For a SURFOBJ that the engine made, as every device surface is.
    static Surface& From(SURFOBJ& object) { return static_cast<Surface&>(object); }

    /// Null until the driver has associated the surface.
    Device* Owner() const { return reinterpret_cast<Device*>(hdev); }

    Palette palette;
    DrawingFunctions draw;
    bool banded = false;

private:
    void Attach(void* topRow, LONG stride);

    GlobalBlock<uint8_t> memory_;
};

/// How many of the surfaces that drivers have created they have not deleted.
size_t LiveDriverSurfaces();

/// A bitmap that GDI can draw on as well, with `area.left, area.top` as the coordinates of its first pixel.
class GdiBitmap {
public:
    /// All zeros. Throws `std::bad_alloc`.
    GdiBitmap(const RECTL& area, ULONG format);

    HDC Dc() const { return dc_.get(); }
    Surface& Pixels() { return *surface_; }

private:
    OwnedBitmap bitmap_;
    OwnedDc dc_;
    std::unique_ptr<Surface> surface_;
};

inline bool IsBitmap(const SURFOBJ& surface)
{
    return surface.iType == STYPE_BITMAP;
}

inline RECTL BoundsOf(const SURFOBJ& surface)
{
    return RectAt({}, surface.sizlBitmap);
}

inline uint8_t* Row(const SURFOBJ& bitmap, LONG y)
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
    return ReadPixel(Row(bitmap, y), bitmap.iBitmapFormat, x);
}

/// Gives every pixel of a bitmap the value `pixelAt(x, y)`.
template <class PixelFunction>
void SetPixels(SURFOBJ& bitmap, PixelFunction pixelAt)
{
    for (LONG y = 0; y < bitmap.sizlBitmap.cy; ++y)
        for (LONG x = 0; x < bitmap.sizlBitmap.cx; ++x)
            WritePixel(Row(bitmap, y), bitmap.iBitmapFormat, x, pixelAt(x, y));
}

} // namespace kt::host
