#include "host/engine/path.h"

#include <bit>

namespace kt::host {
namespace {

/// Points of a path have four bits of fraction.
constexpr LONG kFixedOne = 16;

FLOATL ToFloatl(double value)
{
    return std::bit_cast<FLOATL>(float(value));
}

} // namespace

Outline Outline::Of(HDC dc)
{
    const int count = std::max(GetPath(dc, nullptr, nullptr, 0), 0);
    Outline outline = {std::vector<POINTL>(count), std::vector<BYTE>(count)};
    if (count) GetPath(dc, reinterpret_cast<POINT*>(outline.points.data()), outline.types.data(), count);
    return outline;
}

void Outline::SelectInto(HDC dc) const
{
    BeginPath(dc);
    PolyDraw(dc, reinterpret_cast<const POINT*>(points.data()), types.data(), types.size());
    EndPath(dc);
}

void Outline::Add(BYTE type, POINTL point)
{
    points.push_back(point);
    types.push_back(type);
}

void Outline::AddPolygon(std::span<const POINTL> corners)
{
    for (const POINTL& corner : corners)
        Add(&corner == corners.data() ? PT_MOVETO : PT_LINETO, corner);
    CloseFigure();
}

void Outline::AddRectangle(const RECTL& r)
{
    const POINTL corners[] = {{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}};
    AddPolygon(corners);
}

Path::Path(const Outline& outline, POINTL offset) : PATHOBJ{}, outline_(outline)
{
    for (POINTL& point : outline_.points) {
        point = point + offset;
        fixedPoints_.push_back({point.x * kFixedOne, point.y * kFixedOne});
    }

    // A record holds lines or curves, never both. The first of a figure has its starting point as well.
    bool hasSegments = false;
    for (size_t index = 0; index < fixedPoints_.size(); ++index) {
        const BYTE type = outline_.types[index] & ~PT_CLOSEFIGURE;
        const FLONG curves = type == PT_BEZIERTO ? PD_BEZIERS : 0;
        if (type == PT_MOVETO || records.empty()) {
            if (!records.empty()) records.back().flags |= PD_ENDSUBPATH;
            records.push_back({PD_BEGINSUBPATH | PD_RESETSTYLE, 1, &fixedPoints_[index]});
            hasSegments = false;
            continue;
        }
        if (hasSegments && (records.back().flags & PD_BEZIERS) != curves)
            records.push_back({0, 0, &fixedPoints_[index]});
        hasSegments = true;
        records.back().flags |= curves | (outline_.types[index] & PT_CLOSEFIGURE ? PD_CLOSEFIGURE : 0);
        ++records.back().count;
        if (curves) fl |= PO_BEZIERS;
    }
    if (!records.empty()) records.back().flags |= PD_ENDSUBPATH;

    for (const PATHDATA& record : records) {
        const ULONG points = record.count - (record.flags & PD_BEGINSUBPATH ? 1 : 0);
        cCurves += (record.flags & PD_BEZIERS ? points / kPointsPerCurve : points) + (record.flags & PD_CLOSEFIGURE ? 1 : 0);
    }
}

RECTL Path::Bounds() const
{
    const RECTL box = BoxAround(outline_.points);
    return {box.left, box.top, box.right + 1, box.bottom + 1};
}

Outline Path::Flattened(HDC dc) const
{
    if (!(fl & PO_BEZIERS)) return outline_;

    // How GDI rounds a curve depends on where it lies. Flattened in one place, it is the same in every band.
    const SavedDc saved(dc);
    const RECTL bounds = Bounds();
    SetViewportOrgEx(dc, -bounds.left, -bounds.top, nullptr);
    outline_.SelectInto(dc);
    FlattenPath(dc);
    return Outline::Of(dc);
}

LONG Nib::Reach() const
{
    // A square end reaches further than half the width, and a mitre much further. The driver widens thin lines.
    constexpr LONG kSlack = 3;
    return ToPixel(width / 2 * std::max(join == JOIN_MITER ? miterLimit : 0, 1.5f)) + kSlack;
}

LineAttributes::LineAttributes(const Nib& nib)
    : LINEATTRS{.iJoin = nib.join, .iEndCap = nib.endCap, .eMiterLimit = ToFloatl(nib.miterLimit)}
{
    const bool geometric = nib.width > 0;
    const auto length = [=](float value) {
        return geometric ? FLOAT_LONG{.e = ToFloatl(value)} : FLOAT_LONG{.l = LONG(value)};
    };
    for (const float dash : nib.dashes)
        style_.push_back(length(dash));
    fl = (geometric ? LA_GEOMETRIC : 0) | (style_.empty() ? 0 : LA_STYLED);
    elWidth = length(geometric ? nib.width : 1);
    cstyle = style_.size();
    pstyle = style_.empty() ? nullptr : style_.data();
}

Nib NibInPixels(const LINEATTRS& line, const XFORMOBJ* xform, float styleStep)
{
    const bool geometric = line.fl & LA_GEOMETRIC;
    const float scale = xform ? float(static_cast<const Xform*>(xform)->transform.xAxis.Length()) : 1;
    const auto pixels = [=](FLOAT_LONG length) {
        return geometric ? std::bit_cast<float>(length.e) * scale : length.l * styleStep;
    };
    Nib nib = {.width = 1, .endCap = ENDCAP_BUTT};
    if (geometric) nib = {pixels(line.elWidth), line.iJoin, line.iEndCap, std::bit_cast<float>(line.eMiterLimit)};
    for (const FLOAT_LONG dash : std::span(line.pstyle, line.pstyle ? line.cstyle : 0))
        nib.dashes.push_back(pixels(dash));
    return nib;
}

} // namespace kt::host

