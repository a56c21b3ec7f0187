/*
 * Records GDI drawings as metafiles, prints them on a plain test device, and compares the pixels
 * with those that GDI itself produces or with another way of printing the same scene. The scenes
 * stand in one table that several tests walk through, so a scene added there is also tried in
 * one-bit bands and with damaged records. Other tests call EngBitBlt directly and hold it against
 * the truth tables of the raster operations and against MaskBlt. The comparisons allow for small
 * shifts and shades only where two different renderers are involved.
 */
#include "common/base/byte_reader.h"
#include "common/base/byte_writer.h"
#include "common/base/strings.h"
#include "host/engine/blitter.h"
#include "host/system/error.h"
#include "tests/host/plain_device.h"
#include "tests/support/printing.h"

#include <doctest.h>

#include <random>

using namespace kt;
using namespace kt::host;
using namespace kt::test;

namespace {

constexpr RECT kWholePage = {0, 0, kPlainPage.cx, kPlainPage.cy};
constexpr COLORREF kRed = RGB(200, 0, 0), kBlue = RGB(0, 60, 200);

/// The metafile keeps its own record of an object, so these may leak.
void UsePen(HDC dc, DWORD style, DWORD width, COLORREF color = kBlack)
{
    const LOGBRUSH ink = {BS_SOLID, color};
    SelectObject(dc, ExtCreatePen(PS_GEOMETRIC | style, width, &ink, 0, nullptr));
}

// The font is a copy, so callers name just the fields that matter to them, and the rest is filled
// in here.
void UseFont(HDC dc, LOGFONTW font)
{
    SetField(font.lfFaceName, L"Arial");
    // Smoothed edges would bring in shades that differ between renderers.
    font.lfQuality = NONANTIALIASED_QUALITY;
    font.lfOrientation = font.lfEscapement;
    SelectObject(dc, CreateFontIndirectW(&font));
}

void UseTransform(HDC dc, const XFORM& transform)
{
    // SetWorldTransform fails unless the advanced mode has been set first. It replaces an earlier
    // transform and does not add to it.
    SetGraphicsMode(dc, GM_ADVANCED);
    SetWorldTransform(dc, &transform);
}

/// A DIB of 16 by 12 pixels that looks different from every side.
struct TestDib {
    explicit TestDib(int depth, bool topDown = false) : pixels({16, 12}, FormatOfDepth(depth))
    {
        // A negative height declares the rows to run from the top down. The stored pixels are the
        // same either way, so without it the picture appears upside down.
        header = {sizeof header, 16, topDown ? -12 : 12, 1, WORD(depth), BI_RGB, pixels.cjBits};
        // Depths of 1, 4 and 8 bits have 2, 16 and 256 colours in the table; deeper pixels hold
        // their colour themselves.
        header.biClrUsed = depth <= 8 ? 1 << depth : 0;
        for (ULONG index = 0; index < std::size(colors); ++index)
            colors[index] = (index + 1) * 0x3B1D97 & kWhite;
        // The picture consists of blocks of 4 by 3 pixels. The block rows start at 0, 3, 9 and 18,
        // and each column adds one: pixel (5, 7) lies in column 1 and row 2 and gets 10 times the
        // factor. The uneven steps make a flip or a turn visible.
        SetPixels(pixels, [](LONG x, LONG y) { return (x / 4 + (y / 3) * (y / 3 + 1) / 2 * 3) * 0x135A7B & kWhite; });
    }

    const BITMAPINFO* Info() const { return reinterpret_cast<const BITMAPINFO*>(&header); }

    void Stretch(HDC dc, int x, int y, int width, int height, DWORD rop = SRCCOPY) const
    {
        StretchDIBits(dc, x, y, width, height, 0, 0, 16, 12, pixels.pvBits, Info(), DIB_RGB_COLORS, rop);
    }

