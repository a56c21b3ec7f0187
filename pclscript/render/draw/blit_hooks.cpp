// The hooks that move bitmaps and shade gradients. Each picks the road; what the printer cannot be told goes back to
// the engine, which calls again with something simpler.
#include "pclscript/job/recording/recorders.h"
#include "pclscript/render/draw/band/band_drawing.h"
#include "pclscript/render/draw/gradient.h"
#include "pclscript/render/hook_guard.h"
#include "pclscript/render/xl/vector_drawing.h"

using namespace kt;
using namespace kt::render;

namespace {

/// The hook's answer: that of the writer, or of the engine when the writer refused.
template <class Engine>
BOOL OrEngine(Outcome outcome, Engine&& engine)
{
    // Only a refusal promises that nothing was drawn, so only then may the engine draw. A failure
    // goes back as -1, without a second attempt over output that may be half written. The engine's
    // part comes as a callable so that it does not run in the other cases.
    return outcome == Outcome::Refused ? BOOL(engine()) : Raw(outcome);
}

/// What is on the printer's page cannot be read back, so it reads as white.
BOOL ReadFromDevice(SURFOBJ* target, SURFOBJ* device, XLATEOBJ* translate, RECTL* targetRect)
{
    constexpr ULONG kAllBits = 0xFFFFFFFF;
    // The PDEV comes from the device, which is the source here; the target is only where the
    // pixels are wanted.
    return RunHook(PdevOf(device), [&](PDEV&) {
        // All bits set is white as a direct colour. With a translation the value goes through it
        // first, since the target may number its colours differently.
        return EngEraseSurface(target, targetRect, translate ? XLATEOBJ_iXlate(translate, kAllBits) : kAllBits);
    });
}

} // namespace

// Sorts a blit by road after gathering the arguments into one value. Null points become zero, but
// the target rectangle is read at once and must be there.
BOOL APIENTRY DrvBitBlt(SURFOBJ* target, SURFOBJ* source, SURFOBJ* mask, CLIPOBJ* clip, XLATEOBJ* translate,
                        RECTL* targetRect, POINTL* sourcePoint, POINTL* maskPoint, BRUSHOBJ* brush, POINTL* brushOrigin,
                        ROP4 rop)
{
    return RunDrawingHook(target, [&](PDEV& pdev, Road road) -> BOOL {
        const BitBltCall call{target,
                              source,
                              mask,
                              clip,
                              translate,
                              *targetRect,
                              PointOrZero(sourcePoint),
                              PointOrZero(maskPoint),
                              brush,
                              PointOrZero(brushOrigin),
                              rop};
        if (road == Road::Raster) return RasterBitBlt(pdev, call);
        // A ROP4 has one operation for where the mask is set and one for where it is clear. Two
        // that differ, such as 0x55CC, go to the engine unless the background one leaves the
        // target alone. The test stands before the recorder and the writer, so neither meets such
        // a pair, and after the raster road, which takes them itself.
        if (Background(rop) != Foreground(rop) && !IsTransparent(rop)) return EngineBitBlt(call);
        if (road == Road::Record) return RecordBitBlt(pdev, call);
        // A brush that cannot be had ends the call here, before the writer starts and without
        // asking the engine. Recording has already branched off and does not depend on this check.
        if (!IsBrushAvailable(call)) return FALSE;
        return OrEngine(VectorBitBlt(pdev, call), [&] { return EngineBitBlt(call); });
    });
}

// Copies in either direction: from the device, which yields white, or onto a band or the device.
BOOL APIENTRY DrvCopyBits(SURFOBJ* target, SURFOBJ* source, CLIPOBJ* clip, XLATEOBJ* translate, RECTL* targetRect,
                          POINTL* sourcePoint)
{
    // This must come first, because what follows takes the PDEV from the target and treats the
    // source as a bitmap.
    if (source->iType != STYPE_BITMAP) return ReadFromDevice(target, source, translate, targetRect);

    // Unlike in DrvBitBlt, the source point is read directly and must not be null. The operation
    // keeps its default, a plain copy.
    const BitBltCall call{target, source, nullptr, clip, translate, *targetRect, *sourcePoint};
    // The plain guard is used first because on the raster road the target may be a bitmap, which
    // the check on the surface type below would turn away.
    return RunHook(PdevOf(target), [&](PDEV& pdev) -> BOOL {
        SetAbortCheckSurface(pdev, target);
        if (RoadOf(pdev) == Road::Raster) return RasterCopyBits(pdev, call);
        if (target->iType != STYPE_DEVICE) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return FALSE;
        }
        // Only the device surface gets this far, so the drawing guard can now choose between
        // recording and writing.
        return RunDrawingHook(target, [&](PDEV&, Road road) -> BOOL {
            // A refusal by the writer is returned as it is. The engine is not called from here,
            // unlike in DrvBitBlt.
            return road == Road::Record ? RecordCopyBits(pdev, call) : Raw(VectorCopyBits(pdev, call));
        });
    });
}

