// A surface for flat shapes. Each pixel has many samples, and their average smooths the edges.
#pragma once

#include "artwork/geometry.h"

#include <compare>
#include <cstdint>
#include <functional>

namespace kt::artwork {

struct Color {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    uint8_t alpha = 0;

    auto operator<=>(const Color&) const = default;
};

/// An opaque colour from 0xRRGGBB.
constexpr Color Rgb(uint32_t value)
{
    return {uint8_t(value >> 16), uint8_t(value >> 8), uint8_t(value), 255};
}

/// Painting with it erases.
inline constexpr Color kClear;

/// `share` of the way from `from` to `to`, with the alpha of `from`.
Color Mix(Color from, Color to, double share);
Color Gray(Color color);

/// A shape replaces what is under it: nothing is blended until a pixel is read.
class Canvas {
public:
    Canvas(int width, int height, Color background = kClear);

    int Width() const { return width_; }
    int Height() const { return height_; }
    Box Bounds() const { return {0, 0, double(width_), double(height_)}; }
    Color Pixel(int x, int y) const;

    void Fill(Box box, Color color, double cornerRadius = 0);
    void Disc(Point center, double radius, Color color);
    void Polygon(const Path& corners, Color color);
    /// With round ends and joints.
    void Stroke(const Path& path, double width, Color color);

    /// Lets `draw` reach only what is inside `box`.
    void Within(Box box, const std::function<void()>& draw);
    void Recolor(const std::function<Color(Color)>& change);
    /// Swaps left and right.
    void Mirror();

private:
    template <class Predicate>
    void Paint(Box bounds, Color color, Predicate covers);

    int width_;
    int height_;
    Box clip_;
    std::vector<Color> samples_;
};

} // namespace kt::artwork