    // The colours must follow the header directly, because Info() presents the two as one
    // BITMAPINFO.
    BITMAPINFOHEADER header;
    ULONG colors[256];
    Surface pixels;
};

void Figures(HDC dc)
{
    SelectObject(dc, CreateSolidBrush(kRed));
    Rectangle(dc, 10, 10, 90, 70);
    Ellipse(dc, 100, 10, 200, 90);
    RoundRect(dc, 210, 10, 310, 90, 40, 30);
    Pie(dc, 10, 100, 110, 200, 110, 120, 60, 200);
    // The edges cross, and GDI's default fill mode leaves the middle of the star empty.
    const POINT star[] = {{170, 100}, {200, 200}, {120, 135}, {220, 135}, {140, 200}};
    Polygon(dc, star, 5);
    MoveToEx(dc, 230, 110, nullptr);
    LineTo(dc, 310, 130);
    // The curve starts where the last line ended, at (310, 130). These are two control points and
    // its end, (240, 230), from which the line after it goes on.
    const POINT curve[] = {{200, 180}, {330, 200}, {240, 230}};
    PolyBezierTo(dc, curve, 3);
    LineTo(dc, 20, 225);
}

void Pens(HDC dc)
{
    // Style 0 means round joins and round ends, so the three pens cover each kind of both.
    for (int x = 20; const DWORD style : {PS_JOIN_MITER | PS_ENDCAP_FLAT, PS_JOIN_BEVEL | PS_ENDCAP_SQUARE, 0}) {
        UsePen(dc, style, 18, kBlue);
        const POINT corners[] = {{x, 100}, {x + 35, 30}, {x + 70, 100}};
        Polyline(dc, corners, 3);
        x += 100;
    }
    for (int y = 130; const DWORD style : {PS_DASH | PS_ENDCAP_FLAT, PS_DASHDOT | PS_ENDCAP_FLAT}) {
        UsePen(dc, style, 8);
        MoveToEx(dc, 10, y, nullptr);
        LineTo(dc, 310, y + 50);
        y += 40;
    }
    UsePen(dc, PS_SOLID, 5, kRed);
    POINT zigzag[60];
    for (int index = 0; index < 60; ++index)
        zigzag[index] = {10 + 5 * index, 105 + index % 4 * 6};
    Polyline(dc, zigzag, 60);
}

void Brushes(HDC dc)
{
    SetBkColor(dc, RGB(255, 255, 0));
    FillBox(dc, {0, 40, 320, 90}, kRed);
    for (int style = HS_HORIZONTAL; style <= HS_DIAGCROSS; ++style) {
        // Odd styles fill the gaps between the lines with the yellow background; even ones let the
        // red bar show through.
        SetBkMode(dc, style % 2 ? OPAQUE : TRANSPARENT);
        SelectObject(dc, CreateHatchBrush(style, kBlue));
        Rectangle(dc, 10 + 50 * style, 10, 55 + 50 * style, 120);
    }
    const TestDib dib(8);
    ByteWriter packed;
    // A pattern brush wants header, colours and pixels in one block. At 8 bits the table of 256
    // colours is used in full, so it can be written whole.
    packed.Write(dib.header).Write(dib.colors).Append({static_cast<uint8_t*>(dib.pixels.pvBits), dib.pixels.cjBits});
    SelectObject(dc, CreateDIBPatternBrushPt(packed.Span().data(), DIB_RGB_COLORS));
    Ellipse(dc, 10, 130, 150, 230);
    // Each row is padded to a word whose low byte holds its eight pixels. In a one-bit pattern, 0
    // takes the text colour and 1 the background colour, so 0xF0 is four yellow pixels and then
    // four red ones.
    const WORD stripes[8] = {0xF0, 0xF0, 0xF0, 0xF0, 0x0F, 0x0F, 0xFF, 0xFF};
    SelectObject(dc, CreatePatternBrush(CreateBitmap(8, 8, 1, 1, stripes)));
    SetTextColor(dc, kRed);
    PatBlt(dc, 170, 130, 140, 100, PATCOPY);
}

void Mappings(HDC dc)
{
    SaveDC(dc);
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowExtEx(dc, 640, -480, nullptr);
    SetViewportExtEx(dc, 160, 120, nullptr);
    SetViewportOrgEx(dc, 0, 120, nullptr);
    FillBox(dc, {40, 40, 300, 200}, kBlue);
    WriteText(dc, {40, 300}, 120, L"Upright");
    // The mapping has to go before the world transform is set, or the two would be combined.
    RestoreDC(dc, -1);
    // Since 0.8² + 0.6² = 1, this turns without scaling: the corner (100, 0) moves to (200 + 80,
    // 60 + 60) = (280, 120).
    UseTransform(dc, {0.8f, 0.6f, -0.6f, 0.8f, 200, 60});
    const POINT square[] = {{0, 0}, {100, 0}, {100, 60}, {0, 60}};
    UsePen(dc, PS_JOIN_MITER, 6, kRed);
    Polygon(dc, square, 4);
    WriteText(dc, {0, 110}, 36, L"Turned");
}

void Clips(HDC dc)
{
    IntersectClipRect(dc, 20, 20, 300, 220);
    ExcludeClipRect(dc, 100, 50, 140, 190);
    FillBox(dc, {0, 0, 320, 100}, kRed);
    BeginPath(dc);
    Ellipse(dc, 40, 60, 310, 230);
    EndPath(dc);
    // The ellipse was only collected as a path and not drawn. It narrows the clip further, so the
    // picture and the text are cut by the rectangle, the slot and the ellipse together, while the
    // red box above saw only the first two.
    SelectClipPath(dc, RGN_AND);
    TestDib(24).Stretch(dc, 0, 0, 320, 240);
    WriteText(dc, {10, 170}, 70, L"Clipped text");
}

void Texts(HDC dc)
{
    SetBkColor(dc, RGB(255, 255, 0));
    UseFont(dc, {.lfHeight = 30, .lfUnderline = TRUE});
    TextOutW(dc, 10, 5, L"Top left", 8);
    SetBkMode(dc, TRANSPARENT);
    SetTextAlign(dc, TA_RIGHT | TA_BOTTOM);
    UseFont(dc, {.lfHeight = -24, .lfWeight = FW_BOLD, .lfItalic = TRUE, .lfStrikeOut = TRUE});
    TextOutW(dc, 310, 70, L"Bottom right", 12);
    // With TA_UPDATECP the text starts at the current position and moves it on, so the coordinates
    // given to TextOutW are ignored and "two" follows "One ".
    SetTextAlign(dc, TA_BASELINE | TA_UPDATECP);
    MoveToEx(dc, 10, 110, nullptr);
    UseFont(dc, {.lfHeight = -24});
    TextOutW(dc, 0, 0, L"One ", 4);
    TextOutW(dc, 0, 0, L"two", 3);
    SetTextAlign(dc, TA_BASELINE);
    const RECT box = {150, 85, 250, 105};
    const INT advances[] = {40, 25, 25, 25};
    // The box is filled although the background mode is transparent. The text runs from 145 to 145
    // + 115 = 260 on a baseline at 110, so the box cuts it at the left, the right and the bottom.
    ExtTextOutW(dc, 145, 110, ETO_OPAQUE | ETO_CLIPPED, &box, L"Wide", 4, advances);
    // Angles are in tenths of a degree, so these are 30, 90 and 180. All turn about the same
    // point, and the leading spaces keep the words off it.
    for (const LONG angle : {300, 900, 1800}) {
        UseFont(dc, {.lfHeight = -28, .lfEscapement = angle});
        TextOutW(dc, 160, 210, L"  Angle", 7);
    }
}

void Depths(HDC dc)
{
    for (int index = 0; const int depth : {1, 4, 8, 16, 24, 32}) {
        // Every other picture is stored top-down. They stand three to a row: 24 bits has index 4
        // and goes to (110, 85).
        TestDib(depth, index % 2).Stretch(dc, 5 + index % 3 * 105, 5 + index / 3 * 80, 96, 72);
        ++index;
    }
    const TestDib dib(8);
    // Negative sizes mirror the picture both ways and draw it to the left of and above the given
    // point.
    dib.Stretch(dc, 101, 237, -96, -72);
    StretchDIBits(dc, 110, 165, 64, 48, 4, 0, 8, 6, dib.pixels.pvBits, dib.Info(), DIB_RGB_COLORS, SRCCOPY);
    SetDIBitsToDevice(dc, 220, 170, 16, 12, 0, 0, 0, 12, dib.pixels.pvBits, dib.Info(), DIB_RGB_COLORS);
}

void Operations(HDC dc)
{
    FillBox(dc, {0, 30, 320, 60}, kBlue);
    SelectObject(dc, CreateSolidBrush(kRed));
    // MERGECOPY and PATPAINT take in the brush, so the red one is selected before. The blue bar
    // lies behind part of each picture, so that operations that read the target meet two colours.
    for (int x = 0; const DWORD rop : {SRCAND, SRCINVERT, MERGECOPY, PATPAINT}) {
        TestDib(24).Stretch(dc, x, 10, 64, 72, rop);
        x += 80;
    }
    PatBlt(dc, 0, 50, 320, 60, DSTINVERT);
    SetROP2(dc, R2_MASKPEN);
    Ellipse(dc, 100, 70, 220, 140);
}

void OtherRecords(HDC dc)
{
    FillRgn(dc, CreateEllipticRgn(10, 10, 150, 110), CreateSolidBrush(kRed));
    FrameRgn(dc, CreateRectRgn(100, 40, 300, 100), CreateSolidBrush(kBlue), 8, 8);
    // Colour channels have 16 bits here, so 0xFF00 is full strength: the corners are red, green
    // and blue.
    TRIVERTEX vertices[] = {{10, 120, 0xFF00}, {150, 130, 0, 0xFF00}, {60, 230, 0, 0, 0xFF00}};
    GRADIENT_TRIANGLE mesh = {0, 1, 2};
    GdiGradientFill(dc, vertices, 3, &mesh, 1, GRADIENT_FILL_TRIANGLE);
    GdiBitmap source({0, 0, 16, 16}, BMF_32BPP);
    // AC_SRC_ALPHA expects colours already multiplied by their alpha. This is green at half
    // strength with an alpha of one half; the other half of the picture is fully transparent.
    SetPixels(source.Pixels(), [](LONG x, LONG) { return x < 8 ? 0x80008000 : 0; });
    GdiAlphaBlend(dc, 170, 130, 64, 64, source.Dc(), 0, 0, 16, 16, {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA});
    // Red and blue are equal in the transparent colour, so it matches the RGB value below
    // whichever of the two comes first in a pixel.
    SetPixels(source.Pixels(), [](LONG x, LONG y) { return x < y ? 0xFF00FF : 0x004080; });
    GdiTransparentBlt(dc, 240, 60, 64, 64, source.Dc(), 0, 0, 16, 16, RGB(255, 0, 255));
}

struct Scene {
    const char* name;
    void (*draw)(HDC);
    bool hasText = false; ///< A metafile fixes the places of glyphs, so GDI must draw from it too.
};

constexpr Scene kScenes[] = {
    {"figures", Figures},     {"pens", Pens},         {"brushes", Brushes}, {"mappings", Mappings, true},
    {"clips", Clips, true},   {"texts", Texts, true}, {"depths", Depths},   {"operations", Operations},
    {"others", OtherRecords},
};

bool Alike(ULONG a, ULONG b)
{
    // A channel of 200 matches 208 but not 209.
    const auto close = [](int x, int y) { return std::abs(x - y) <= 8; };
    return close(GetRValue(a), GetRValue(b)) && close(GetGValue(a), GetGValue(b)) && close(GetBValue(a), GetBValue(b));
}

/// The pixels of `a` whose colour `b` has nowhere within `slack` of the same place.
int Strays(const Surface& a, const Surface& b, LONG slack)
{
    int strays = 0;
    for (LONG y = 0; y < kPlainPage.cy; ++y)
        for (LONG x = 0; x < kPlainPage.cx; ++x) {
            const ULONG pixel = PixelAt(a, x, y);
            if (pixel == PixelAt(b, x, y)) continue;
            // A slack of 1 searches nine pixels, and a slack of 0 only the same place. The cut at
            // the edges keeps the search inside the surface.
            const RECTL around = Intersection(Inflated({x, y, x + 1, y + 1}, slack), BoundsOf(b));
            bool found = false;
            for (LONG v = around.top; v < around.bottom; ++v)
                for (LONG u = around.left; u < around.right; ++u)
                    found = found || Alike(pixel, PixelAt(b, u, v));
            strays += !found;
        }
    return strays;
}

// Both directions are needed. If a lacks a thin line that b has, each white pixel of a still finds
// white beside it, and only the search from b to a counts the line.
int Difference(const Surface& a, const Surface& b, LONG slack)
{
    return Strays(a, b, slack) + Strays(b, a, slack);
}

} // namespace

