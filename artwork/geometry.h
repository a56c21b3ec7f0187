// Points and boxes, in pixels from the top left corner. Whole numbers lie between pixels.
#pragma once

#include "common/jobs/nup_grid.h"

#include <cmath>
#include <vector>

namespace kt::artwork {

struct Point {
    double x = 0;
    double y = 0;

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr double Dot(Point other) const { return x * other.x + y * other.y; }
};

using Path = std::vector<Point>;

struct Box {
    double x;
    double y;
    double width;
    double height;

    constexpr double Right() const { return x + width; }
    constexpr double Bottom() const { return y + height; }

    /// The point at these fractions of the width and the height.
    constexpr Point At(double across, double down) const { return {x + width * across, y + height * down}; }
    constexpr Point Center() const { return At(0.5, 0.5); }

    constexpr Box Inset(double by) const { return {x + by, y + by, width - 2 * by, height - 2 * by}; }
    constexpr Box Moved(double dx, double dy) const { return {x + dx, y + dy, width, height}; }
    /// Mirrored in the diagonal, so that portrait becomes landscape.
    constexpr Box Turned() const { return {y, x, height, width}; }

    /// The part between these fractions of the width and the height, on whole pixels so that its edges are sharp.
    Box Part(double left, double top, double right, double bottom) const
    {
        const Point from = At(left, top);
        const Point to = At(right, bottom);
        return {std::round(from.x), std::round(from.y), std::round(to.x) - std::round(from.x),
                std::round(to.y) - std::round(from.y)};
    }

    /// Equal cells on whole pixels, row by row, with `gap` between them. What is left over goes around them.
    std::vector<Box> Cells(Grid grid, double gap = 0) const
    {
        const Point step = {std::floor((width + gap) / grid.columns), std::floor((height + gap) / grid.rows)};
        const Point first = {x + std::floor((width + gap - step.x * grid.columns) / 2),
                             y + std::floor((height + gap - step.y * grid.rows) / 2)};
        std::vector<Box> cells;
        for (int row = 0; row < grid.rows; ++row)
            for (int column = 0; column < grid.columns; ++column)
                cells.push_back({first.x + column * step.x, first.y + row * step.y, step.x - gap, step.y - gap});
        return cells;
    }
};

/// A piece of a circle. Angles are in degrees, clockwise from three o'clock.
inline Path Arc(Point center, double radius, double from, double to)
{
    constexpr int kSteps = 24;
    Path path;
    for (int step = 0; step <= kSteps; ++step) {
        const double angle = (from + (to - from) * step / kSteps) * M_PI / 180;
        path.push_back(center + Point{std::cos(angle), std::sin(angle)} * radius);
    }
    return path;
}

} // namespace kt::artwork
