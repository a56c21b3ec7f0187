/*
 * Fills rectangles with a brush, within the clip. FillRectClipped cuts the rectangle to the clip's
 * bounds and, where DrawClipped goes part by part, to each part as well, then hands it to
 * FillRectWithBrush. That lets the printer fill with its current brush, or, for a pattern that is
 * not a device pattern, builds a tiled bitmap in memory and sends it as a source image. Either way
 * the pen is set to null, so that no outline is added.
 */
#include "pclscript/render/xl/rect_fills.h"

#include "pclscript/render/draw/rects.h"
#include "pclscript/render/xl/clip.h"
#include "pclscript/render/xl/graphics_state.h"
#include "pclscript/render/xl/source_image.h"
#include "pclscript/render/xl/xl_brush.h"

namespace kt::render {
namespace {

/// Paints the rectangle with the current brush. One without width or height is given a pixel of it.
bool OutputRectangle(PDEV& pdev, RECTL rect)
{
    // Done before the edges are clamped: a rectangle from x = 10 to 10 becomes 10 to 11.
    if (Width(rect) == 0) ++rect.right;
    if (Height(rect) == 0) ++rect.bottom;
    // The box has only unsigned 16-bit numbers; a left edge of -20 would otherwise come out as
    // 65516.
    for (LONG* edge : {&rect.left, &rect.top, &rect.right, &rect.bottom})
        *edge = std::clamp<LONG>(*edge, 0, UINT16_MAX);
    // Beyond a corner of that range, clamping leaves neither width nor height. Nothing is sent
    // then, and the result tells only whether the job still runs.
    if (Width(rect) == 0 && Height(rect) == 0) return !IsAborted(pdev);

    XlCommands commands;
    if (IsColorOutput(pdev))
        commands.Do(Operator::NewPath)
            .UInt16Box(Attribute::BoundingBox, rect)
            .Do(Operator::RectanglePath)
            .Do(Operator::PaintPath);
    else
        commands.UInt16Box(Attribute::BoundingBox, rect).Do(Operator::Rectangle);
    return commands.WriteTo(pdev);
}

/// Covers the bitmap, whose corner lies at `corner` of the page, with the brush as it repeats from the page's origin.
void TilePatternIntoBitmap(const SURFOBJ& pattern, LONG factor, const SURFOBJ& bitmap, POINTL corner)
{
    const ULONG format = pattern.iBitmapFormat;
    const SIZEL period = {pattern.sizlBitmap.cx * factor, pattern.sizlBitmap.cy * factor};
    for (LONG y = 0; y < bitmap.sizlBitmap.cy; ++y) {
        // Rows repeat after one period, so later ones are copied whole: with a period of 32, row
        // 40 is row 8 again. As lDelta is the number of bytes to copy, the bitmap has to be stored
        // top down.
        if (y >= period.cy) {
            std::copy_n(RowOf(bitmap, y - period.cy), bitmap.lDelta, RowOf(bitmap, y));
            continue;
        }
        // The phase is taken from the page and not from the rectangle, so neighbouring rectangles
        // join without a seam.
        const uint8_t* row = RowOf(pattern, Modulo(corner.y + y, period.cy) / factor);
        // With 8 pattern pixels and a factor of 4 the period is 32. For a corner at 30, column 5
        // lies at 35, which is 3 within the period and shows pattern pixel 0.
        for (LONG x = 0; x < bitmap.sizlBitmap.cx; ++x)
            WritePixel(RowOf(bitmap, y), format, x, ReadPixel(row, format, Modulo(corner.x + x, period.cx) / factor));
    }
}

/// For a pattern that the printer cannot repeat: we do, and send the result.
Outcome FillWithPatternImage(PDEV& pdev, const RECTL& rect, const XL_BRUSH& brush, ROP4 rop)
{
    const SIZEL size = SizeOf(rect);
    if (IsEmpty(rect)) return Outcome::Done;
    if (!CanPlaceImage(size, rect)) return Outcome::Refused;
    // Multiplied in 64 bits, as the size of a large rectangle may not fit in 32. The comparison
    // below matters where size_t is narrower than that.
    const int64_t bytes = int64_t(RowStride(size.cx, BitsPerPixel(brush.format))) * size.cy;
    const auto rows = bytes <= PTRDIFF_MAX ? AllocateGlobal<uint8_t>(size_t(bytes)) : nullptr;
    if (!rows) return Outcome::Refused;

    constexpr LONG kMagnification = 4;
    const SURFOBJ bitmap = DescribeBitmap(rows.get(), size, brush.format);
    TilePatternIntoBitmap(brush.Bitmap(), WantsFinePatterns(pdev) ? 1 : kMagnification, bitmap, Corner(rect));

    // The pattern arrives as source pixels, so neither brush nor pen may take part.
    SetNullBrush(pdev);
    SetNullPen(pdev);
    SetTransferModes(pdev, IsTransparent(rop));
    XLATEOBJ colors = DescribeColorTable(brush.Palette());
    // The pattern now takes the place of the source, so the raster operation is converted to
    // match. `rows` and `colors` belong to this function, so the bitmap has to be used up before
    // it returns.
    return OutputSourceBitmap(pdev, {bitmap, brush.paletteCount ? &colors : nullptr, BoundsOf(bitmap)}, rect,
                              PatternRopToSourceRop(Foreground(rop)));
}

} // namespace

Outcome FillRectWithBrush(PDEV& pdev, const RECTL& rect, BRUSHOBJ& brush, ROP4 rop)
{
    const XL_BRUSH* pattern = UsableXlBrush(&brush);
    // Branches off before any state is set, because FillWithPatternImage needs a null brush and
    // sets its own modes.
    if (pattern && !IsDevicePattern(pdev, *pattern)) return FillWithPatternImage(pdev, Ordered(rect), *pattern, rop);

    if (!SetBrushFromBrushObj(pdev, brush, IsTransparent(rop))) return Outcome::Refused;
    SetNullPen(pdev);
    SetRop(pdev, Foreground(rop));
    SetTransferModes(pdev, IsTransparent(rop));
    return DoneOrFailed(OutputRectangle(pdev, rect));
}

Outcome FillRectClipped(PDEV& pdev, CLIPOBJ* clip, const RECTL& rect, BRUSHOBJ& brush, ROP4 rop)
{
    const RECTL bounded = IntersectClipBounds(clip, rect);
    // Has to be caught here, since OutputRectangle would widen an empty rectangle to a pixel.
    if (IsEmpty(bounded)) return Outcome::Done;

    // Cutting the rectangle has done all that a rectangular clip would.
    return DrawClipped(pdev, ComplexityOf(clip) == DC_COMPLEX ? clip : nullptr, [&](const RECTL* part) {
        const RECTL visible = part ? Intersection(bounded, *part) : bounded;
        // A part that misses the rectangle counts as done, because DrawClipped stops at the first
        // one that is not.
        return IsEmpty(visible) ? Outcome::Done : FillRectWithBrush(pdev, visible, brush, rop);
    });
}

} // namespace kt::render
