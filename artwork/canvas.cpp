/*
 * Draws flat shapes into a grid of 4 x 4 samples for each pixel. Fill, Polygon and Stroke hand
 * Paint a bounding box and a test for points, and Paint overwrites the samples inside the clip
 * whose centres pass; Disc goes through Stroke. As samples are replaced, the order of calls
 * decides what shows. Recolor and Mirror work on the whole canvas and pass over the clip.
 */
#include "artwork/canvas.h"

#include <algorithm>
#include <utility>

namespace kt::artwork {
namespace {

/// Along each side of a pixel.
constexpr int kSamples = 4;

// The path needs at least one point, since minmax has no result for an empty range.
Box Around(const Path& path)
{
    const auto [left, right] = std::ranges::minmax(path, {}, &Point::x);
    const auto [top, bottom] = std::ranges::minmax(path, {}, &Point::y);
    return {left.x, top.y, right.x - left.x, bottom.y - top.y};
}

// Boxes that lie apart give a negative width or height, which makes the loops in Paint run zero
// times.
Box Overlap(Box a, Box b)
{
    const Point corner = {std::max(a.x, b.x), std::max(a.y, b.y)};
    return {corner.x, corner.y, std::min(a.Right(), b.Right()) - corner.x, std::min(a.Bottom(), b.Bottom()) - corner.y};
}

bool IsNear(Point a, Point b, double distance)
{
    return (a - b).Dot(a - b) <= distance * distance;
}

} // namespace

Color Mix(Color from, Color to, double share)
{
    const auto mix = [share](uint8_t a, uint8_t b) { return uint8_t(std::lround(std::lerp(a, b, share))); };
    return {mix(from.red, to.red), mix(from.green, to.green), mix(from.blue, to.blue), from.alpha};
}

Color Gray(Color color)
{
    // The weights add up to 100, so white stays at 255.
    const auto level = uint8_t((30 * color.red + 59 * color.green + 11 * color.blue) / 100);
    return {level, level, level, color.alpha};
}

Canvas::Canvas(int width, int height, Color background)
    : width_(width), height_(height), clip_(Bounds()), samples_(width * height * kSamples * kSamples, background)
{}

Color Canvas::Pixel(int x, int y) const
{
    int red = 0, green = 0, blue = 0, covered = 0;
    for (int row = y * kSamples; row < (y + 1) * kSamples; ++row) {
        for (int column = x * kSamples; column < (x + 1) * kSamples; ++column) {
            const Color sample = samples_[row * width_ * kSamples + column];
            // Clear samples are left out of the average, so their black does not darken an edge.
            // With 8 of 16 samples at red 200, the pixel gets red 200 and alpha 255 * 8 / 16 =
            // 127.
            if (sample.alpha == 0) continue;
            red += sample.red;
            green += sample.green;
            blue += sample.blue;
            ++covered;
        }
    }
    if (covered == 0) return kClear;
    return {uint8_t(red / covered), uint8_t(green / covered), uint8_t(blue / covered),
            uint8_t(255 * covered / (kSamples * kSamples))};
}

template <class Predicate>
void Canvas::Paint(Box bounds, Color color, Predicate covers)
{
    // The clip starts as the whole canvas and Within can only narrow it, which keeps the indices
    // below within samples_.
    const Box area = Overlap(bounds, clip_);
    const auto sample = [](double position) { return std::lround(position * kSamples); };
    for (long row = sample(area.y); row < sample(area.Bottom()); ++row)
        for (long column = sample(area.x); column < sample(area.Right()); ++column)
            if (covers(Point{(column + 0.5) / kSamples, (row + 0.5) / kSamples}))
                samples_[row * width_ * kSamples + column] = color;
}

void Canvas::Fill(Box box, Color color, double cornerRadius)
{
    // The limit keeps the core from getting a negative size, which std::clamp could not take. A
    // radius that is too large gives fully round ends.
    const double radius = std::min({cornerRadius, box.width / 2, box.height / 2});
    const Box core = box.Inset(radius);
    Paint(box, color, [&](Point point) {
        const Point nearest = {std::clamp(point.x, core.x, core.Right()), std::clamp(point.y, core.y, core.Bottom())};
        return radius == 0 || IsNear(point, nearest, radius);
    });
}

void Canvas::Disc(Point center, double radius, Color color)
{
    // A stroke of no length is just its round end.
    Stroke({center, center}, 2 * radius, color);
}

void Canvas::Polygon(const Path& corners, Color color)
{
    Paint(Around(corners), color, [&](Point point) {
        bool inside = false;
        Point from = corners.back();
        for (const Point to : corners) {
            // Counts the edges that cross the row of the point to its right; an odd number means
            // inside. The unequal comparison skips level edges, so the division never meets a
            // zero, and counts a corner shared by two edges correctly.
            if ((from.y > point.y) != (to.y > point.y) &&
                point.x < from.x + (to.x - from.x) * (point.y - from.y) / (to.y - from.y))
                inside = !inside;
            from = to;
        }
        return inside;
    });
}

void Canvas::Stroke(const Path& path, double width, Color color)
{
    for (size_t end = 1; end < path.size(); ++end) {
        const Point from = path[end - 1];
        const Point run = path[end] - from;
        const double squaredLength = run.Dot(run);
        Paint(Around({from, path[end]}).Inset(-width / 2), color, [&](Point point) {
            // Projects the point onto the segment and stops at its ends, which makes them round.
            // Equal end points would divide by zero.
            const double along = squaredLength > 0 ? std::clamp((point - from).Dot(run) / squaredLength, 0.0, 1.0) : 0;
            return IsNear(point, from + run * along, width / 2);
        });
    }
}

void Canvas::Within(Box box, const std::function<void()>& draw)
{
    const Box outer = std::exchange(clip_, Overlap(clip_, box));
    draw();
    clip_ = outer;
}

void Canvas::Recolor(const std::function<Color(Color)>& change)
{
    std::ranges::transform(samples_, samples_.begin(), change);
}

void Canvas::Mirror()
{
    for (auto row = samples_.begin(); row != samples_.end(); row += width_ * kSamples)
        std::reverse(row, row + width_ * kSamples);
}

} // namespace kt::artwork
