/*
 * Turns the engine's paths into PCL XL path operators, held in commands_ until the caller adds an
 * operator that uses the path and writes them. AddPath walks the records of a path; their points
 * are converted from fixed point to pixels, clamped, and passed to AddLines or AddCurves in runs
 * that one operator can count. These prefer steps relative to current_ and fall back to absolute
 * points where a step goes beyond the limits. So current_ has to follow the printer's cursor from
 * segment to segment.
 */
#include "pclscript/render/xl/path_encoder.h"

#include "pclscript/render/draw/rects.h"

namespace kt::render {
namespace {

/// What one operator can count, which is also a whole number of curves.
constexpr size_t kMaxPoints = UINT16_MAX;
// 65535 is 3 times 21845, so cutting a long run at this count never splits a curve.
static_assert(kMaxPoints % kPointsPerCurve == 0);

xl::PointType PointTypeOf(std::span<const POINTL> values)
{
    // Both start at 0, so `low` is negative only if some value is, and that alone decides between
    // unsigned and signed types. Values from -3 to 200 need SInt16, as 200 is too large for a
    // signed byte.
    LONG low = 0, high = 0;
    for (POINTL value : values) {
        low = std::min({low, value.x, value.y});
        high = std::max({high, value.x, value.y});
    }
    if (low >= 0) return high <= INT8_MAX ? xl::PointType::UByte : xl::PointType::UInt16;
    return low >= INT8_MIN && high <= INT8_MAX ? xl::PointType::SByte : xl::PointType::SInt16;
}

} // namespace

PathEncoder::PathEncoder(const RECTL& limits) : limits_(limits)
{
    commands_.Do(Operator::NewPath);
}

bool PathEncoder::AddPath(PATHOBJ* path)
{
    PATHOBJ_vEnumStart(path);
    for (bool more = true; more;) {
        PATHDATA record{};
        // A false result marks the last record, which still has to be added, so the loop tests it
        // only after AddRecord.
        more = PATHOBJ_bEnum(path, &record);
        if (!AddRecord(record)) return false;
    }
    return true;
}

void PathEncoder::AddLine(POINTL from, POINTL to)
{
    MoveTo(Clamp(from));
    to = Clamp(to);
    const std::vector<POINTL> step = RelativePoints({&to, 1}, 1);
    // No step means that the difference is beyond the limits, though both ends are within them.
    if (step.empty()) return LineTo(to);
    commands_.SInt16Pair(Attribute::EndPoint, step.front()).Do(Operator::LineRelPath);
    current_ = to;
}

POINTL PathEncoder::Clamp(POINTL point) const
{
    return {std::clamp(point.x, limits_.left, limits_.right), std::clamp(point.y, limits_.top, limits_.bottom)};
}

bool PathEncoder::AddRecord(const PATHDATA& record)
{
    if (record.count == 0) return true;

    std::span<const POINTFIX> fixed(record.pptfx, record.count);
    const auto toPixel = [](POINTFIX point) { return POINTL{FixToPixel(point.x), FixToPixel(point.y)}; };
    // The first point of a subpath is its start, not the end of a segment. A record without this
    // flag goes on from current_.
    if (record.flags & PD_BEGINSUBPATH) {
        MoveTo(Clamp(toPixel(fixed.front())));
        fixed = fixed.subspan(1);
    }
    const bool curves = record.flags & PD_BEZIERS;
    // Tested once the start is taken off: a subpath of two curves has seven points, of which six
    // are left here.
    if (curves && fixed.size() % kPointsPerCurve != 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }

    while (!fixed.empty()) {
        std::vector<POINTL> points;
        bool clamped = false;
        for (POINTFIX point : fixed.first(std::min(fixed.size(), kMaxPoints))) {
            points.push_back(Clamp(toPixel(point)));
            // A point that was moved onto the limits is noted, because AddCurves then sends
            // absolute points.
            clamped |= points.back() != toPixel(point);
        }
        curves ? AddCurves(points, clamped) : AddLines(points);
        // Set only after the run is encoded, since its steps are measured from the old position.
        current_ = points.back();
        fixed = fixed.subspan(points.size());
    }
    if (record.flags & PD_CLOSEFIGURE) commands_.Do(Operator::CloseSubPath);
    return true;
}

void PathEncoder::MoveTo(POINTL point)
{
    commands_.Point(Attribute::Point, point).Do(Operator::SetCursor);
    current_ = point;
}

void PathEncoder::LineTo(POINTL point)
{
    commands_.SInt16Pair(Attribute::EndPoint, point).Do(Operator::LinePath);
    current_ = point;
}

void PathEncoder::AddLines(std::span<const POINTL> points)
{
    if (points.size() == 1) return LineTo(points.front());
    const std::vector<POINTL> steps = RelativePoints(points, 1);
    // `points` is not empty here, so a lack of steps means that one was too long.
    absolute_ |= steps.empty();
    absolute_ ? AddPointList(Operator::LinePath, points) : AddPointList(Operator::LineRelPath, steps);
}

void PathEncoder::AddCurves(std::span<const POINTL> points, bool clamped)
{
    const std::vector<POINTL> steps = RelativePoints(points, kPointsPerCurve);
    if (!clamped && !steps.empty()) return AddPointList(Operator::BezierRelPath, steps);

    // Each curve gets an operator of its own, and Point picks the smallest pair for each of its
    // three points.
    for (; !points.empty(); points = points.subspan(kPointsPerCurve))
        commands_.Point(Attribute::ControlPoint1, points[0])
            .Point(Attribute::ControlPoint2, points[1])
            .Point(Attribute::EndPoint, points[2])
            .Do(Operator::BezierPath);
}

void PathEncoder::AddPointList(Operator op, std::span<const POINTL> values)
{
    const xl::PointType type = PointTypeOf(values);
    const bool bytes = type == xl::PointType::UByte || type == xl::PointType::SByte;
    ByteWriter data;
    // The casts keep the low bits, so negative steps come out in two's complement, as the signed
    // types need.
    for (POINTL value : values)
        bytes ? data.U8(uint8_t(value.x)).U8(uint8_t(value.y)) : data.U16(uint16_t(value.x)).U16(uint16_t(value.y));

    if (values.size() <= UINT8_MAX)
        commands_.UByte(Attribute::NumberOfPoints, values.size());
    else
        commands_.UInt16(Attribute::NumberOfPoints, values.size());
    commands_.UByte(Attribute::PointType, type).Do(op).Data(data.Span());
}

std::vector<POINTL> PathEncoder::RelativePoints(std::span<const POINTL> points, size_t pointsPerSegment) const
{
    std::vector<POINTL> steps;
    POINTL from = current_;
    for (POINTL point : points) {
        const POINTL step = {point.x - from.x, point.y - from.y};
        if (step != Clamp(step)) return {};
        steps.push_back(step);
        // The base moves on only at the end of a segment. From (10, 10), a curve with the points
        // (12, 10), (15, 14) and (20, 20) gives (2, 0), (5, 4) and (10, 10); the next curve is
        // measured from (20, 20).
        if (steps.size() % pointsPerSegment == 0) from = point;
    }
    return steps;
}

} // namespace kt::render
