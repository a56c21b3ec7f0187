#include "host/engine/brush.h"

#include "host/engine/device.h"
#include "host/engine/halftone.h"

namespace kt::host {
namespace {

/// A hatch keeps its size on paper: it repeats after 8 pixels on a screen, and after 32 at 600 dpi.
std::shared_ptr<Surface> HatchPattern(const Paint& paint, const Device* device)
{
    constexpr LONG kScreenPeriod = 8, kDotsPerPixel = 150;
    const LONG scale = device ? std::max<LONG>(device->Capabilities().ulLogPixelsX / kDotsPerPixel, 1) : 1;
    const LONG period = kScreenPeriod * scale, thickness = (scale + 1) / 2;
    const auto onLine = [=](LONG distance) { return Modulo(distance, period) < thickness; };

    auto pattern = std::make_shared<Surface>(SIZEL{period, period}, BMF_1BPP);
    pattern->palette = Palette({paint.background.value_or(kWhite), paint.color});
    SetPixels(*pattern, [&](LONG x, LONG y) {
        const bool across = onLine(y - 3 * scale), down = onLine(x - 4 * scale);
        const bool falling = onLine(x - y), rising = onLine(x + y + 1);
        switch (*paint.hatch) {
        case HS_HORIZONTAL: return across;
        case HS_VERTICAL: return down;
        case HS_FDIAGONAL: return falling;
        case HS_BDIAGONAL: return rising;
        case HS_CROSS: return across || down;
        default: return falling || rising;
        }
    });
    return pattern;
}

std::shared_ptr<Surface> HalftonePattern(COLORREF color)
{
    auto pattern = std::make_shared<Surface>(SIZEL{kScreenSize, kScreenSize}, BMF_1BPP);
    SetPixels(*pattern, [=](LONG x, LONG y) { return IsWhiteInScreen(Luminance(color), x, y); });
    return pattern;
}

} // namespace

Brush::Brush(const Paint& paint, Surface& target, Shading shading)
    : BRUSHOBJ{target.palette.PixelOf(paint.color)}, target_(target), pattern_(paint.pattern),
      transparent_(paint.IsTransparent())
{
    const Device* device = target.Owner();
    const bool lacksColor = target.iBitmapFormat == BMF_1BPP && target.palette.ColorOf(iSolidColor) != paint.color;
    if (paint.hatch) {
        pattern_ = HatchPattern(paint, device);
        style_ = std::min<ULONG>(*paint.hatch, HS_DIAGCROSS);
    } else if (!pattern_ && lacksColor && shading == Shading::Halftone) {
        pattern_ = HalftonePattern(paint.color);
        if (device && device->Info().flGraphicsCaps & GCAPS_DITHERONREALIZE) style_ = RB_DITHERCOLOR | paint.color;
    }
    if (!pattern_) return;

    iSolidColor = kNoSolidColor;
    tile_.emplace(pattern_->sizlBitmap, target.iBitmapFormat);
    Translation translation(pattern_->palette, target.palette);
    SetPixels(*tile_, [&](LONG x, LONG y) { return XLATEOBJ_iXlate(&translation, PixelAt(*pattern_, x, y)); });
}

Brush* Brush::WithPattern(BRUSHOBJ* object)
{
    return object && object->iSolidColor == kNoSolidColor ? static_cast<Brush*>(object) : nullptr;
}

void* Brush::Realize()
{
    const Device* device = target_.Owner();
    if (pvRbrush || !device) return pvRbrush;
    Translation translation(pattern_->palette, target_.palette);
    SURFOBJ* pattern = style_ & RB_DITHERCOLOR ? nullptr : pattern_.get();
    SURFOBJ* mask = transparent_ ? pattern_.get() : nullptr;
    const BOOL realized = device->Call<decltype(DrvRealizeBrush)>(INDEX_DrvRealizeBrush, this, &target_, pattern, mask,
                                                                  &translation, style_);
    return pvRbrush = realized ? realization_.data() : nullptr;
}

void* Brush::Allocate(ULONG size)
{
    realization_.assign(size, 0);
    return pvRbrush = realization_.data();
}

} // namespace kt::host

using namespace kt;
using namespace kt::host;

PVOID APIENTRY BRUSHOBJ_pvAllocRbrush(BRUSHOBJ* brush, ULONG size)
{
    return static_cast<Brush*>(brush)->Allocate(size);
}

PVOID APIENTRY BRUSHOBJ_pvGetRbrush(BRUSHOBJ* object)
{
    Brush* brush = Brush::WithPattern(object);
    return brush ? brush->Realize() : nullptr;
}
