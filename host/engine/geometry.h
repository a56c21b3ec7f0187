// Rectangles and transforms. A rectangle leaves out its right and bottom edges.
#pragma once

#include "common/base/rects.h"
#include "common/system/ddi.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace kt::host {

constexpr POINTL operator+(POINTL a, POINTL b)
{
    return {a.x + b.x, a.y + b.y};
}

constexpr POINTL operator-(POINTL a, POINTL b)
{
    return {a.x - b.x, a.y - b.y};
}

constexpr POINTL operator-(POINTL point)
{
    return {-point.x, -point.y};
}

constexpr RECTL operator+(const RECTL& rect, POINTL offset)
{
    return RectAt(Corner(rect) + offset, SizeOf(rect));
}

constexpr RECTL Union(const RECTL& a, const RECTL& b)
{
    if (IsEmpty(a) || IsEmpty(b)) return IsEmpty(a) ? b : a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

constexpr RECTL Inflated(const RECTL& rect, LONG margin)
{
    return {rect.left - margin, rect.top - margin, rect.right + margin, rect.bottom + margin};
}

/// The smallest rectangle whose edges, right and bottom included, hold all of `points`.
constexpr RECTL BoxAround(std::span<const POINTL> points)
{
    RECTL box = points.empty() ? RECTL{} : RectAt(points.front(), {});
    for (const POINTL& point : points)
        box = {std::min(box.left, point.x), std::min(box.top, point.y), std::max(box.right, point.x),
               std::max(box.bottom, point.y)};
    return box;
}

/// No page reaches this far, and nothing that stays within it overflows.
inline constexpr LONG kCoordinateLimit = 1 << 20;

/// The nearest pixel within the limit.
inline LONG ToPixel(double value)
{
    if (std::isnan(value)) return 0;
    return LONG(std::floor(std::clamp<double>(value, -kCoordinateLimit, kCoordinateLimit) + 0.5));
}

struct Vector {
    double x = 0;
    double y = 0;

    double Length() const { return std::hypot(x, y); }
    POINTL Pixel() const { return {ToPixel(x), ToPixel(y)}; }
    Vector operator+(Vector other) const { return {x + other.x, y + other.y}; }
    Vector operator*(double factor) const { return {x * factor, y * factor}; }
};

/// An affine transform, given by where it takes the two axes and the origin.
struct Transform {
    Vector xAxis = {1, 0};
    Vector yAxis = {0, 1};
    Vector origin;

    Vector Direction(Vector vector) const { return xAxis * vector.x + yAxis * vector.y; }
    Vector operator()(double x, double y) const { return Direction({x, y}) + origin; }
    double Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

    /// Whether it neither turns nor shears, as far as a page can show.
    bool KeepsAxes() const
    {
        constexpr double kNegligible = 1e-5;
        return std::abs(xAxis.y) <= kNegligible * std::abs(xAxis.x) &&
               std::abs(yAxis.x) <= kNegligible * std::abs(yAxis.y);
    }

    /// This transform followed by `next`.
    Transform Then(const Transform& next) const
    {
        return {next.Direction(xAxis), next.Direction(yAxis), next(origin.x, origin.y)};
    }

    Transform Inverse() const
    {
        const double scale = 1 / Determinant();
        Transform inverse = {Vector{yAxis.y, -xAxis.y} * scale, Vector{-yAxis.x, xAxis.x} * scale};
        inverse.origin = inverse.Direction(origin * -1);
        return inverse;
    }
};

} // namespace kt::host