TEST_CASE("A metafile comes out as GDI would draw it, in bands and on a driver's own surface")
{
    for (const auto& [name, draw, hasText] : kScenes) {
        INFO(std::string(name));
        const OwnedMetafile metafile = RecordMetafile(kPlainPage, draw);
        GdiBitmap expected({0, 0, kPlainPage.cx, kPlainPage.cy}, BMF_24BPP);
        PatBlt(expected.Dc(), 0, 0, kPlainPage.cx, kPlainPage.cy, WHITENESS);
        if (hasText)
            PlayEnhMetaFile(expected.Dc(), metafile.get(), &kWholePage);
        else
            draw(expected.Dc());

        const auto banded = PrintPlainly(metafile.get(), kWholePage, PlainSurface::Bands);
        const auto broken = PrintPlainly(metafile.get(), kWholePage, PlainSurface::Device);
        // The inner parentheses are needed because doctest cannot take an expression with &&
        // apart.
        REQUIRE((banded && broken));
        // GDI is another renderer, so a shift of one pixel and a few strays are allowed. The two
        // prints share theirs, and between them no pixel may stray.
        CHECK(Difference(*banded, expected.Pixels(), 1) < 30);
        CHECK(Difference(*banded, *broken, 0) == 0);
    }
    CHECK(LiveDriverSurfaces() == 0);
}

