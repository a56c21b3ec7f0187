#include "pclscript/render/engine_objects.h"

namespace kt::render {

EngineBitmap::EngineBitmap(SIZEL size, ULONG format)
    : surface_(CreateEngineBitmap(size, format)), locked_(surface_ ? EngLockSurface(surface_.get()) : nullptr)
{}

EngineBitmap& EngineBitmap::operator=(EngineBitmap&& other) noexcept
{
    // The engine does not delete a surface that is still locked, so the lock must go first.
    locked_ = std::move(other.locked_);
    surface_ = std::move(other.surface_);
    return *this;
}

EngineSurface CreateEngineBitmap(SIZEL size, ULONG format)
{
    const HBITMAP bitmap =
        EngCreateBitmap(size, RowStride(size.cx, BitsPerPixel(format)), format, BMF_TOPDOWN, nullptr);
    return EngineSurface(reinterpret_cast<HSURF>(bitmap));
}

} // namespace kt::render
