#include "host/engine/surface.h"

#include "host/engine/device.h"

#include <map>

namespace kt::host {
namespace {

/// The surfaces that drivers hold. A handle that is not among them is refused instead of followed.
std::map<HSURF, std::unique_ptr<Surface>> driverSurfaces;

HSURF HandOver(std::unique_ptr<Surface> surface)
{
    const HSURF handle = surface->hsurf;
    driverSurfaces[handle] = std::move(surface);
    return handle;
}

Surface* Find(HSURF handle)
{
    const auto found = driverSurfaces.find(handle);
    return found == driverSurfaces.end() ? nullptr : found->second.get();
}

bool IsSound(SIZEL size, ULONG format)
{
    return size.cx > 0 && size.cy > 0 && BitsPerPixel(format);
}

} // namespace

ULONG NewUniqueness()
{
    static ULONG last = 0;
    return ++last ? last : ++last;
}

Surface::Surface(SIZEL size, ULONG format, DHSURF handle)
    : SURFOBJ{.dhsurf = handle, .sizlBitmap = size, .iBitmapFormat = format, .iType = STYPE_DEVICE},
      palette(Palette::Usual(format))
{
    hsurf = reinterpret_cast<HSURF>(this);
}

Surface::Surface(SIZEL size, ULONG format, void* topRow, LONG stride) : Surface(size, format, nullptr)
{
    Attach(topRow, stride);
}

Surface::Surface(SIZEL size, ULONG format) : Surface(size, format, nullptr)
{
    const int64_t stride = RowStride(size.cx, BitsPerPixel(format));
    if (stride <= MAXLONG / std::max(size.cy, 1L)) memory_ = AllocateGlobal<uint8_t>(size_t(stride * size.cy));
    if (!memory_) throw std::bad_alloc();
    Attach(memory_.get(), LONG(stride));
}

void Surface::Attach(void* topRow, LONG stride)
{
    iType = STYPE_BITMAP;
    iUniq = NewUniqueness();
    pvScan0 = topRow;
    lDelta = stride;
    pvBits = stride > 0 ? topRow : Row(*this, sizlBitmap.cy - 1);
    cjBits = std::abs(stride) * sizlBitmap.cy;
    fjBitmap = stride > 0 ? BMF_TOPDOWN : 0;
}

size_t LiveDriverSurfaces()
{
    return driverSurfaces.size();
}

DibSection::DibSection(SIZEL size, ULONG format)
{
    struct {
        BITMAPINFOHEADER header;
        COLORREF colors[2] = {kBlack, kWhite};
    } info = {{sizeof info.header, size.cx, -size.cy, 1, WORD(BitsPerPixel(format)), BI_RGB}};
    handle.reset(CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!handle) throw std::bad_alloc();
}

GdiBitmap::GdiBitmap(const RECTL& area, ULONG format)
    : section_(SizeOf(area), format), dc_(CreateCompatibleDC(nullptr)),
      surface_(SizeOf(area), format, section_.bits, LONG(RowStride(Width(area), BitsPerPixel(format))))
{
    if (!SelectObject(Dc(), section_.handle.get())) throw std::bad_alloc();
    SetViewportOrgEx(Dc(), -area.left, -area.top, nullptr);
}

} // namespace kt::host

using namespace kt;
using namespace kt::host;

HBITMAP APIENTRY EngCreateBitmap(SIZEL size, LONG stride, ULONG format, FLONG flags, PVOID bits)
{
    if (!IsSound(size, format)) return nullptr;
    auto bitmap =
        bits ? std::make_unique<Surface>(size, format, bits, stride) : std::make_unique<Surface>(size, format);
    if (!(flags & BMF_TOPDOWN)) {
        bitmap->pvScan0 = Row(*bitmap, size.cy - 1);
        bitmap->lDelta = -bitmap->lDelta;
        bitmap->fjBitmap = 0;
    }
    return reinterpret_cast<HBITMAP>(HandOver(std::move(bitmap)));
}

HSURF APIENTRY EngCreateDeviceSurface(DHSURF handle, SIZEL size, ULONG format)
{
    return IsSound(size, format) ? HandOver(std::make_unique<Surface>(size, format, handle)) : nullptr;
}

BOOL APIENTRY EngAssociateSurface(HSURF handle, HDEV device, FLONG hooks)
{
    // Whatever the engine makes of a call on a device surface ends in one of these two.
    constexpr FLONG kLastResorts = HOOK_BITBLT | HOOK_COPYBITS;
    Surface* surface = Find(handle);
    if (!surface || !device || (!IsBitmap(*surface) && (hooks & kLastResorts) != kLastResorts)) return FALSE;
    reinterpret_cast<Device*>(device)->Associate(*surface, hooks);
    return TRUE;
}

BOOL APIENTRY EngMarkBandingSurface(HSURF handle)
{
    Surface* surface = Find(handle);
    if (surface) surface->banded = true;
    return surface != nullptr;
}

SURFOBJ* APIENTRY EngLockSurface(HSURF handle)
{
    return Find(handle);
}

/// Surfaces never move, so a lock has nothing to hold.
VOID APIENTRY EngUnlockSurface(SURFOBJ*) {}

BOOL APIENTRY EngDeleteSurface(HSURF handle)
{
    return driverSurfaces.erase(handle) != 0;
}
