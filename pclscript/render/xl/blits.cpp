#include "pclscript/render/xl/vector_drawing.h"

#include "pclscript/render/draw/rects.h"
#include "pclscript/render/xl/clip.h"
#include "pclscript/render/xl/graphics_state.h"
#include "pclscript/render/xl/rect_fills.h"
#include "pclscript/render/xl/source_image.h"
#include "pclscript/render/xl/xl_brush.h"

namespace kt::render {
namespace {

/// Draws the part of a blit that goes to this part of its destination.
using PartWriter = std::function<Outcome(const RECTL& part)>;

/// Sends a part of the source stretched over a part of the destination.
using ImageWriter = std::function<Outcome(const RECTL& source, const RECTL& dest)>;

/// The last resort: one image for each rectangle of the clip. The result is that of the first that was not done.
Outcome WritePerClipRectangle(PDEV& pdev, CLIPOBJ* clip, const RECTL& dest, const PartWriter& write)
{
    if (!clip) return Outcome::Refused;
    SendPageClip(pdev);
    for (const RECTL& rect : ClipRectangles(*clip)) {
        const RECTL part = Intersection(rect, dest);
        if (const Outcome outcome = IsEmpty(part) ? Outcome::Done : write(part); outcome != Outcome::Done)
            return outcome;
    }
    return Outcome::Done;
}

Outcome OutputUnstretchedSource(PDEV& pdev, const BitBltCall& call, Rop3 rop)
{
    if (!call.source) return Outcome::Refused;
    const auto write = [&](const RECTL& part) {
        const RECTL source = RectAt(call.CutTo(part).sourcePoint, SizeOf(part));
        return OutputSourceBitmap(pdev, {*call.source, call.translate, source}, part, rop);
    };

    const RECTL bounded = IntersectClipBounds(call.clip, call.targetRect);
    if (IsEmpty(bounded)) return Outcome::Done;
    if (ComplexityOf(call.clip) != DC_COMPLEX)
        SendPageClip(pdev);
    else if (!SendClipPath(pdev, *call.clip))
        return WritePerClipRectangle(pdev, call.clip, bounded, write);
    return write(bounded);
}

/// The source pixels that a part of the destination shows: always at least one.
RECTL SourceOfPart(const StretchBltCall& call, const RECTL& part)
{
    const RECTL& whole = call.sourceRect;
    if (part == call.targetRect) return whole;

    RECTL source = Intersection(MapPart(part, call.targetRect, whole), whole);
    const auto keepOne = [](LONG& start, LONG& end, LONG limit) {
        if (start < end) return;
        end = std::min(end + 1, limit);
        start = end - 1;
    };
    keepOne(source.left, source.right, whole.right);
    keepOne(source.top, source.bottom, whole.bottom);
    return source;
}

/// Sends the whole image but for the source rows that lie above the page, whose top the printer could not be told.
Outcome WriteWithoutRowsAbovePage(RECTL source, RECTL dest, const ImageWriter& write)
{
    const int64_t rows = dest.top < 0 && !IsEmpty(dest) ? -int64_t(dest.top) * Height(source) / Height(dest) : 0;
    if (rows > 0) {
        if (rows >= Height(source)) return Outcome::Done;
        dest.top += LONG(Height(dest) * rows / Height(source));
        source.top += LONG(rows);
    }
    return write(source, dest);
}

/// Sends a stretched blit as one image. Refuses a mask, and a complex clip that has no outline.
Outcome StretchAtOnce(PDEV& pdev, const StretchBltCall& call, const ImageWriter& write)
{
    if (call.mask) return Outcome::Refused;
    if (ComplexityOf(call.clip) == DC_COMPLEX) {
        if (!SendClipPath(pdev, *call.clip)) return Outcome::Refused;
        return WriteWithoutRowsAbovePage(call.sourceRect, call.targetRect, write);
    }
    const RECTL part = IntersectClipBounds(call.clip, call.targetRect);
    if (IsEmpty(part) && part != call.targetRect) return Outcome::Done;
    SendPageClip(pdev);
    return write(SourceOfPart(call, part), part);
}

Outcome StretchPerClipRectangle(PDEV& pdev, const StretchBltCall& call, const ImageWriter& write)
{
    return WritePerClipRectangle(pdev, call.clip, call.targetRect,
                                 [&](const RECTL& part) { return write(SourceOfPart(call, part), part); });
}

Outcome StretchAnyWay(PDEV& pdev, const StretchBltCall& call, const ImageWriter& write)
{
    const Outcome outcome = StretchAtOnce(pdev, call, write);
    return outcome == Outcome::Refused ? StretchPerClipRectangle(pdev, call, write) : outcome;
}

/// Sets the transfer modes for each image anew, because the engine may draw through our hooks in between.
ImageWriter PlainWriter(PDEV& pdev, const StretchBltCall& call)
{
    return [&](const RECTL& source, const RECTL& dest) {
        SetTransferModes(pdev, IsTransparent(call.rop));
        return OutputSourceBitmap(pdev, {*call.source, call.translate, source}, dest, Foreground(call.rop));
    };
}

bool LeavesStretchToEngine(const PDEV& pdev, const StretchBltCall& call)
{
    const bool reduces = AreaOf(SizeOf(call.sourceRect)) > AreaOf(SizeOf(call.targetRect));
    return Has(pdev.deviceOptions, DeviceOptions::EngineStretches) ||
           (reduces && Has(pdev.deviceOptions, DeviceOptions::EngineReduces));
}

/// An operation of all three operands needs the brush in the printer, so the brush must be one that it can repeat.
bool SelectBrushForImage(PDEV& pdev, BRUSHOBJ* brush, ROP4 rop)
{
    const XL_BRUSH* pattern = UsableXlBrush(brush);
    if (!brush || (pattern && !IsDevicePattern(pdev, *pattern))) return false;
    return SetBrushFromBrushObj(pdev, *brush, IsTransparent(rop));
}

} // namespace

bool IsBrushAvailable(const BitBltCall& call)
{
    if (!RopUsesPattern(Foreground(call.rop))) return true;
    return call.brush && (IsSolid(*call.brush) || RealizationOf<XL_BRUSH>(call.brush));
}

Outcome VectorBitBlt(PDEV& pdev, const BitBltCall& call)
{
    const Rop3 rop = Foreground(call.rop);
    if (rop == kRopDest) return Outcome::Done;
    // The printer's transparency goes by colour and cannot stand in for a mask.
    if (call.mask && IsTransparent(call.rop)) return Outcome::Refused;

    if (!RopUsesSource(rop)) {
        BRUSHOBJ unused = SolidBrush(rop == kRopWhite ? kWhite : kBlack);
        return FillRectClipped(pdev, call.clip, call.targetRect, RopUsesPattern(rop) ? *call.brush : unused, call.rop);
    }

    const bool inTwoPasses = RopUsesPattern(rop) && !RopUsesDest(rop);
    if (RopUsesPattern(rop) && !inTwoPasses && !SelectBrushForImage(pdev, call.brush, call.rop))
        return Outcome::Refused;
    SetTransferModes(pdev, IsTransparent(call.rop));
    const Outcome image = OutputUnstretchedSource(pdev, call, inTwoPasses ? kRopSource : rop);
    if (!inTwoPasses || image != Outcome::Done) return image;
    return FillRectClipped(pdev, call.clip, call.targetRect, *call.brush, Unmasked(SourceRopToDestRop(rop)));
}

Outcome VectorCopyBits(PDEV& pdev, const BitBltCall& call)
{
    SetTransferModes(pdev, false);
    return OutputUnstretchedSource(pdev, call, kRopSource);
}

Outcome VectorStretchBlt(PDEV& pdev, const StretchBltCall& call)
{
    if (LeavesStretchToEngine(pdev, call) && EngineStretchBlt(call)) return Outcome::Done;

    const ImageWriter write = PlainWriter(pdev, call);
    if (const Outcome outcome = StretchAtOnce(pdev, call, write); outcome != Outcome::Refused) return outcome;
    return EngineStretchBlt(call) ? Outcome::Done : StretchPerClipRectangle(pdev, call, write);
}

Outcome VectorStretchBltRop(PDEV& pdev, StretchBltCall call)
{
    if (RopUsesPattern(Foreground(call.rop)) &&
        !(call.brush && SetBrushFromBrushObj(pdev, *call.brush, IsTransparent(call.rop))))
        return Outcome::Refused;
    call.targetRect = Ordered(call.targetRect);
    return StretchAnyWay(pdev, call, PlainWriter(pdev, call));
}

Outcome VectorTransparentBlt(PDEV& pdev, const StretchBltCall& call, ULONG transparentColor)
{
    SetTransferModes(pdev, false);
    SetNullBrush(pdev);
    SetNullPen(pdev);

    // The mask whitens the page under the visible pixels; the image, white in the others, then darkens it.
    return StretchAnyWay(pdev, call, [&](const RECTL& source, const RECTL& dest) {
        const auto pass = [&](TRANSPARENCY_KEY::Pass kind, Rop3 rop) {
            const TRANSPARENCY_KEY key = {kind, transparentColor};
            return OutputSourceBitmap(pdev, {*call.source, call.translate, source, key}, dest, rop);
        };
        pass(TRANSPARENCY_KEY::Pass::Mask, kRopSourceOr);
        return pass(TRANSPARENCY_KEY::Pass::Image, kRopSourceAnd);
    });
}

} // namespace kt::render
