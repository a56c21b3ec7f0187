// Owners of the surfaces, bitmaps and palettes that the graphics engine makes for us.
#pragma once

#include "common/jobs/pixels.h"
#include "common/system/ddi.h"
#include "common/system/handles.h"

#include <cstdint>
#include <span>

namespace kt::render {

using EngineSurface = Owned<HSURF, EngDeleteSurface>;
using EnginePalette = Owned<HPALETTE, EngDeletePalette>;

/// A top-down engine bitmap that stays locked for as long as it lives.
class EngineBitmap {
public:
    EngineBitmap() = default;

    /// `format` is a BMF_ value; rows are padded to four bytes. Test the result: the engine may have no room.
    EngineBitmap(SIZEL size, ULONG format);

    EngineBitmap(EngineBitmap&&) = default;
    EngineBitmap& operator=(EngineBitmap&& other) noexcept;

    explicit operator bool() const { return locked_ != nullptr; }
    SURFOBJ* get() const { return locked_.get(); }
    SURFOBJ* operator->() const { return locked_.get(); }
    SURFOBJ& operator*() const { return *locked_; }

private:
    EngineSurface surface_;
    Owned<SURFOBJ*, EngUnlockSurface> locked_;
};

/// An unlocked top-down bitmap with rows padded to four bytes, or null.
EngineSurface CreateEngineBitmap(SIZEL size, ULONG format);

/// Whether the surface is an engine bitmap whose pixels we can reach.
inline bool HasPixels(const SURFOBJ& surface)
{
    return surface.iType == STYPE_BITMAP && surface.pvBits && surface.pvScan0 && surface.lDelta != 0;
}

/// All of a bitmap's memory.
inline std::span<uint8_t> BitsOf(const SURFOBJ& bitmap)
{
    return {static_cast<uint8_t*>(bitmap.pvBits), bitmap.cjBits};
}

} // namespace kt::render
