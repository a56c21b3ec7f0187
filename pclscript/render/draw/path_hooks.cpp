// The hooks that draw paths and lines. A pen of the printer has one colour and a short list of dashes; when a hook
// answers FALSE for more than that, the engine breaks the call down into fills and blits.
#include "pclscript/job/recording/recorders.h"
#include "pclscript/render/draw/band/band_drawing.h"
#include "pclscript/render/draw/brushes.h"
#include "pclscript/render/draw/pen.h"
#include "pclscript/render/hook_guard.h"
#include "pclscript/render/xl/vector_drawing.h"

using namespace kt;
using namespace kt::render;

namespace {

/// Runs `draw(pdev, road)` unless the surface is foreign or the job aborted. Unlike the blits, a path is not broken
/// off by a cancellation, and a foreign surface sets no error.
template <class Draw>
BOOL RunPathHook(SURFOBJ* target, Draw&& draw)
{
    PDEV* pdev = PdevOf(target);
    if (!pdev || IsAborted(*pdev)) return FALSE;
    SetAbortCheckSurface(*pdev, nullptr);
    const Road road = RoadOf(*pdev);
    if (road == Road::Count) return TRUE;
    return RunHook(pdev, [&](PDEV&) -> BOOL { return draw(*pdev, road); });
}

bool DrawsNothing(MIX mix)
{
    return MixToRop3(mix) == kRopDest;
}

bool IsSolidBrush(const BRUSHOBJ* brush)
{
    return brush && IsSolid(*brush);
}

bool FitsPrinterPen(const LINEATTRS* line)
{
    constexpr ULONG kMaxDashes = 8;
    return line && (!line->pstyle || line->cstyle <= kMaxDashes);
}

} // namespace

BOOL APIENTRY DrvStrokePath(SURFOBJ* target, PATHOBJ* path, CLIPOBJ* clip, XFORMOBJ* transform, BRUSHOBJ* brush,
                            POINTL* brushOrigin, LINEATTRS* line, MIX mix)
{
    const PathCall call{target, path, clip, transform, brush, line, nullptr, PointOrZero(brushOrigin), mix};
    return RunPathHook(target, [&](PDEV& pdev, Road road) -> BOOL {
        if (!IsDrawingWanted(pdev)) return TRUE;
        if (!IsUniformTransform(transform, line) && EngineStrokePath(call)) return TRUE;
        if (road == Road::Raster) return RasterStrokePath(pdev, call);

        if (!IsSolidBrush(brush)) return FALSE;
        if (DrawsNothing(mix)) return TRUE;
        if (!FitsPrinterPen(line)) return FALSE;
        return road == Road::Record ? RecordStrokePath(pdev, call) : Raw(VectorStrokePath(pdev, call));
    });
}

BOOL APIENTRY DrvFillPath(SURFOBJ* target, PATHOBJ* path, CLIPOBJ* clip, BRUSHOBJ* brush, POINTL* brushOrigin, MIX mix,
                          FLONG options)
{
    const PathCall call{.target = target,
                        .path = path,
                        .clip = clip,
                        .fillBrush = brush,
                        .brushOrigin = PointOrZero(brushOrigin),
                        .mix = mix,
                        .fillOptions = options};
    return RunPathHook(target, [&](PDEV& pdev, Road road) -> BOOL {
        if (road == Road::Raster) return RasterFillPath(pdev, call);

        if (!IsDrawingWanted(pdev)) return TRUE;
        if (!IsSolidBrush(brush)) return FALSE;
        if (DrawsNothing(mix)) return TRUE;
        return road == Road::Record ? RecordFillPath(pdev, call) : Raw(VectorFillPath(pdev, call));
    });
}

BOOL APIENTRY DrvStrokeAndFillPath(SURFOBJ* target, PATHOBJ* path, CLIPOBJ* clip, XFORMOBJ* transform,
                                   BRUSHOBJ* strokeBrush, LINEATTRS* line, BRUSHOBJ* fillBrush, POINTL* brushOrigin,
                                   MIX mix, FLONG options)
{
    if (!strokeBrush || !fillBrush) return FALSE;
    const PathCall call{target, path,   clip, transform, strokeBrush, line, fillBrush, PointOrZero(brushOrigin),
                        mix,    options};
    return RunPathHook(target, [&](PDEV& pdev, Road road) -> BOOL {
        if (road == Road::Raster) return RasterStrokeAndFillPath(call);

        if (!IsDrawingWanted(pdev) || DrawsNothing(mix)) return TRUE;
        if (!IsSolid(*strokeBrush) || !FitsPrinterPen(line)) return FALSE;
        if (!IsUniformTransform(transform, line) && EngineStrokeAndFillPath(call)) return TRUE;
        if (road == Road::Record) return RecordStrokeAndFillPath(pdev, call);

        // A wide pen overlaps the filling, and only the engine keeps a mix from being applied there twice.
        if (GetLinePenWidth(transform, *line) > 1 && EngineStrokeAndFillPath(call)) return TRUE;
        return Raw(VectorStrokeAndFillPath(pdev, call));
    });
}

BOOL APIENTRY DrvLineTo(SURFOBJ* target, CLIPOBJ* clip, BRUSHOBJ* brush, LONG x1, LONG y1, LONG x2, LONG y2,
                        RECTL* bounds, MIX mix)
{
    if (!brush) return FALSE;
    const LineCall call{target, clip, brush, {x1, y1}, {x2, y2}, bounds, mix};
    return RunPathHook(target, [&](PDEV& pdev, Road road) -> BOOL {
        if (road == Road::Raster) return RasterLineTo(call);

        if (!IsDrawingWanted(pdev) || DrawsNothing(mix)) return TRUE;
        if (road == Road::Record) return RecordLineTo(pdev, call);
        return IsSolid(*brush) ? Raw(VectorLineTo(pdev, call)) : FALSE;
    });
}
