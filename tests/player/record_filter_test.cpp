/*
 * Plays pages recorded by GDI through the player and measures where their ink lands. A test
 * records a drawing as metafile bytes, Play draws them onto a sheet in memory under given options,
 * and the bounds of one ink are compared with fixed numbers or with a second playback. Page and
 * sheet are both 1000 units square, so a recorded coordinate is also the pixel to look for.
 */
#include "player/drawing/record_filter.h"

#include "common/base/byte_writer.h"
#include "common/system/metafile.h"
#include "tests/player/recorded_job.h"
#include "tests/player/sheet.h"

#include <doctest.h>

namespace kt::test {
namespace {

using namespace kt::player;

constexpr SIZE kSheet{kPageUnits, kPageUnits};
constexpr RECT kWholeSheet{0, 0, kPageUnits, kPageUnits};

/// The page is drawn at its own size, whatever scale the filter is told.
Sheet Play(ByteSpan page, const PlayOptions& options, const RECT* cell = nullptr, WORD depth = 4)
{
    Sheet sheet(kSheet, depth);
    const OwnedDc dc(CreateCompatibleDC(nullptr));
    const SelectedObject selected(dc.get(), sheet.Bitmap());
    SetGraphicsMode(dc.get(), GM_ADVANCED);
    CHECK(PlayPageMetafile(dc.get(), MetafileFromBytes(page).get(), kWholeSheet, cell, options));
    return sheet;
}

// The null pen leaves only the fill to make ink, so an outline cannot add to the height. Ink
// outside the upper left 400 by 400 pixels is not counted, and a page without ink there gives 0.
LONG InkHeight(const Drawing& draw, const PlayOptions& options)
{
    const Bytes page = RecordPage([&](HDC dc) {
        SelectObject(dc, GetStockObject(BLACK_BRUSH));
        SelectObject(dc, GetStockObject(NULL_PEN));
        draw(dc);
    });
    const RECT ink = Play(page, options).Bounds(Sheet::kBlack, {0, 0, 400, 400});
    return ink.bottom - ink.top;
}

void DrawRule(HDC dc)
{
    PatBlt(dc, 10, 50, 50, 1, PATCOPY);
}

} // namespace

TEST_CASE("thin rectangles are widened on a page that is reduced")
{
    constexpr PlayOptions kReduced{.scale = 46};
    CHECK(InkHeight(DrawRule, {}) == 1);
    CHECK(InkHeight(DrawRule, kReduced) == 6);
    CHECK(InkHeight([](HDC dc) { PatBlt(dc, 10, 50, 50, -1, PATCOPY); }, kReduced) == 6);

    // The fill is 100 rows high, but the clip leaves just row 50 of it, so here the thinness comes
    // from the clip.
    const auto clipped = [](HDC dc) {
        IntersectClipRect(dc, 10, 50, 60, 51);
        PatBlt(dc, 0, 0, 100, 100, BLACKNESS);
    };
    CHECK(InkHeight(clipped, kReduced) == 6);

    const auto magnified = [](HDC dc) {
        const XFORM tiny{0.01f, 0, 0, 0.01f};
        const XFORM twice{2, 0, 0, 2};
        SetGraphicsMode(dc, GM_ADVANCED);
        ModifyWorldTransform(dc, &twice, MWT_LEFTMULTIPLY);
        // Forty states are saved under the doubling transform, and -39 restores the second of
        // them, which drops the tiny transform. The rule is then 1 * 2 = 2 pixels high before it
        // is widened, and still ends at 6, not 12.
        for (int level = 0; level < 40; ++level)
            SaveDC(dc);
        SetWorldTransform(dc, &tiny);
        RestoreDC(dc, -39);
        DrawRule(dc);
    };
    CHECK(InkHeight(magnified, kReduced) == 6);

    const auto polygon = [](HDC dc) {
        const POINT corners[] = {{10, 50}, {60, 50}, {60, 51}, {10, 51}, {10, 50}};
        Polygon(dc, corners, std::size(corners));
    };
    CHECK(InkHeight(polygon, kReduced) == 1);
    CHECK(InkHeight(polygon, {SystemKind::Nt4, 46}) == 6);
    CHECK(InkHeight(polygon, {SystemKind::Windows9x, 46}) == 6);
}

TEST_CASE("the device's default font is replaced by one of ten points")
{
    const auto write = [](HFONT font) {
        return RecordPage([=](HDC dc) {
            const SelectedObject selected(dc, font);
            TextOutA(dc, 10, 10, "Ag", 2);
        });
    };
    // Ten points at 600 units to the inch are 10 * 600 / 72 = 83.3, hence 83. The minus sign makes
    // it the height of the characters, not of their cell.
    const OwnedFont tenPoints(
        CreateFontA(-83, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, FF_MODERN | FIXED_PITCH, ""));
    const RECT replaced = Play(write(HFONT(GetStockObject(DEVICE_DEFAULT_FONT))), {}).Bounds(Sheet::kBlack);
    const RECT expected = Play(write(tenPoints.get()), {}).Bounds(Sheet::kBlack);
    CHECK(replaced.top == expected.top);
    CHECK(replaced.bottom == expected.bottom);
}

TEST_CASE("a page stays in its cell even if it restores states that it has not saved")
{
    Bytes page = RecordPage([](HDC dc) {
        SaveDC(dc);
        RestoreDC(dc, -1);
        FloodedPage(1)(dc);
    });
    // The page saves one state, so changing its -1 to -2 makes it reach for a state from before
    // the page. The search has to succeed first: an empty result lies at the end of the page,
    // whose last four bytes the copy would then overwrite.
    const auto restore = std::ranges::search(page, BytesOf(EMRRESTOREDC{{EMR_RESTOREDC, sizeof(EMRRESTOREDC)}, -1}));
    REQUIRE(!restore.empty());
    std::ranges::copy(BytesOf(LONG(-2)), restore.end() - sizeof(LONG));

    constexpr RECT kCell{200, 300, 400, 500};
    for (const SystemKind system : {SystemKind::WindowsXp, SystemKind::Windows9x})
        CHECK(Play(page, {system}, &kCell).Box(1) == "200,300,400,500");
}

TEST_CASE("a picture that is halftoned first lands where it would have without")
{
    // Two pixels, black and white, of 24 bits.
    const BITMAPINFO info{{sizeof(BITMAPINFOHEADER), 2, 1, 1, 24}};
    const uint8_t pixels[8] = {0, 0, 0, 0xFF, 0xFF, 0xFF};
    const OwnedDc source(CreateCompatibleDC(nullptr));
    const Sheet picture({200, 100});
    const SelectedObject selected(source.get(), picture.Bitmap());
    PatBlt(source.get(), 0, 0, 100, 50, BLACKNESS);

    // On white paper the first leaves black at 100 to 200 across. The last has negative extents,
    // which mirror the picture both ways: its black upper left quarter lands at 300,300 to
    // 500,400.
    const Drawing drawings[] = {
        [&](HDC dc) { StretchDIBits(dc, 100, 200, 200, 100, 0, 0, 2, 1, pixels, &info, DIB_RGB_COLORS, SRCAND); },
        [&](HDC dc) { BitBlt(dc, 100, 200, 200, 100, source.get(), 0, 0, SRCCOPY); },
        [&](HDC dc) { StretchBlt(dc, 500, 400, -400, -200, source.get(), 0, 0, 200, 100, SRCCOPY); },
    };
    for (const Drawing& draw : drawings) {
        CAPTURE(&draw - drawings);
        const RECT halftoned = Play(RecordPage(draw), {.halftone = true}, nullptr, 1).Bounds(Sheet::kBlack);
        const RECT plain = Play(RecordPage(draw), {}, nullptr, 1).Bounds(Sheet::kBlack);
        // Two blank sheets would pass the comparisons below.
        REQUIRE_FALSE(IsRectEmpty(&plain));
        CHECK(std::abs(halftoned.left - plain.left) <= 2);
        CHECK(std::abs(halftoned.top - plain.top) <= 2);
        CHECK(std::abs(halftoned.bottom - plain.bottom) <= 2);
    }
}

} // namespace kt::test