TEST_CASE("One-bit bands have no seams, and a grey has its share of dots")
{
    for (const auto& [name, draw, hasText] : kScenes) {
        INFO(std::string(name));
        const OwnedMetafile metafile = RecordMetafile(kPlainPage, draw);
        const int allowed = draw == Pens ? 2 : 0; // GDI rounds the corners of a wide line away from zero.
        // The same scene is printed in bands of 24 lines and in a single band as high as the page,
        // so a difference can only come from the way it was divided.
        CHECK(Difference(*PrintPlainly(metafile.get(), kWholePage, PlainSurface::MonoBands, 24),
                         *PrintPlainly(metafile.get(), kWholePage, PlainSurface::MonoBands, kPlainPage.cy),
                         0) <= allowed);
    }
    const auto grey = RecordMetafile(kPlainPage, [](HDC dc) { FillBox(dc, {0, 0, 80, 80}, RGB(192, 192, 192)); });
    const auto blank = RecordMetafile(kPlainPage, [](HDC) {});
    // A grey of 192 out of 255 is about one quarter black, so a quarter of the 6400 pixels, 1600,
    // must be dots that the blank page lacks.
    CHECK(Strays(*PrintPlainly(grey.get(), kWholePage, PlainSurface::MonoBands),
                 *PrintPlainly(blank.get(), kWholePage, PlainSurface::MonoBands), 0) == 80 * 80 / 4);
}