// Stretches a bitmap without a raster operation. The mask point and the halftone origin stay
// pointers, so that a null one is still seen as null further on.
BOOL APIENTRY DrvStretchBlt(SURFOBJ* target, SURFOBJ* source, SURFOBJ* mask, CLIPOBJ* clip, XLATEOBJ* translate,
                            COLORADJUSTMENT* adjustment, POINTL* halftoneOrigin, RECTL* targetRect, RECTL* sourceRect,
                            POINTL* maskPoint, ULONG mode)
{
    return RunDrawingHook(target, [&](PDEV& pdev, Road road) -> BOOL {
        const StretchBltCall call{target,         source,      mask,        clip,      translate, adjustment,
                                  halftoneOrigin, *targetRect, *sourceRect, maskPoint, mode};
        // A target rectangle from x = 300 to x = 100 asks for a flipped picture. It goes to the
        // engine on each road, so the functions below get rectangles in order.
        const bool mirrored = targetRect->left > targetRect->right || targetRect->top > targetRect->bottom;
        if (mirrored) return EngineStretchBlt(call);
        if (road == Road::Raster) return RasterStretchBlt(pdev, call);
        return road == Road::Record ? RecordStretchBlt(pdev, call) : Raw(VectorStretchBlt(pdev, call));
    });
}

BOOL APIENTRY DrvStretchBltROP(SURFOBJ* target, SURFOBJ* source, SURFOBJ* mask, CLIPOBJ* clip, XLATEOBJ* translate,
                               COLORADJUSTMENT* adjustment, POINTL* halftoneOrigin, RECTL* targetRect,
                               RECTL* sourceRect, POINTL* maskPoint, ULONG mode, BRUSHOBJ* brush, DWORD rop)
{
    return RunDrawingHook(target, [&](PDEV& pdev, Road road) -> BOOL {
        const StretchBltCall call{target,      source,      mask,      clip, translate, adjustment, halftoneOrigin,
                                  *targetRect, *sourceRect, maskPoint, mode, brush,     rop};
        if (road == Road::Raster) return RasterStretchBltROP(pdev, call);
        if (road == Road::Record) return RecordStretchBltROP(pdev, call);
        // The order is the reverse of the other hooks: the engine tries first, and the writer is
        // asked only when it fails. On the device surface the engine's attempt may come back
        // through the simpler hooks.
        return EngineStretchBltRop(call) ? TRUE : Raw(VectorStretchBltRop(pdev, call));
    });
}

BOOL APIENTRY DrvTransparentBlt(SURFOBJ* target, SURFOBJ* source, CLIPOBJ* clip, XLATEOBJ* translate, RECTL* targetRect,
                                RECTL* sourceRect, ULONG transparentColor, ULONG reserved)
{
    return RunDrawingHook(target, [&](PDEV& pdev, Road road) -> BOOL {
        // The engine draws on the raster road, for a source that is no bitmap, and on the vector
        // road when the device option is missing. A recording does not look at that option, so a
        // bitmap source is recorded either way.
        const bool engineDraws = road == Road::Raster || source->iType != STYPE_BITMAP ||
                                 (road == Road::Vector && !Has(pdev.deviceOptions, DeviceOptions::TransparentBlits));
        if (engineDraws)
            return EngTransparentBlt(target, source, clip, translate, targetRect, sourceRect, transparentColor,
                                     reserved);

        // The fields left out keep their defaults: no mask, no brush and a plain copy. The
        // transparent colour has no field and travels beside the call.
        const StretchBltCall call{.target = target,
                                  .source = source,
                                  .clip = clip,
                                  .translate = translate,
                                  .targetRect = *targetRect,
                                  .sourceRect = *sourceRect};
        if (road == Road::Record) return RecordTransparentBlt(pdev, call, transparentColor);
        return Raw(VectorTransparentBlt(pdev, call, transparentColor));
    });
}

BOOL APIENTRY DrvGradientFill(SURFOBJ* target, CLIPOBJ* clip, XLATEOBJ* translate, TRIVERTEX* vertices,
                              ULONG vertexCount, PVOID mesh, ULONG meshCount, RECTL* extents, POINTL* ditherOrigin,
                              ULONG mode)
{
    return RunDrawingHook(target, [&](PDEV& pdev, Road road) -> BOOL {
        const GradientCall call{target, clip,      translate, vertices,     vertexCount,
                                mesh,   meshCount, extents,   ditherOrigin, mode};
        // Only recording branches off. The raster and vector roads share RenderGradient, and if it
        // refuses, the engine gets the hook's own arguments unchanged.
        if (road == Road::Record) return RecordGradientFill(pdev, call);
        return OrEngine(RenderGradient(pdev, call), [&] {
            return EngGradientFill(target, clip, translate, vertices, vertexCount, mesh, meshCount, extents,
                                   ditherOrigin, mode);
        });
    });
}
