/*
 * Carries out the blit, copy and stretch hooks by adjusting each call and handing it to the
 * engine. RasterBitBlt sends pattern brushes to DecomposePatternBlt and, on 1-bit bands, colour
 * sources to a halftoning stretch; what remains goes to the engine's plain blit. Copies and blits
 * share HalftoneCopy. Real stretches take their mode from the render mode and, on 1-bit bands,
 * hold the PDEV's busy flag while they run.
 */
#include "pclscript/render/draw/band/band_drawing.h"

#include "pclscript/render/draw/band/pattern_tile.h"
#include "pclscript/render/draw/rects.h"

namespace kt::render {
namespace {

/// Copies the source onto a 1-bit band. Only the engine's stretch halftones, so this is a stretch by one.
bool HalftoneCopy(PDEV& pdev, const BitBltCall& call)
{
    // One fixed origin keeps the halftone dots of neighbouring blits in step.
    POINTL halftoneOrigin{};
    return EngineStretchBlt({.target = call.target,
                             .source = call.source,
                             .clip = call.clip,
                             .translate = call.translate,
                             .adjustment = &pdev.halftoneParams.adjustment,
                             .halftoneOrigin = &halftoneOrigin,
                             .targetRect = call.targetRect,
                             .sourceRect = RectAt(call.sourcePoint, SizeOf(call.targetRect)),
                             .mode = HALFTONE});
}

/// The source as it looks when it is halftoned at its place on the band. The engine halftones only onto the device's
/// own surface, so the band is borrowed for a moment.
EngineBitmap HalftonedSource(PDEV& pdev, const BitBltCall& call)
{
    const RECTL& area = call.targetRect;
    const RECTL whole = RectAt({}, SizeOf(area));
    const EngineBitmap saved(SizeOf(area), BMF_1BPP);
    EngineBitmap halftoned(SizeOf(area), BMF_1BPP);
    // The band is saved before anything is drawn on it, so a failure here leaves it untouched.
    if (!saved || !halftoned || !CombineBitmaps(saved.get(), whole, call.target, Corner(area))) return {};

    // Pixels outside the clip keep the band's old content and end up in the result too. That does
    // no harm, since the final blit of HalftoneSourceBlt uses the same clip and leaves them out.
    const bool made = HalftoneCopy(pdev, call) && CombineBitmaps(halftoned.get(), whole, call.target, Corner(area));
    // Restores the band even when halftoning has failed, because part of it may have been drawn
    // over.
    CombineBitmaps(call.target, area, saved.get(), {});
    return made ? std::move(halftoned) : EngineBitmap();
}

/// Any operation with a colour source on a 1-bit band. Without room for the halftone, the engine thresholds.
bool HalftoneSourceBlt(PDEV& pdev, const BitBltCall& whole)
{
    // The bitmaps of HalftonedSource are as large as the target rectangle, so it is first cut down
    // to the band.
    const RECTL area = Intersection(whole.targetRect, BoundsOf(*whole.target));
    if (IsEmpty(area)) return true;

    BitBltCall call = whole.CutTo(area);
    const EngineBitmap halftoned = HalftonedSource(pdev, call);
    if (halftoned) {
        // The halftone begins at the corner of the area and is already in the band's own pixels,
        // so the old source point and colour translation must not be applied again.
        call.source = halftoned.get();
        call.sourcePoint = {};
        call.translate = nullptr;
    }
    return EngineBitBlt(call);
}

bool NeedsHalftonedSource(const BitBltCall& call)
{
    // A 1-bit source consists of dots already.
    if (!call.source || call.source->iBitmapFormat == BMF_1BPP) return false;
    // The high byte rules where the mask is clear, the low byte where it is set. This one copies
    // the source outside the mask and is halftoned from whatever source point.
    constexpr ROP4 kCopyOutsideMask = kRopSource << 8 | kRopDest;
    if (call.rop == kCopyOutsideMask) return true;
    const bool usesSource = RopUsesSource(Foreground(call.rop)) || RopUsesSource(Background(call.rop));
    // Other operations qualify only if they read the source from its top left corner.
    return usesSource && call.sourcePoint.x == 0 && call.sourcePoint.y == 0;
}

ULONG StretchMode(const PDEV& pdev)
{
    return RenderModeOf(pdev) == RenderMode::Draft ? BLACKONWHITE : HALFTONE;
}

bool HasBitmapSource(const StretchBltCall& call)
{
    return call.source && call.source->iType == STYPE_BITMAP;
}

EngineBitmap CopySurfaceToBitmap(SURFOBJ& source)
{
    EngineBitmap copy(source.sizlBitmap, source.iBitmapFormat);
    return copy && CombineBitmaps(copy.get(), BoundsOf(source), &source, {}) ? std::move(copy) : EngineBitmap();
}

} // namespace

bool RasterBitBlt(PDEV& pdev, BitBltCall call)
{
    const bool patterned = RopUsesPattern(Foreground(call.rop)) && !Has(pdev.hookControl, HookControl::EngineFills);
    if (const auto* brush = patterned ? RealizationOf<RASTER_BRUSH>(call.brush) : nullptr) {
        if (brush->kind == RASTER_BRUSH::Kind::Hatch) call.brushOrigin = PageAlignedOrigin(pdev, *brush);
        // Solid and hatched kinds need no magnifying. A Pattern brush goes on to the
        // decomposition, which also declines when the magnification is 1; the engine then draws it
        // below at its natural size.
        if (brush->kind != RASTER_BRUSH::Kind::Pattern) return EngineBitBlt(call);
        if (DecomposePatternBlt(pdev, call, *brush)) return true;
    }

    if (call.brush && !IsSolid(*call.brush)) call.brushOrigin = {};
    if (Has(pdev.hookControl, HookControl::MonoBands)) {
        // Must come before the next test: a plain copy can be halftoned straight onto the band,
        // without saving and restoring it.
        if (call.rop == Unmasked(kRopSource)) return HalftoneCopy(pdev, call);
        if (NeedsHalftonedSource(call)) return HalftoneSourceBlt(pdev, call);
    }
    return EngineBitBlt(call);
}

bool RasterCopyBits(PDEV& pdev, BitBltCall call)
{
    if (Has(pdev.hookControl, HookControl::MonoBands)) return HalftoneCopy(pdev, call);
    return EngCopyBits(call.target, call.source, call.clip, call.translate, &call.targetRect, &call.sourcePoint);
}

bool RasterStretchBlt(PDEV& pdev, StretchBltCall call)
{
    if (!HasBitmapSource(call) || IsEmpty(BoundsOf(*call.source))) return false;
    call.mode = StretchMode(pdev);
    if (!Has(pdev.hookControl, HookControl::MonoBands)) return EngineStretchBlt(call);

    HalftoneParams& halftone = pdev.halftoneParams;
    // The guard below is made only once the flag has been won. A nested call leaves here with
    // false and so cannot clear the flag of the stretch still running.
    if (std::exchange(halftone.busy, true)) return false;
    const ScopeExit done([&] { halftone.busy = false; });

    POINTL corner{};
    // Only gaps are filled: an adjustment or origin that came with the call is kept.
    if (!call.adjustment) call.adjustment = &halftone.adjustment;
    if (!call.halftoneOrigin) call.halftoneOrigin = &corner;
    return EngineStretchBlt(call);
}

bool RasterStretchBltROP(const PDEV& pdev, StretchBltCall call)
{
    if (!HasBitmapSource(call)) return false;
    call.mode = StretchMode(pdev);
    if (EngineStretchBltRop(call)) return true;

    // The engine refuses some sources that it takes once they lie in a bitmap of its own.
    const EngineBitmap copy = CopySurfaceToBitmap(*call.source);
    call.source = copy.get();
    // Without a copy the source is null, and the test stops the call before the engine sees it.
    return copy && EngineStretchBltRop(call);
}

} // namespace kt::render