TEST_CASE("A picture turns with the world transform")
{
    const TestDib dib(24, true);
    const OwnedMetafile metafile = RecordMetafile(kPlainPage, [&](HDC dc) {
        UseTransform(dc, {0, 1, -1, 0, 100, 0});
        dib.Stretch(dc, 0, 0, 64, 48);
        UseTransform(dc, {0.8f, 0.6f, -0.6f, 0.8f, 200, 100});
        dib.Stretch(dc, 0, 0, 80, 60);
    });
    const auto page = PrintPlainly(metafile.get(), kWholePage, PlainSurface::Bands);
    // This transform sends (x, y) to (100 - y, x), and a picture pixel covers four units. The
    // centre of (98, 62) comes from (62.5, 1.5), which is pixel 15 of row 0.
    CHECK(PixelAt(*page, 98, 62) == PixelAt(dib.pixels, 15, 0));
    CHECK(PixelAt(*page, 54, 2) == PixelAt(dib.pixels, 0, 11));
    // Turned back, the centre (26.5, 82.5) from the origin becomes (70.7, 50.1). At five units to
    // a pixel that is (14, 10).
    CHECK(PixelAt(*page, 226, 182) == PixelAt(dib.pixels, 14, 10));
    // This place is inside the box around the turned picture but outside the picture, so it must
    // stay blank.
    CHECK(PixelAt(*page, 260, 104) == kWhite);
}