using namespace kt;
using namespace kt::host;

VOID APIENTRY PATHOBJ_vEnumStart(PATHOBJ* path)
{
    Path::From(path).nextRecord = 0;
}

BOOL APIENTRY PATHOBJ_bEnum(PATHOBJ* object, PATHDATA* record)
{
    Path& path = Path::From(object);
    *record = path.nextRecord < path.records.size() ? path.records[path.nextRecord++] : PATHDATA{};
    return path.nextRecord < path.records.size();
}

VOID APIENTRY PATHOBJ_vGetBounds(PATHOBJ* path, RECTFX* bounds)
{
    // The right and bottom edges lie just beyond the last points, by the smallest step that there is.
    const RECTL pixels = Path::From(path).Bounds();
    *bounds = {pixels.left * kFixedOne, pixels.top * kFixedOne, (pixels.right - 1) * kFixedOne + 1,
               (pixels.bottom - 1) * kFixedOne + 1};
}

VOID APIENTRY EngDeletePath(PATHOBJ* path)
{
    delete static_cast<Path*>(path);
}

ULONG APIENTRY XFORMOBJ_iGetXform(XFORMOBJ* object, XFORML* matrix)
{
    if (!object) return DDI_ERROR;
    const Transform& transform = static_cast<Xform*>(object)->transform;
    const auto& [x, y, origin] = transform;
    if (matrix)
        *matrix = {ToFloatl(x.x), ToFloatl(x.y), ToFloatl(y.x), ToFloatl(y.y), ToFloatl(origin.x), ToFloatl(origin.y)};
    if (!transform.KeepsAxes()) return GX_GENERAL;
    if (x.x != 1 || y.y != 1) return GX_SCALE;
    return origin.x || origin.y ? GX_OFFSET : GX_IDENTITY;
}

BOOL APIENTRY XFORMOBJ_bApplyXform(XFORMOBJ* object, ULONG mode, ULONG count, PVOID in, PVOID out)
{
    if (!object) return FALSE;
    const Transform& forward = static_cast<Xform*>(object)->transform;
    const Transform transform = mode == XF_INV_LTOL || mode == XF_INV_FXTOL ? forward.Inverse() : forward;
    const double inScale = mode == XF_INV_FXTOL ? 1.0 / kFixedOne : 1, outScale = mode == XF_LTOFX ? kFixedOne : 1;
    for (ULONG index = 0; index < count; ++index) {
        const POINTL point = static_cast<POINTL*>(in)[index];
        const Vector result = transform(point.x * inScale, point.y * inScale) * outScale;
        static_cast<POINTL*>(out)[index] = {std::lround(result.x), std::lround(result.y)};
    }
    return TRUE;
}
