#include "pclscript/render/raster/stretch.h"

namespace kt::render {
namespace {

ULONG StretchMode(const PDEV& pdev)
{
    return RenderModeOf(pdev) == RenderMode::Draft ? BLACKONWHITE : HALFTONE;
}

EngineBitmap CopySurfaceToBitmap(SURFOBJ& source)
{
    constexpr ROP4 kSourceCopy = 0xCCCC;
    EngineBitmap copy(source.sizlBitmap, source.iBitmapFormat);
    RECTL whole = {0, 0, source.sizlBitmap.cx, source.sizlBitmap.cy};
    POINTL corner{};
    const bool copied = copy && EngBitBlt(copy.get(), &source, nullptr, nullptr, nullptr, &whole, &corner, nullptr,
                                          nullptr, nullptr, kSourceCopy);
    return copied ? std::move(copy) : EngineBitmap();
}

} // namespace

BOOL RasterStretchBlt(PDEV& pdev, SURFOBJ* target, SURFOBJ* source, SURFOBJ* mask, CLIPOBJ* clip, XLATEOBJ* translate,
                      COLORADJUSTMENT* adjustment, POINTL* halftoneOrigin, RECTL* targetRect, RECTL* sourceRect,
                      POINTL* maskPoint)
{
    if (!source || source->iType != STYPE_BITMAP || source->sizlBitmap.cx == 0 || source->sizlBitmap.cy == 0)
        return FALSE;

    const auto stretch = [&](COLORADJUSTMENT* colors, POINTL* origin) {
        return EngStretchBlt(target, source, mask, clip, translate, colors, origin, targetRect, sourceRect, maskPoint,
                             StretchMode(pdev));
    };
    if (!Has(pdev.hookControl, HookControl::MonoBands)) return stretch(adjustment, halftoneOrigin);

    HalftoneParams& halftone = pdev.halftoneParams;
    if (std::exchange(halftone.busy, true)) return FALSE;
    const ScopeExit done([&] { halftone.busy = false; });
    POINTL corner{};
    return stretch(adjustment ? adjustment : &halftone.adjustment, halftoneOrigin ? halftoneOrigin : &corner);
}

BOOL RasterStretchBltROP(PDEV& pdev, SURFOBJ* target, SURFOBJ* source, SURFOBJ* mask, CLIPOBJ* clip,
                         XLATEOBJ* translate, COLORADJUSTMENT* adjustment, POINTL* halftoneOrigin, RECTL* targetRect,
                         RECTL* sourceRect, POINTL* maskPoint, BRUSHOBJ* brush, DWORD rop4)
{
    if (!source || source->iType != STYPE_BITMAP) return FALSE;

    const auto stretch = [&](SURFOBJ* from) {
        return EngStretchBltROP(target, from, mask, clip, translate, adjustment, halftoneOrigin, targetRect, sourceRect,
                                maskPoint, StretchMode(pdev), brush, rop4);
    };
    if (stretch(source)) return TRUE;

    // The engine refuses some sources that it takes once they lie in a bitmap of its own.
    const EngineBitmap copy = CopySurfaceToBitmap(*source);
    return copy && stretch(copy.get());
}

} // namespace kt::render