TEST_CASE("Every raster operation follows its truth table at any depth and offset")
{
    for (const ULONG format : {BMF_1BPP, BMF_4BPP, BMF_24BPP}) {
        const ULONG ones = (1 << BitsPerPixel(format)) - 1;
        Surface target({48, 1}, format), source({40, 1}, format), mask({40, 1}, BMF_1BPP);
        // Target, source and mask change every 1, 2 and 4 pixels, so that eight neighbours meet
        // all their combinations; the two patterns double these to sixteen.
        SetPixels(source, [=](LONG x, LONG) { return x & 2 ? ones : 0; });
        SetPixels(mask, [](LONG x, LONG) { return x >> 2 & 1; });
        int wrong = 0;
        for (int rop = 0; rop < 256; ++rop)
            for (const ULONG pattern : {0, 1}) {
                SetPixels(target, [=](LONG x, LONG) { return x & 1 ? ones : 0; });
                BRUSHOBJ brush = {pattern * ones};
                // The three left edges differ, so the rows never line up. Target x reads source x
                // + 2 and mask x - 2, which the expected value below repeats.
                RECTL area = {3, 0, 38, 1};
                POINTL sourceCorner = {5, 0}, maskCorner = {1, 0};
                EngBitBlt(&target, &source, &mask, nullptr, nullptr, &area, &sourceCorner, &maskCorner, &brush, nullptr,
                          MakeRop4(rop, ~rop));
                for (LONG x = 0; x < 48; ++x) {
                    const int table = x < area.left || x >= area.right ? kRopTarget : (x - 2) & 4 ? rop : ~rop;
                    // The bit of the table is chosen by pattern, source and target, from high to
                    // low. For x = 3 and pattern 0 the mask is 0, the source 0 and the target 1:
                    // operation 0xCC is inverted to 0x33, and its bit 1 is set. Outside the area
                    // the table is that of the untouched target.
                    wrong += PixelAt(target, x, 0) != (table >> (pattern << 2 | ((x + 2) & 2) | (x & 1)) & 1) * ones;
                }
            }
        CHECK(wrong == 0);
    }
}

