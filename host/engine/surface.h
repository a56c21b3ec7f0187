// Surfaces: bitmaps in memory, and the pages that a driver manages itself.
#pragma once

#include "common/jobs/pixels.h"
#include "common/system/handles.h"
#include "host/engine/geometry.h"
#include "host/engine/palette.h"

#include <cstdint>

namespace kt::host {

class Device;

/// A fresh value for the iUniq of an object; never 0.
ULONG NewUniqueness();

/// The BMF_ format of a depth; 0 when there is none.
constexpr ULONG FormatOfDepth(int bitsPerPixel)
{
    for (ULONG format = BMF_1BPP; format <= BMF_32BPP; ++format)
        if (BitsPerPixel(format) == bitsPerPixel) return format;
    return 0;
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

/// A top-down GDI bitmap of zeros, of which the one-bit kind is black and white. Throws `std::bad_alloc`.
struct DibSection {
    DibSection(SIZEL size, ULONG format);

    OwnedBitmap handle;
    void* bits = nullptr;
};

/// A bitmap that GDI can draw on as well, with `area.left, area.top` as the coordinates of its first pixel.
class GdiBitmap {
public:
    /// All zeros. Throws `std::bad_alloc`.
    GdiBitmap(const RECTL& area, ULONG format);

    HDC Dc() const { return dc_.get(); }
    Surface& Pixels() { return surface_; }

private:
    DibSection section_;
    OwnedDc dc_;
    Surface surface_;
};

inline bool IsBitmap(const SURFOBJ& surface)
{
    return surface.iType == STYPE_BITMAP;
}

inline uint8_t* Row(const SURFOBJ& bitmap, LONG y)
{
    return static_cast<uint8_t*>(bitmap.pvScan0) + y * bitmap.lDelta;
}

} // namespace kt::host
