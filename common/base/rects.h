// Rectangles and points of device space. The right and bottom edges lie outside a rectangle.
#pragma once

#include "platform/win32.h"

#include <algorithm>

constexpr bool operator==(const RECTL& a, const RECTL& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

constexpr bool operator==(POINTL a, POINTL b)
{
    return a.x == b.x && a.y == b.y;
}

namespace kt {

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

/// The remainder that is never negative, as tiling needs it.
constexpr LONG Modulo(LONG value, LONG period)
{
    return (value % period + period) % period;
}

/// A point that the engine may leave out.
constexpr POINTL PointOrZero(const POINTL* point)
{
    return point ? *point : POINTL{};
}

} // namespace kt
