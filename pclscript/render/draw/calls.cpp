/*
 * Unpacks the argument sets of the drawing hooks into calls of the engine, and cuts a blit down to
 * a part of its target. Sets whose points or rectangles the engine wants by address are taken by
 * value, so it gets the address of a copy that lives until the call returns, and the caller's set
 * stays as it was.
 */
#include "pclscript/render/draw/calls.h"

#include "pclscript/render/draw/rects.h"

namespace kt::render {

BitBltCall BitBltCall::CutTo(const RECTL& part) const
{
    BitBltCall cut = *this;
    cut.targetRect = part;
    // Both points move as far as the corner does: if the target began at x = 100 and the part at
    // 130, source x = 5 becomes 35. The brush origin stays, as it does not depend on the
    // rectangle.
    cut.sourcePoint = PointForPart(sourcePoint, targetRect, part);
    cut.maskPoint = PointForPart(maskPoint, targetRect, part);
    return cut;
}

bool EngineBitBlt(BitBltCall call)
{
    return EngBitBlt(call.target, call.source, call.mask, call.clip, call.translate, &call.targetRect,
                     &call.sourcePoint, &call.maskPoint, call.brush, &call.brushOrigin, call.rop);
}

bool EngineStretchBlt(StretchBltCall call)
{
    // The brush and the operation of the set are not passed on; a call that needs them must go
    // through EngineStretchBltRop.
    return EngStretchBlt(call.target, call.source, call.mask, call.clip, call.translate, call.adjustment,
                         call.halftoneOrigin, &call.targetRect, &call.sourceRect, call.maskPoint, call.mode);
}

bool EngineStretchBltRop(StretchBltCall call)
{
    return EngStretchBltROP(call.target, call.source, call.mask, call.clip, call.translate, call.adjustment,
                            call.halftoneOrigin, &call.targetRect, &call.sourceRect, call.maskPoint, call.mode,
                            call.brush, call.rop);
}

bool EngineStrokePath(PathCall call)
{
    // The fill brush and fill options are ignored here, just as EngineFillPath ignores the
    // transform, the stroke brush and the line attributes.
    return EngStrokePath(call.target, call.path, call.clip, call.transform, call.strokeBrush, &call.brushOrigin,
                         call.line, call.mix);
}

bool EngineFillPath(PathCall call)
{
    return EngFillPath(call.target, call.path, call.clip, call.fillBrush, &call.brushOrigin, call.mix,
                       call.fillOptions);
}

bool EngineStrokeAndFillPath(PathCall call)
{
    // One brush origin serves both the stroke and the fill.
    return EngStrokeAndFillPath(call.target, call.path, call.clip, call.transform, call.strokeBrush, call.line,
                                call.fillBrush, &call.brushOrigin, call.mix, call.fillOptions);
}

bool EngineLineTo(const LineCall& call)
{
    return EngLineTo(call.target, call.clip, call.brush, call.from.x, call.from.y, call.to.x, call.to.y, call.bounds,
                     call.mix);
}

bool EngineTextOut(const TextCall& call)
{
    // The brush origin is already a pointer here, so a null one reaches the engine as null.
    return EngTextOut(call.target, call.string, call.font, call.clip, call.extraRects, call.opaqueRect, call.foreBrush,
                      call.opaqueBrush, call.brushOrigin, call.mix);
}

bool CombineBitmaps(SURFOBJ* target, const RECTL& area, SURFOBJ* source, POINTL sourcePoint, Rop3 rop)
{
    // No translation is passed, hence the need for equal formats. There is no brush or clip
    // either, so the operation must not use the pattern, and the whole area is affected.
    return EngineBitBlt(
        {.target = target, .source = source, .targetRect = area, .sourcePoint = sourcePoint, .rop = Unmasked(rop)});
}

} // namespace kt::render
