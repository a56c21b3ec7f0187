// The services that draw paths. GDI finds the pixels, in a mask through which the brush is then painted.
#include "host/engine/brush.h"
#include "host/engine/clip.h"
#include "host/engine/device.h"
#include "host/engine/painting.h"
#include "host/engine/path.h"

using namespace kt;
using namespace kt;
using namespace kt::host;

namespace {

/// The length in pixels of one step of a cosmetic line's style.
float StyleStep(const SURFOBJ& target)
{
    const auto* device = reinterpret_cast<const Device*>(target.hdev);
    if (!device || device->Capabilities().xStyleStep <= 0) return 1;
    return float(device->Capabilities().denStyleStep) / device->Capabilities().xStyleStep;
}

OwnedPen WhitePen(const Nib& nib)
{
    constexpr size_t kMostDashes = 16;
    std::vector<DWORD> dashes;
    for (const float dash : std::span(nib.dashes).first(std::min(nib.dashes.size(), kMostDashes)))
        dashes.push_back(std::max(ToPixel(dash), 1L));

    if (dashes.empty() && ToPixel(nib.width) <= 1) return OwnedPen(CreatePen(PS_SOLID, 0, kWhite));
    DWORD style = PS_GEOMETRIC | (dashes.empty() ? PS_SOLID : PS_USERSTYLE);
    style |= nib.join == JOIN_MITER ? PS_JOIN_MITER : nib.join == JOIN_BEVEL ? PS_JOIN_BEVEL : PS_JOIN_ROUND;
    style |= nib.endCap == ENDCAP_BUTT     ? PS_ENDCAP_FLAT
             : nib.endCap == ENDCAP_SQUARE ? PS_ENDCAP_SQUARE
                                           : PS_ENDCAP_ROUND;
    const LOGBRUSH white = {BS_SOLID, kWhite};
    return OwnedPen(ExtCreatePen(style, std::max(ToPixel(nib.width), 1L), &white, dashes.size(),
                                 dashes.empty() ? nullptr : dashes.data()));
}

/// The time that GDI takes for a wide line grows with the square of its points. So a long one is drawn in pieces that
/// overlap by a segment, wherever the pen leaves no trace of their ends.
void StrokeFigure(HDC dc, std::vector<POINT> points, bool closed, const Nib& nib)
{
    constexpr size_t kPiece = 24, kOverlap = 2;
    const bool endsHide = nib.endCap == ENDCAP_BUTT || (nib.endCap == ENDCAP_ROUND && nib.join == JOIN_ROUND);
    if (points.size() <= kPiece || !nib.dashes.empty() || !endsHide) {
        (closed ? Polygon : Polyline)(dc, points.data(), points.size());
        return;
    }
    if (closed) points.insert(points.end(), {points[0], points[1]});
    for (size_t first = 0; first + kOverlap < points.size(); first += kPiece - kOverlap)
        Polyline(dc, &points[first], std::min(kPiece, points.size() - first));
}

void StrokeFigures(HDC dc, const Outline& lines, const Nib& nib)
{
    std::vector<POINT> figure;
    for (size_t index = 0; index < lines.points.size(); ++index) {
        figure.push_back({lines.points[index].x, lines.points[index].y});
        if (index + 1 == lines.points.size() || lines.types[index + 1] == PT_MOVETO)
            StrokeFigure(dc, std::exchange(figure, {}), lines.types[index] == (PT_LINETO | PT_CLOSEFIGURE), nib);
    }
}

/// `draw(dc, lines)` strokes or fills the path in white. Its ink lies within `reach` of the path.
template <class Draw>
bool PaintPath(SURFOBJ& target, const Path& path, LONG reach, CLIPOBJ* clip, BRUSHOBJ* brush, POINTL* brushOrigin,
               MIX mix, Draw draw)
{
    const RECTL area = VisibleBounds(clip, Intersection(Inflated(path.Bounds(), reach), BoundsOf(target)));
    if (IsEmpty(area) || path.cCurves == 0) return true;
    GdiBitmap mask(area, BMF_1BPP);
    return draw(mask.Dc(), path.Flattened(mask.Dc())) &&
           PaintThroughMask(target, clip, {&mask.Pixels(), Corner(area)}, brush, brushOrigin, mix);
}

} // namespace

BOOL APIENTRY EngFillPath(SURFOBJ* target, PATHOBJ* path, CLIPOBJ* clip, BRUSHOBJ* brush, POINTL* brushOrigin, MIX mix,
                          FLONG options)
{
    return PaintPath(*target, Path::From(path), 0, clip, brush, brushOrigin, mix, [=](HDC dc, const Outline& lines) {
        lines.SelectInto(dc);
        SetPolyFillMode(dc, options & FP_WINDINGMODE ? WINDING : ALTERNATE);
        return FillPath(dc);
    });
}

BOOL APIENTRY EngStrokePath(SURFOBJ* target, PATHOBJ* path, CLIPOBJ* clip, XFORMOBJ* xform, BRUSHOBJ* brush,
                            POINTL* brushOrigin, LINEATTRS* line, MIX mix)
{
    const Nib nib = line ? NibInPixels(*line, xform, StyleStep(*target)) : Nib();
    return PaintPath(*target, Path::From(path), nib.Reach(), clip, brush, brushOrigin, mix,
                     [&](HDC dc, const Outline& lines) {
                         const OwnedPen pen = WhitePen(nib);
                         const SelectedObject selected(dc, pen.get()), hollow(dc, GetStockObject(NULL_BRUSH));
                         SetMiterLimit(dc, nib.miterLimit, nullptr);
                         SetBkMode(dc, TRANSPARENT);
                         StrokeFigures(dc, lines, nib);
                         return pen != nullptr;
                     });
}

BOOL APIENTRY EngLineTo(SURFOBJ* target, CLIPOBJ* clip, BRUSHOBJ* brush, LONG x1, LONG y1, LONG x2, LONG y2, RECTL*,
                        MIX mix)
{
    Path line({{{x1, y1}, {x2, y2}}, {PT_MOVETO, PT_LINETO}});
    return EngStrokePath(target, &line, clip, nullptr, brush, nullptr, nullptr, mix);
}

BOOL APIENTRY EngStrokeAndFillPath(SURFOBJ* target, PATHOBJ* path, CLIPOBJ* clip, XFORMOBJ* xform, BRUSHOBJ* pen,
                                   LINEATTRS* line, BRUSHOBJ* brush, POINTL* brushOrigin, MIX mix, FLONG options)
{
    // The driver is offered each half. It may move the brush origin, so each gets its own.
    const DrawingFunctions& draw = Surface::From(*target).draw;
    const auto fill = [&](auto* function) {
        POINTL origin = PointOrZero(brushOrigin);
        return function(target, path, clip, brush, &origin, mix, options);
    };
    const auto stroke = [&](auto* function) {
        POINTL origin = PointOrZero(brushOrigin);
        return function(target, path, clip, xform, pen, &origin, line, MixOf(LOBYTE(mix), false));
    };
    return OfferThenDo(fill, draw.fillPath, EngFillPath) && OfferThenDo(stroke, draw.strokePath, EngStrokePath);
}