TEST_CASE("A mask chooses between two operations as GDI's MaskBlt does")
{
    constexpr SIZEL kSize = {32, 6};
    Surface mask(kSize, BMF_1BPP);
    SetPixels(mask, [](LONG x, LONG y) { return (x / 3 + y) % 2; });
    // CreateBitmap wants rows padded to 16 bits, and 32 pixels make two such words. The rows are
    // copied one by one, from the top.
    std::vector<WORD> maskRows(kSize.cy * 2);
    for (LONG y = 0; y < kSize.cy; ++y)
        std::memcpy(&maskRows[y * 2], Row(mask, y), 4);
    const OwnedBitmap gdiMask(CreateBitmap(kSize.cx, kSize.cy, 1, 1, maskRows.data()));

    // The low byte applies where the mask is 1 and the high byte where it is 0: 0xCCAA copies the
    // source at 0 and keeps the target at 1. None of these operations reads a pattern, so no brush
    // is passed.
    for (const ROP4 rop : {0xCCAA, 0xAACC, 0x55CC, 0x6633}) {
        CAPTURE(rop);
        const RECTL whole = {0, 0, kSize.cx, kSize.cy};
        GdiBitmap engine(whole, BMF_24BPP), gdi(whole, BMF_24BPP), source(whole, BMF_24BPP);
        for (Surface* target : {&engine.Pixels(), &gdi.Pixels()})
            SetPixels(*target, [](LONG x, LONG y) { return (x * 0x070503 + y * 0x302010) & kWhite; });
        SetPixels(source.Pixels(), [](LONG x, LONG y) { return (x * 7 + y * 13) % 5 * 0x3355AA & kWhite; });

        RECTL area = {2, 1, 30, 6};
        POINTL sourceCorner = {1, 0}, maskCorner = {2, 1};
        REQUIRE(EngBitBlt(&engine.Pixels(), &source.Pixels(), &mask, nullptr, nullptr, &area, &sourceCorner,
                          &maskCorner, nullptr, nullptr, rop));
        REQUIRE(MaskBlt(gdi.Dc(), 2, 1, 28, 5, source.Dc(), 1, 0, gdiMask.get(), 2, 1, DWORD(rop) << 16));
        // GDI may still hold the drawing back in its batch, and the pixels are read directly from
        // memory.
        GdiFlush();
        int wrong = 0;
        for (LONG y = 0; y < kSize.cy; ++y)
            for (LONG x = 0; x < kSize.cx; ++x)
                wrong += (PixelAt(engine.Pixels(), x, y) & kWhite) != (PixelAt(gdi.Pixels(), x, y) & kWhite);
        CHECK(wrong == 0);
    }
}

TEST_CASE("A damaged metafile is an error or a page, never a crash")
{
    const Bytes sound = MetafileBytes(RecordMetafile(kPlainPage, Figures).get());
    CHECK_THROWS_AS(MetafileFrom({}), Error);
    CHECK_THROWS_AS(MetafileFrom(std::span(sound).first(sound.size() - 4)), Error);

    // The fixed seed repeats the same damage in every run, so a failure can be reproduced.
    std::minstd_rand random(1);
    constexpr DWORD kHarmful[] = {0, 1, 0x7FFF, 0x10000, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF};
    int refused = 0;
    for (const Scene& scene : kScenes) {
        const Bytes original = MetafileBytes(RecordMetafile(kPlainPage, scene.draw).get());
        for (int round = 0; round < 10; ++round) {
            Bytes damaged = original;
            for (int word = 0; word < 3; ++word)
                reinterpret_cast<DWORD*>(damaged.data())[random() % (damaged.size() / 4)] =
                    kHarmful[random() % std::size(kHarmful)];
            // Either a page or an Error is acceptable. Any other exception leaves the loop and
            // fails the test.
            try {
                PrintPlainly(MetafileFrom(damaged).get(), kWholePage, PlainSurface::Bands, kPlainPage.cy);
            } catch (const Error&) {
                ++refused;
            }
        }
    }
    // If nothing were refused, the damage would not have reached the checks at all.
    CHECK(refused > 0);
}
