// Rectangles and points of device space. The right and bottom edges lie outside a rectangle.
#pragma once

#include "platform/ddi.h"

#include <algorithm>
#include <cstdint>

namespace kt::render {

constexpr bool operator==(const RECTL& a, const RECTL& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

constexpr LONG Width(const RECTL& rect)
{
    return rect.right - rect.left;
}

constexpr LONG Height(const RECTL& rect)
{
    return rect.bottom - rect.top;
}

constexpr SIZEL SizeOf(const RECTL& rect)
{
    return {Width(rect), Height(rect)};
}

constexpr int64_t AreaOf(SIZEL size)
{
    return int64_t(size.cx) * size.cy;
}

constexpr POINTL Corner(const RECTL& rect)
{
    return {rect.left, rect.top};
}

constexpr bool IsEmpty(const RECTL& rect)
{
    return rect.right <= rect.left || rect.bottom <= rect.top;
}

constexpr RECTL RectAt(POINTL corner, SIZEL size)
{
    return {corner.x, corner.y, corner.x + size.cx, corner.y + size.cy};
}

constexpr RECTL BoundsOf(const SURFOBJ& surface)
{
    return RectAt({}, surface.sizlBitmap);
}

/// The same rectangle with its left edge left of its right edge and its top above its bottom.
constexpr RECTL Ordered(const RECTL& rect)
{
    return {std::min(rect.left, rect.right), std::min(rect.top, rect.bottom), std::max(rect.left, rect.right),
            std::max(rect.top, rect.bottom)};
}

/// Of rectangles that do not meet, an empty one whose edges may be in any order.
constexpr RECTL Intersection(const RECTL& a, const RECTL& b)
{
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

/// `point` belongs to the corner of `whole`, as the source point of a blit does. This is the one that belongs to the
/// corner of `part`.
constexpr POINTL PointForPart(POINTL point, const RECTL& whole, const RECTL& part)
{
    return {point.x + part.left - whole.left, point.y + part.top - whole.top};
}

/// What `part` of `from` becomes when `from` is stretched onto `to`, to the nearest pixel. `from` is not empty.
constexpr RECTL MapPart(const RECTL& part, const RECTL& from, const RECTL& to)
{
    const auto scale = [](int64_t distance, int64_t fromLength, int64_t toLength) {
        return LONG((fromLength + 2 * distance * toLength) / (2 * fromLength));
    };
    const auto x = [&](LONG edge) { return to.left + scale(edge - from.left, Width(from), Width(to)); };
    const auto y = [&](LONG edge) { return to.top + scale(edge - from.top, Height(from), Height(to)); };
    return {x(part.left), y(part.top), x(part.right), y(part.bottom)};
}

/// Where `position` falls in a pattern that repeats every `period` pixels, also left of the origin.
constexpr LONG Phase(LONG position, LONG period)
{
    return (position % period + period) % period;
}

/// A missing clip object clips nothing.
constexpr BYTE ComplexityOf(const CLIPOBJ* clip)
{
    return clip ? clip->iDComplexity : BYTE{DC_TRIVIAL};
}

/// The part of `rect` within the bounds of the clip. Unless the clip is complex, all of that part is visible.
constexpr RECTL IntersectClipBounds(const CLIPOBJ* clip, const RECTL& rect)
{
    return ComplexityOf(clip) == DC_TRIVIAL ? rect : Intersection(rect, clip->rclBounds);
}

/// The part of `rect` that is both on the surface and within the bounds of the clip.
constexpr RECTL VisiblePart(const SURFOBJ& surface, const CLIPOBJ* clip, const RECTL& rect)
{
    return Intersection(IntersectClipBounds(clip, rect), BoundsOf(surface));
}

/// The whole pixel in which a 28.4 coordinate of a path lies.
constexpr LONG FixToPixel(FIX coordinate)
{
    return coordinate >> 4;
}

} // namespace kt::render
