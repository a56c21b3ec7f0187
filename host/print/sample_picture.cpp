/*
 * Ray-traces a small grey scene and stretches it into a device context. For each pixel a ray
 * leaves the eye; Lightness follows it to a ball, and from there by recursion along the mirrored
 * ray, until FloorOrSky gives the background. The pixels are computed on the first call and kept
 * for later ones.
 */
#include "host/print/sample_picture.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace kt::host {
namespace {

constexpr int kWidth = 480, kHeight = 360;

/// y is the height above the floor, and z the distance from the viewer.
struct Point {
    float x, y, z;

    Point operator+(Point other) const { return {x + other.x, y + other.y, z + other.z}; }
    Point operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    float Dot(Point other) const { return x * other.x + y * other.y + z * other.z; }
    Point Unit() const { return *this * (1 / std::sqrt(Dot(*this))); }
};

struct Ball {
    Point centre;
    float lightness;
    float gloss; ///< The share of its light that it mirrors.
};

/// They rest on the floor, and the nearer one comes first.
constexpr Ball kBalls[] = {{{1.05f, 0.5f, 3.6f}, 1.0f, 0.08f}, {{-0.45f, 1.0f, 4.6f}, 0.45f, 0.6f}};
constexpr Point kEye = {0, 1.3f, 0}, kTowardsSun = {-0.57f, 0.72f, -0.39f};

// The radius is `centre.y`, as a ball rests on the floor, and `halfChord` holds the square of half
// the chord. `direction` must have unit length. A ray mirrored off a ball points away from its
// centre, so `along` is negative and the ball does not hit itself.
std::optional<Point> Hit(const Ball& ball, Point from, Point direction)
{
    const Point toCentre = ball.centre + from * -1;
    const float along = toCentre.Dot(direction);
    const float halfChord = ball.centre.y * ball.centre.y - toCentre.Dot(toCentre) + along * along;
    if (along <= 0 || halfChord <= 0) return {};
    return from + direction * (along - std::sqrt(halfChord));
}

float FloorOrSky(Point from, Point direction)
{
    constexpr float kHaze = 0.96f;
    // Level rays must leave here, or the division below would be by zero.
    if (direction.y >= 0) return kHaze - 0.6f * direction.y;
    const float distance = -from.y / direction.y;
    const Point spot = from + direction * distance;
    // An odd negative sum leaves -1, which still counts as true.
    const bool isDarkTile = std::lround(std::floor(spot.x + spot.z) + std::floor(spot.z - spot.x)) % 2;
    const bool inShadow =
        std::ranges::any_of(kBalls, [&](const Ball& ball) { return bool(Hit(ball, spot, kTowardsSun)); });
    // Far tiles fade to the haze that the sky has at the horizon, so no edge shows there.
    return std::lerp(kHaze, (isDarkTile ? 0.42f : 0.95f) * (inShadow ? 0.5f : 1), 1 / (1 + distance * distance / 150));
}

/// From 0 to 1.
float Lightness(Point from, Point direction, int reflections)
{
    for (const Ball& ball : kBalls) {
        // With no reflections left the balls are passed over, which ends the recursion.
        const std::optional<Point> spot = reflections ? Hit(ball, from, direction) : std::nullopt;
        if (!spot) continue;
        const Point normal = (*spot + ball.centre * -1).Unit();
        const Point mirrored = direction + normal * (-2 * direction.Dot(normal));
        const float matt = ball.lightness * (0.3f + 0.7f * std::max(normal.Dot(kTowardsSun), 0.0f));
        // At a cosine of 0.98 this adds 0.4, and below 0.96 nothing.
        const float highlight = std::max(mirrored.Dot(kTowardsSun) - 0.96f, 0.0f) * 20;
        return std::min(std::lerp(matt, Lightness(*spot, mirrored, reflections - 1), ball.gloss) + highlight, 1.0f);
    }
    return FloorOrSky(from, direction);
}

std::vector<BYTE> Render()
{
    std::vector<BYTE> greys;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            // Row 0 looks down most steeply, because a bitmap of positive height starts at the
            // bottom.
            const Point direction = {x - kWidth / 2.0f, y - kHeight * 0.68f, kWidth};
            greys.push_back(BYTE(255 * Lightness(kEye, direction.Unit(), 2)));
        }
    return greys;
}

} // namespace

void DrawSamplePicture(HDC dc, const RECT& area)
{
    static const std::vector<BYTE> pixels = Render();
    struct {
        // Rows of 480 bytes are multiples of four, so they need no padding.
        BITMAPINFOHEADER header = {sizeof header, kWidth, kHeight, 1, 8, BI_RGB, kWidth* kHeight};
        RGBQUAD colors[256];
    } format;
    format.header.biClrUsed = std::size(format.colors); // Wine overruns its record without the count.
    for (BYTE grey = 0; RGBQUAD & color : format.colors) {
        color = {grey, grey, grey};
        ++grey;
    }
    StretchDIBits(dc, area.left, area.top, area.right - area.left, area.bottom - area.top, 0, 0, kWidth, kHeight,
                  pixels.data(), reinterpret_cast<BITMAPINFO*>(&format), DIB_RGB_COLORS, SRCCOPY);
}

} // namespace kt::host
