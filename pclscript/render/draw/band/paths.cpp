#include "pclscript/render/draw/band/band_drawing.h"

#include "pclscript/render/draw/band/pattern_tile.h"
#include "pclscript/render/draw/band/shape_mask.h"
#include "pclscript/render/draw/pen.h"
#include "pclscript/render/draw/pixels.h"
#include "pclscript/render/draw/rects.h"

namespace kt::render {
namespace {

/// A line of one pixel all but vanishes on paper, so each of its pixels is printed as these four.
constexpr POINTL kHairlineDots[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};

/// The pixels of the band that the path can touch, with one to spare on each side.
RECTL GetPathPixelBounds(const PathCall& call)
{
    RECTFX bounds{};
    PATHOBJ_vGetBounds(call.path, &bounds);
    return VisiblePart(*call.target, call.clip,
                       {FixToPixel(bounds.xLeft) - 1, FixToPixel(bounds.yTop) - 1, FixToPixel(bounds.xRight) + 2,
                        FixToPixel(bounds.yBottom) + 2});
}

/// The same path, to be drawn in white on a canvas.
PathCall OnCanvas(PathCall call, const EngineBitmap& canvas, BRUSHOBJ& white)
{
    call.target = canvas.get();
    call.strokeBrush = call.fillBrush = &white;
    call.mix = kMixCopy;
    return call;
}

/// A colour band becomes dots, and where the dots of a masking pen fall on those of the page, both ink. For each of
/// red, green and blue that is the darker of the two. The engine's bitwise AND of the two numbers is not: under a
/// light grey it turns every dark grey black, and leaves four tones of all the others.
bool IsInkOnInk(const SURFOBJ& target, const BRUSHOBJ* brush, MIX mix)
{
    return target.iBitmapFormat == BMF_24BPP && HasPixels(target) && brush && IsSolid(*brush) &&
           MixToRop3(mix) == kRopPatternAnd;
}

bool IsInkOnInk(const PathCall& call, const BRUSHOBJ* brush)
{
    return IsInkOnInk(*call.target, brush, call.mix);
}

bool StrokeHairline(const PathCall& call)
{
    RECTL area = GetPathPixelBounds(call);
    if (IsEmpty(area)) return true;
    area = Intersection({area.left, area.top, area.right + 1, area.bottom + 1}, BoundsOf(*call.target));

    ShapeMask mask(area);
    const EngineBitmap canvas = CreateCanvas(area);
    BRUSHOBJ white = SolidBrush(kWhite);
    if (!mask || !canvas || !EngineStrokePath(OnCanvas(call, canvas, white))) return false;

    for (POINTL dot : kHairlineDots)
        mask.Add(canvas.get(), dot);
    if (IsInkOnInk(call, call.strokeBrush)) return mask.Darken(call.target, call.clip, call.strokeBrush->iSolidColor);
    return mask.Paint(call.target, call.clip, call.strokeBrush, call.brushOrigin, MixToRop3(call.mix));
}

/// The shape that `draw` makes of the call within `area`, in `color` ink on ink.
template <class Draw>
bool DrawInkOnInk(const PathCall& call, const RECTL& area, ULONG color, Draw draw)
{
    if (IsEmpty(area)) return true;
    ShapeMask mask(area);
    const EngineBitmap canvas = CreateCanvas(area);
    BRUSHOBJ white = SolidBrush(kWhite);
    if (!mask || !canvas || !draw(OnCanvas(call, canvas, white))) return false;

    mask.Add(canvas.get(), {});
    return mask.Darken(call.target, call.clip, color);
}

bool FillInkOnInk(const PathCall& call)
{
    return DrawInkOnInk(call, GetPathPixelBounds(call), call.fillBrush->iSolidColor, EngineFillPath);
}

/// A wide pen and its joins reach beyond the path by more than its bounds tell, so the whole band is looked at.
bool StrokeInkOnInk(const PathCall& call)
{
    const RECTL area = VisiblePart(*call.target, call.clip, BoundsOf(*call.target));
    return DrawInkOnInk(call, area, call.strokeBrush->iSolidColor, EngineStrokePath);
}

bool FillWithMagnifiedPattern(const PDEV& pdev, const PathCall& call, const RASTER_BRUSH& brush)
{
    const RECTL area = GetPathPixelBounds(call);
    if (IsEmpty(area)) return true;

    const EngineBitmap tile = CreateScaledPatternTile(pdev, brush, call.fillBrush, call.target->iBitmapFormat);
    if (!tile) return false;
    const EngineBitmap inside = CreateCanvas(area);
    BRUSHOBJ white = SolidBrush(kWhite);
    if (!inside || !EngineFillPath(OnCanvas(call, inside, white))) return false;

    return TilePatternBlt({.target = call.target,
                           .source = tile.get(),
                           .mask = inside.get(),
                           .clip = call.clip,
                           .targetRect = area,
                           .maskPoint = Corner(area),
                           .rop = Masked(PatternRopToSourceRop(MixToRop3(call.mix)))},
                          pdev.bands.origin, MaskMode::Target);
}

/// A line of one pixel all but vanishes on paper, so it is drawn with its neighbours.
bool DrawThickLine(const LineCall& call)
{
    if (!EngineLineTo(call)) return false;

    // An upright or level line needs one neighbour, a slanting one three. None of them leaves the band.
    const SIZEL band = call.target->sizlBitmap;
    const bool level = call.from.y == call.to.y;
    const bool upright = !level && call.from.x == call.to.x;
    if ((level && call.from.y + 1 >= band.cy) || (upright && call.from.x + 1 >= band.cx)) return true;

    const auto moved = [&](POINTL point, POINTL by) {
        return POINTL{point.x + by.x < band.cx ? point.x + by.x : point.x,
                      point.y + by.y < band.cy ? point.y + by.y : point.y};
    };
    RECTL bounds = call.clip ? call.clip->rclBounds : call.bounds ? *call.bounds : BoundsOf(*call.target);
    if (!level && bounds.right < band.cx) ++bounds.right;
    if (!upright && bounds.bottom < band.cy) ++bounds.bottom;

    for (POINTL dot : std::span(kHairlineDots).subspan(1)) {
        if ((level && dot.x != 0) || (upright && dot.y != 0)) continue;
        EngineLineTo(
            {call.target, call.clip, call.brush, moved(call.from, dot), moved(call.to, dot), &bounds, call.mix});
    }
    return true;
}

} // namespace

bool RasterStrokePath(const PDEV& pdev, PathCall call)
{
    if (const auto* brush = RealizationOf<RASTER_BRUSH>(call.strokeBrush))
        call.brushOrigin = PageAlignedOrigin(pdev, *brush);

    const bool hairline = call.line && !call.line->pstyle && GetLinePenWidth(call.transform, *call.line) == 1;
    if (hairline) return StrokeHairline(call);
    return IsInkOnInk(call, call.strokeBrush) ? StrokeInkOnInk(call) : EngineStrokePath(call);
}

bool RasterFillPath(const PDEV& pdev, PathCall call)
{
    if (IsInkOnInk(call, call.fillBrush)) return FillInkOnInk(call);
    const bool engineFills = Has(pdev.hookControl, HookControl::EngineFills);
    const auto* brush = engineFills ? nullptr : RealizationOf<RASTER_BRUSH>(call.fillBrush);
    if (!brush) return EngineFillPath(call);

    if (brush->kind != RASTER_BRUSH::Kind::Pattern) {
        call.brushOrigin = PageAlignedOrigin(pdev, *brush);
        return EngineFillPath(call);
    }
    // Our one mask is the shape, so a brush with a mask of its own has to come back as a blit.
    if (IsTransparent(MixToRop4Pattern(call.mix))) return false;
    return FillWithMagnifiedPattern(pdev, call, *brush) || EngineFillPath(call);
}

bool RasterStrokeAndFillPath(const PathCall& call)
{
    // The engine, too, fills first and then strokes, and where the two meet both apply.
    if (IsInkOnInk(call, call.fillBrush) && IsInkOnInk(call, call.strokeBrush))
        return FillInkOnInk(call) && StrokeInkOnInk(call);
    return EngineStrokeAndFillPath(call);
}

bool RasterLineTo(const LineCall& call)
{
    if (!IsInkOnInk(*call.target, call.brush, call.mix)) return DrawThickLine(call);

    // On a canvas as large as the band, the line gets the same neighbours as on the band.
    const RECTL area = VisiblePart(*call.target, call.clip, BoundsOf(*call.target));
    if (IsEmpty(area)) return true;
    ShapeMask mask(area);
    const EngineBitmap canvas = CreateCanvas(BoundsOf(*call.target));
    BRUSHOBJ white = SolidBrush(kWhite);
    if (!mask || !canvas ||
        !DrawThickLine({canvas.get(), call.clip, &white, call.from, call.to, call.bounds, kMixCopy}))
        return false;

    mask.Add(canvas.get(), {});
    return mask.Darken(call.target, call.clip, call.brush->iSolidColor);
}

} // namespace kt::render
