/*
 * Strokes and fills paths with the printer's own vector operators. The entry points bring transfer
 * modes, brush, pen and raster operation up to date, then send the path and paint it. PaintPath
 * uses both pen and brush, so the one that is not wanted is set to null. Plain strokes and plain
 * fills go through DrawClipped, which can work through a clip without an outline; the other two
 * functions return Refused for such a clip.
 */
#include "pclscript/render/xl/vector_drawing.h"

#include "pclscript/render/draw/pixels.h"
#include "pclscript/render/xl/clip.h"
#include "pclscript/render/xl/graphics_state.h"
#include "pclscript/render/xl/path_encoder.h"
#include "pclscript/render/xl/xl_brush.h"

namespace kt::render {
namespace {

// The pen colour and raster operation with which an outline is sent; they may differ from those
// that the call asks for.
struct Stroke {
    COLORREF color;
    Rop3 rop;
};

/// Inverting the page is sent as XOR with a white pen, which comes to the same.
Stroke StrokeOf(const PathCall& call)
{
    const Rop3 rop = MixToRop3(call.mix);
    return rop == kRopInvertDest ? Stroke{kWhite, kRopPatternXor} : Stroke{call.strokeBrush->iSolidColor, rop};
}

bool IsTransparentMix(MIX mix)
{
    return IsTransparent(MixToRop4Pattern(mix));
}

/// Of a damaged path, the sound beginning is painted.
XlCommands PathAndPaint(const PDEV& pdev, PATHOBJ* path)
{
    PathEncoder encoder(pdev.coordinateLimits);
    encoder.AddPath(path);
    // Do returns a reference to the encoder's own member, so without the move the whole buffer
    // would be copied.
    return std::move(encoder.Commands().Do(Operator::PaintPath));
}

Outcome PaintPathClipped(PDEV& pdev, const PathCall& call)
{
    // Encoded once, then written for each part of the clip after DrawClipped has set that part.
    // The callback can ignore its rectangle because the printer does the clipping.
    const XlCommands paint = PathAndPaint(pdev, call.path);
    return DrawClipped(pdev, call.clip, [&](const RECTL*) { return DoneOrFailed(paint.WriteTo(pdev)); });
}

} // namespace

Outcome VectorStrokePath(PDEV& pdev, const PathCall& call)
{
    const Stroke stroke = StrokeOf(call);
    SetTransferModes(pdev, IsTransparentMix(call.mix));
    SetNullBrush(pdev);
    SetPenColor(pdev, stroke.color);
    SetLineAttributes(pdev, call.transform, *call.line);
    SetRop(pdev, stroke.rop);
    return PaintPathClipped(pdev, call);
}

Outcome VectorFillPath(PDEV& pdev, const PathCall& call)
{
    const bool transparent = IsTransparentMix(call.mix);
    SetTransferModes(pdev, transparent);
    if (!SetBrushFromBrushObj(pdev, *call.fillBrush, transparent)) return Outcome::Failed;
    SetNullPen(pdev);
    SetFillMode(pdev, call.fillOptions);
    SetRop(pdev, MixToRop3(call.mix));
    return PaintPathClipped(pdev, call);
}

Outcome VectorStrokeAndFillPath(PDEV& pdev, const PathCall& call)
{
    const bool transparent = IsTransparentMix(call.mix);
    SetTransferModes(pdev, transparent);
    if (!SetBrushFromBrushObj(pdev, *call.fillBrush, transparent)) return Outcome::Failed;
    // The clip is set once for both paints. Setting it again between them would use up the path
    // that the second one needs.
    if (!SetClipForDrawing(pdev, call.clip)) return Outcome::Refused;

    const bool atOnce = Has(pdev.deviceOptions, DeviceOptions::StrokeAndFillAtOnce);
    if (atOnce) SetLineAttributes(pdev, call.transform, *call.line);
    SetFillMode(pdev, call.fillOptions);
    SetRop(pdev, MixToRop3(call.mix));
    // When both are painted at once, the outline shares the fill's raster operation. Otherwise the
    // null pen keeps it out of the first paint.
    atOnce ? SetPenColor(pdev, call.strokeBrush->iSolidColor) : SetNullPen(pdev);
    const bool painted = PathAndPaint(pdev, call.path).WriteTo(pdev);
    if (atOnce) return DoneOrFailed(painted);

    // Painting leaves the path in the printer, so the outline needs only a second paint.
    const Stroke stroke = StrokeOf(call);
    // The outline is painted opaque, even if the mix made the fill transparent.
    SetTransferModes(pdev, false);
    SetRop(pdev, stroke.rop);
    // With the fill's brush still selected, the second paint would fill the path again.
    SetNullBrush(pdev);
    SetLineAttributes(pdev, call.transform, *call.line);
    SetPenColor(pdev, stroke.color);
    // This also tells of a failed first paint, as an aborted job makes this write fail too.
    return DoneOrFailed(XlCommands().Do(Operator::PaintPath).WriteTo(pdev));
}

Outcome VectorLineTo(PDEV& pdev, const LineCall& call)
{
    SetTransferModes(pdev, IsTransparentMix(call.mix));
    if (!SetClipForDrawing(pdev, call.clip)) return Outcome::Refused;
    SetNullBrush(pdev);
    SetPenColor(pdev, call.brush->iSolidColor);
    // A cosmetic line one pixel wide, which needs no transform. The fields left out are zero, so
    // it has no style and is solid.
    SetLineAttributes(pdev, nullptr, {.elWidth = {.l = 1}});
    SetRop(pdev, MixToRop3(call.mix));

    PathEncoder encoder(pdev.coordinateLimits);
    encoder.AddLine(call.from, call.to);
    return DoneOrFailed(encoder.Commands().Do(Operator::PaintPath).WriteTo(pdev));
}

} // namespace kt::render
