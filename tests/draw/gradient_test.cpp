/*
 * Checks gradient fills against colours computed for each pixel. The same drawing goes to a raster
 * band and to a vector page that is printed back, and both must match Expected. A second case
 * takes coordinates far outside the page to provoke overflow.
 */
#include "tests/draw/vector_device.h"

#include <doctest.h>

namespace kt::test {
namespace {

using namespace host;

constexpr COLORREF kBackdrop = RGB(10, 200, 30);
constexpr SIZEL kSize = {256, 32};

/// A ramp from black to red, and below it a triangle with a blue corner, both within far larger extents.
void DrawGradients(Surface& surface)
{
    BitBlt(surface, RectAt({}, kSize), kPatternCopy, {.paint = Paint{kBackdrop}});
    // The ramp's first vertex is its right edge, so its corners come in reverse order. Two meshes
    // must draw nothing: rectangle {0, 5} names a sixth vertex where there are five, and triangle
    // {1, 2, 3} has its corners on one vertical line.
    TRIVERTEX vertices[] = {{255, 0, 0xFF00}, {0, 4}, {0, 8, 0, 0, 0xFF00}, {0, 28}, {20, 8}};
    GRADIENT_RECT rects[] = {{0, 1}, {0, 5}};
    GRADIENT_TRIANGLE triangles[] = {{2, 3, 4}, {1, 2, 3}};
    RECTL extents = RectAt({}, kSize);
    CHECK(surface.draw.gradientFill(&surface, nullptr, nullptr, vertices, 5, rects, 2, &extents, nullptr,
                                    GRADIENT_FILL_RECT_H) == TRUE);
    CHECK(surface.draw.gradientFill(&surface, nullptr, nullptr, vertices, 5, triangles, 2, &extents, nullptr,
                                    GRADIENT_FILL_TRIANGLE) == TRUE);
}

COLORREF Expected(LONG x, LONG y)
{
    if (y < 4 && x < 255) return RGB(x, 0, 0);
    // The distance from the blue corner at (0, 8), counted along both legs. The pixel (5, 13) has
    // 10, so its blue is 255 * 10 / 20 = 127. At 20 the triangle is black but still covers the
    // backdrop.
    const LONG fromCorner = x + y - 8;
    return y >= 8 && fromCorner <= 20 ? RGB(0, 0, 255 * (20 - fromCorner) / 20) : kBackdrop;
}

// Refuses bitmaps of more than one row, which forces the shading to go on row by row.
HBITMAP APIENTRY CreateOnlyRows(SIZEL size, LONG stride, ULONG format, FLONG flags, void* bits)
{
    return size.cy == 1 ? EngCreateBitmap(size, stride, format, flags, bits) : nullptr;
}

TEST_CASE("a gradient has its colours where the mesh reaches and leaves the rest alone")
{
    // Declared outside the subcase so that the shortage lasts for the raster and the vector
    // device.
    std::optional<Redirection> shortOfMemory;
    SUBCASE("in one piece") {}
    SUBCASE("row by row")
    {
        shortOfMemory.emplace("EngCreateBitmap", CreateOnlyRows);
    }
    {
        DrawingDevice raster(render::OutputMode::Raster);
        const auto band = raster.Band(kSize, BMF_24BPP);
        DrawGradients(*band);
        CHECK(FirstDifference(*band, Expected) == "");
    }
    VectorDevice vector;
    DrawGradients(vector.Page());
    CHECK(FirstDifference(vector.Print(kSize)->page, Expected) == "");
}

TEST_CASE_FIXTURE(VectorDevice, "a huge triangle is shaded without overflow, as one image where it covers all")
{
    // The legs are 260000 long, so their product of 67.6 thousand million does not fit in 32 bits.
    // The page corner lies well inside, and equal colours of 0x8000 must give 128 throughout.
    TRIVERTEX vertices[] = {{-60000, -60000, 0x8000}, {200000, -60000, 0x8000}, {-60000, 200000, 0x8000}};
    GRADIENT_TRIANGLE triangle = {0, 1, 2};
    RECTL extents = {0, 0, 8, 8};
    Page().draw.gradientFill(&Page(), nullptr, nullptr, vertices, 3, &triangle, 1, &extents, nullptr,
                             GRADIENT_FILL_TRIANGLE);
    CHECK(FirstDifference(Print({8, 8})->page, [](LONG, LONG) { return RGB(128, 0, 0); }) == "");
    CHECK(Lines({xl::Operator::BeginImage}).size() == 1);
}

} // namespace
} // namespace kt::test
