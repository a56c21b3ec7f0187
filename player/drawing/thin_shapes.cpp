#include "player/drawing/thin_shapes.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <tuple>

namespace kt::player {

int ThinShapeSize(int lineBase, int scale)
{
    return lineBase * 99 / scale / kOneDotLine * 2 + 2;
}

SIZE ThinShapeSize(int lineBase, int scale, const XFORM& transform)
{
    const double dots = 2 * (lineBase * 99.0 / scale / kOneDotLine + 1);
    const auto along = [&](double x, double y) -> LONG {
        const double unit = std::hypot(x, y);
        return unit > 0 ? LONG(std::min(dots / unit + 0.5, double(SHRT_MAX))) : ThinShapeSize(lineBase, scale);
    };
    return {along(transform.eM11, transform.eM12), along(transform.eM21, transform.eM22)};
}

void Widen(LONG& from, LONG& to, LONG least)
{
    LONG& low = from <= to ? from : to;
    LONG& high = from <= to ? to : from;
    const int64_t missing = least - (int64_t(high) - low);
    if (missing <= 0) return;
    low = LONG(low - missing / 2);
    high = LONG(int64_t(low) + least);
}

void Widen(RECTL& rectangle, SIZE least)
{
    Widen(rectangle.left, rectangle.right, least.cx);
    Widen(rectangle.top, rectangle.bottom, least.cy);
}

bool WidenRectangle(std::span<POINTS> points, LONG least)
{
    const auto same = [](POINTS a, POINTS b) { return a.x == b.x && a.y == b.y; };
    const bool closed = points.size() == 5 && same(points[4], points[0]);
    if (points.size() != 4 && !closed) return false;

    // Two opposite corners decide the other two, which come in either order.
    const auto otherCorners = [&] {
        return std::pair(POINTS{points[0].x, points[2].y}, POINTS{points[2].x, points[0].y});
    };
    const auto [below, beside] = otherCorners();
    const bool downFirst = same(points[1], below) && same(points[3], beside);
    if (!downFirst && !(same(points[1], beside) && same(points[3], below))) return false;

    RECTL box{points[0].x, points[0].y, points[2].x, points[2].y};
    Widen(box, {least, least});
    const auto narrow = [](LONG value) { return SHORT(std::clamp<LONG>(value, SHRT_MIN, SHRT_MAX)); };
    points[0] = {narrow(box.left), narrow(box.top)};
    points[2] = {narrow(box.right), narrow(box.bottom)};
    std::tie(points[downFirst ? 1 : 3], points[downFirst ? 3 : 1]) = otherCorners();
    if (closed) points[4] = points[0];
    return true;
}

} // namespace kt::player
