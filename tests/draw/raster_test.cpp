/*
 * Checks what the driver's hooks paint into raster bands. Most cases draw once and compare the
 * band with a simple model that works out the colour of a single pixel, such as ByTruthTable or
 * MagnifiedAt; others count inked pixels or compare two drawings. Several bands lie some way down
 * the page, since patterns must follow the page and not the band. A fixture is built anew for each
 * run of a case, so changes to pdev or to the font do not reach the next.
 */
#include "host/engine/font.h"
#include "tests/draw/drawing_device.h"

#include <doctest.h>

namespace kt::test {
namespace {

using namespace host;

// The fixture needs a default constructor, so this one fixes the output mode.
struct RasterDevice : DrawingDevice {
    RasterDevice() : DrawingDevice(render::OutputMode::Raster) {}
};

/// An 8 x 8 pattern of black and white.
Paint NoisePattern()
{
    Paint paint = {.pattern = MakeBitmap({8, 8}, BMF_1BPP, Noise)};
    // MakeBitmap gives a 1-bit bitmap two colours of its own, which are replaced here.
    paint.pattern->palette = Palette({kBlack, kWhite});
    return paint;
}

/// At 600 dpi, at this place of the page.
COLORREF MagnifiedAt(const Paint& paint, LONG x, LONG y)
{
    // One pattern pixel covers 4 x 4 device pixels, so the pattern repeats after 32: column 37
    // shows pattern column 37 / 4 % 8 = 1. The coordinates are those of the page, so a caller adds
    // the top of its band, and they must not be negative.
    return ColorAt(*paint.pattern, x / 4 % 8, y / 4 % 8);
}

// Works on the 24 bits one by one. The bits of pattern, source and destination form an index from
// 0 to 7 into the operation's byte: with 0xF0 the indices 4 to 7 are set, the ones where the
// pattern bit is 1, so the result is the pattern.
COLORREF ByTruthTable(unsigned rop, COLORREF pattern, COLORREF source, COLORREF dest)
{
    COLORREF result = 0;
    for (int bit = 0; bit < 24; ++bit)
        result |= (rop >> ((pattern >> bit & 1) * 4 + (source >> bit & 1) * 2 + (dest >> bit & 1)) & 1) << bit;
    return result;
}

TEST_CASE_FIXTURE(RasterDevice, "all 240 operations with a pattern give their truth tables on both kinds of band")
{
    // 40 is not a multiple of the 32 lines after which the pattern repeats, so a driver that
    // ignored the band's place would be found out: row 0 must show pattern row 40 / 4 % 8 = 2.
    constexpr LONG kBandTop = 40;
    // Begins three rows above the band, so the source must be advanced by as many rows.
    constexpr RECTL kArea = {27, -3, 38, 7};
    const Paint paint = NoisePattern();
    for (const ULONG format : {BMF_1BPP, BMF_24BPP}) {
        // On the colour band the source is indexed, so its pixels mean nothing untranslated.
        const auto source =
            MakeBitmap({16, 16}, format == BMF_1BPP ? BMF_1BPP : BMF_8BPP, [](LONG x, LONG y) { return Noise(y, x); });
        if (format == BMF_1BPP) source->palette = Palette({kBlack, kWhite});
        const auto band = Band({40, 8}, format, kBandTop);
        const auto before = MakeBitmap(band->sizlBitmap, format, [](LONG x, LONG y) { return Noise(x, y + 99); });
        // The bits are copied raw into the band below, so both need the same format and the same
        // palette.
        before->palette = band->palette;

        for (unsigned rop = 0; rop < 256; ++rop) {
            // With equal halves the operation does not depend on the pattern, as 0xCC does not.
            // That leaves out 16 of the 256.
            if (rop >> 4 == rop % 16) continue;
            CAPTURE(format);
            CAPTURE(rop);
            // Restores the band, or the result of one operation would be the destination of the
            // next.
            std::ranges::copy(render::BitsOf(*before), render::BitsOf(*band).begin());
            // The same operation in both bytes makes the ROP4 independent of a mask.
            REQUIRE(BitBlt(*band, kArea, rop << 8 | rop, {source.get(), {2, 1}, paint}));
            REQUIRE(FirstDifference(*band, [&](LONG x, LONG y) {
                        const COLORREF dest = ColorAt(*before, x, y);
                        // The top needs no test, as it lies above row 0. For a pixel inside, (27,
                        // 0) takes source pixel (2, 4).
                        if (x < kArea.left || x >= kArea.right || y >= kArea.bottom) return dest;
                        return ByTruthTable(rop, MagnifiedAt(paint, x, y + kBandTop),
                                            ColorAt(*source, x - kArea.left + 2, y - kArea.top + 1), dest);
                    }) == "");
        }
    }
}

TEST_CASE_FIXTURE(RasterDevice, "patterns and hatches run on across the seam between bands")
{
    constexpr SIZEL kPage = {72, 80};
    // Within the 32 lines of a pattern, so that one starting afresh in the lower band would
    // differ: its first row must show pattern row 6.
    constexpr LONG kSeam = 24;
    for (const Paint& paint : {NoisePattern(), Paint{.hatch = HS_FDIAGONAL, .background = kWhite}}) {
        for (const bool asPath : {false, true}) {
            CAPTURE(asPath);
            const auto drawFrom = [&](LONG top) {
                auto band = Band({kPage.cx, kPage.cy - top}, BMF_24BPP, top);
                // The whole page in the coordinates of the band. For the lower band it starts at
                // row -24.
                const RECTL area = RectAt({0, -top}, kPage);
                Outline outline;
                outline.AddRectangle(area);
                CHECK((asPath ? Fill(*band, outline, paint) : BitBlt(*band, area, kPatternCopy, {.paint = paint})));
                return band;
            };
            // The first band is finished before the second one is made, as Band changes the
            // description that the driver uses.
            const auto whole = drawFrom(0), lower = drawFrom(kSeam);
            // Two blank bands would also agree, so there must be ink.
            CHECK(CountInk(*lower, BoundsOf(*lower)) > 0);
            CHECK(FirstDifference(*lower, [&](LONG x, LONG y) { return ColorAt(*whole, x, y + kSeam); }) == "");
            // A hatch has no model here; for it the agreement of the two bands is the test.
            if (paint.pattern)
                CHECK(FirstDifference(*whole, [&](LONG x, LONG y) { return MagnifiedAt(paint, x, y); }) == "");
        }
    }
}

TEST_CASE_FIXTURE(RasterDevice, "a pattern stays within its mask and its clip")
{
    const auto band = Band({48, 16}, BMF_24BPP);
    const Paint paint = NoisePattern();
    const auto mask = MakeBitmap({40, 16}, BMF_1BPP, [](LONG x, LONG) { return x % 3 == 0; });
    Clip clip({{0, 0, 48, 5}, {20, 5, 48, 16}});
    // The low byte, 0xF0, paints the pattern where the mask is 1; the high byte, 0xAA, keeps the
    // page where it is 0. Mask column 0 falls on band column 7.
    REQUIRE(BitBlt(*band, {7, 0, 47, 16}, 0xAAF0, {.paint = paint, .clip = &clip, .mask = mask.get()}));
    CHECK(FirstDifference(*band, [&](LONG x, LONG y) {
              // (10, 3) is painted, as mask column 3 is set. (10, 8) is not, since below row 5 the
              // clip starts at column 20.
              const bool painted = x >= 7 && x < 47 && (x - 7) % 3 == 0 && (y < 5 || x >= 20);
              return painted ? MagnifiedAt(paint, x, y) : kWhite;
          }) == "");
}

TEST_CASE_FIXTURE(RasterDevice, "the mask of a brush is magnified with its pattern")
{
    const auto band = Band({40, 12}, BMF_24BPP, 8);
    const Paint paint = {.pattern = MakeBitmap({8, 8}, BMF_4BPP, Noise)};
    const auto mask = MakeBitmap({8, 8}, BMF_1BPP, [](LONG x, LONG y) { return x == y; });
    Brush brush(paint, *band);
    // The mask is given to the brush here and not to the blit below, which passes no mask surface.
    REQUIRE(RealizeWithMask(brush, *band, *paint.pattern, *mask));

    RECTL all = BoundsOf(*band);
    REQUIRE(band->draw.bitBlt(band.get(), nullptr, nullptr, nullptr, nullptr, &all, nullptr, nullptr, &brush, nullptr,
                              0xAAF0));
    CHECK(FirstDifference(*band, [&](LONG x, LONG y) {
              return x / 4 % 8 == (y + 8) / 4 ? MagnifiedAt(paint, x, y + 8) : kWhite;
          }) == "");
}

TEST_CASE_FIXTURE(RasterDevice, "patterns are left to the engine when they are not to be magnified")
{
    SUBCASE("below 300 dpi")
    {
        pdev.devmode.dmPrintQuality = 100;
    }
    SUBCASE("by the user's wish")
    {
        pdev.hookControl = render::HookControl::EngineFills;
    }
    const auto band = Band({20, 20}, BMF_24BPP);
    const Paint paint = NoisePattern();
    REQUIRE(BitBlt(*band, BoundsOf(*band), kPatternCopy, {.paint = paint}));
    // Here the pattern repeats after 8 pixels, not 32, and the hook still has to report success.
    CHECK(FirstDifference(*band, [&](LONG x, LONG y) { return ColorAt(*paint.pattern, x % 8, y % 8); }) == "");
}

TEST_CASE_FIXTURE(RasterDevice, "a line of one pixel is two wide, unless it is dashed or on the band's last row")
{
    for (const ULONG format : {BMF_1BPP, BMF_24BPP}) {
        CAPTURE(format);
        const auto band = Band({64, 64}, format);
        const auto lineTo = [&](POINTL from, POINTL to) {
            Brush black({kBlack}, *band);
            RECTL bounds = BoundsOf(*band);
            CHECK(band->draw.lineTo(band.get(), nullptr, &black, from.x, from.y, to.x, to.y, &bounds, kCopyPen));
        };
        CHECK(Stroke(*band, Polyline({{4, 2}, {24, 2}}), kBlack));
        // A stroke includes both its ends, so columns 4 to 24 make 21 pixels. The second count
        // finds the same number in rows 2 and 3 alone, so nothing lies elsewhere.
        CHECK(CountInk(*band, {0, 0, 64, 8}) == 2 * 21);
        CHECK(CountInk(*band, {4, 2, 25, 4}) == 2 * 21);

        // The dashes must stay in row 10, one pixel high.
        CHECK(Stroke(*band, Polyline({{4, 10}, {14, 10}}), kBlack, {.dashes = {1, 1}}));
        CHECK(CountInk(*band, {0, 10, 64, 11}) > 0);
        CHECK(CountInk(*band, {0, 11, 64, 16}) == 0);

        lineTo({4, 20}, {24, 20});
        // A line drawn by lineTo leaves out its last pixel, so it is 20 long where the stroke has
        // 21.
        CHECK(CountInk(*band, {4, 20, 24, 22}) == 2 * 20);
        lineTo({50, 20}, {50, 30});
        CHECK(CountInk(*band, {50, 20, 52, 30}) == 2 * 10);
        lineTo({4, 30}, {14, 40});
        // A block of 2 x 2 at each step puts columns 9 and 10 into row 35, and the step before
        // adds 8 and 9. Together that is three pixels.
        CHECK(CountInk(*band, {0, 35, 40, 36}) == 3);
        // There is no row below 63 to widen into, so the line stays at 20 pixels.
        lineTo({4, 63}, {24, 63});
        CHECK(CountInk(*band, {0, 50, 64, 64}) == 20);

        // A line wholly below the band is no error.
        CHECK(Stroke(*band, Polyline({{4, 200}, {24, 200}}), kBlack));
    }
}

// A masking pen inks where the page inks or the pen does, and on a colour band that is the darker of the two.
TEST_CASE_FIXTURE(RasterDevice, "a masking pen keeps the darker of each colour of a colour band and its own")
{
    using Draw = std::function<BOOL(Surface & band, CLIPOBJ * clip, COLORREF color, MIX mix)>;
    const auto outline = [](std::initializer_list<RECTL> boxes) {
        Outline shape;
        for (const RECTL& box : boxes)
            shape.AddRectangle(box);
        return shape;
    };
    // One entry for each way of drawing, all with the same signature, so that the loop below can
    // draw a shape twice with different pens.
    const std::pair<const char*, Draw> shapes[] = {
        {"filled",
         [&](Surface& band, CLIPOBJ* clip, COLORREF color, MIX mix) {
             // The boxes overlap from (20, 10) to (40, 20), and alternate mode leaves that part
             // open.
             return Fill(band, outline({{5, 3, 40, 20}, {20, 10, 60, 40}}), {color}, clip, mix);
         }},
        {"wide pen",
         [](Surface& band, CLIPOBJ* clip, COLORREF color, MIX mix) {
             return Stroke(band, Polyline({{3, 3}, {50, 30}, {10, 40}}), color, {.width = 5, .join = JOIN_MITER}, clip,
                           mix);
         }},
        {"hairline",
         [](Surface& band, CLIPOBJ* clip, COLORREF color, MIX mix) {
             return Stroke(band, Polyline({{3, 30}, {60, 5}}), color, {}, clip, mix);
         }},
        {"line",
         [](Surface& band, CLIPOBJ* clip, COLORREF color, MIX mix) {
             Brush brush({color}, band);
             RECTL bounds = BoundsOf(band);
             return band.draw.lineTo(&band, clip, &brush, 2, 44, 60, 44, &bounds, mix);
         }},
        {"stroked and filled",
         [&](Surface& band, CLIPOBJ* clip, COLORREF color, MIX mix) {
             Path path(outline({{8, 8, 50, 36}}));
             Brush pen({color}, band), brush({color}, band);
             LineAttributes line({.width = 3});
             Xform transform;
             POINTL origin{};
             return band.draw.strokeAndFillPath(&band, &path, clip, &transform, &pen, &line, &brush, &origin, mix,
                                                FP_ALTERNATEMODE);
         }},
    };

    constexpr COLORREF kPen = RGB(192, 128, 96);
    // The minimum of each colour is not the AND of its bits: a page value of 50 under a pen of 128
    // must stay 50, while the AND would give 0.
    const auto darker = [](COLORREF a, COLORREF b) {
        return RGB(std::min(GetRValue(a), GetRValue(b)), std::min(GetGValue(a), GetGValue(b)),
                   std::min(GetBValue(a), GetBValue(b)));
    };
    for (const auto& [name, draw] : shapes) {
        CAPTURE(name);
        Clip clip({{0, 0, 64, 25}, {12, 25, 64, 48}});
        const auto covered = Band({64, 48}, BMF_24BPP);
        // Drawn in plain black first, which shows the pixels that the shape covers under this
        // clip. The comparison below uses it as a stencil.
        REQUIRE(draw(*covered, &clip, kBlack, kCopyPen));

        const auto band = Band({64, 48}, BMF_24BPP);
        const auto before = MakeBitmap(band->sizlBitmap, BMF_24BPP, [](LONG x, LONG y) { return Noise(x, y + 7); });
        before->palette = band->palette;
        std::ranges::copy(render::BitsOf(*before), render::BitsOf(*band).begin());
        REQUIRE(draw(*band, &clip, kPen, MixOf(R2_MASKPEN, false)));
        // Guards against a shape that covers nothing, for which the comparison would prove little.
        CHECK(CountInk(*covered, BoundsOf(*covered)) > 0);
        CHECK(FirstDifference(*band, [&](LONG x, LONG y) {
                  const COLORREF page = ColorAt(*before, x, y);
                  return ColorAt(*covered, x, y) == kBlack ? darker(page, kPen) : page;
              }) == "");
    }
}

TEST_CASE_FIXTURE(RasterDevice, "a colour source is halftoned on a 1-bit band, whatever the operation")
{
    const auto band = Band({32, 32}, BMF_1BPP);
    const auto source =
        MakeBitmap({42, 16}, BMF_24BPP, [](LONG x, LONG) { return x < 10 ? kBlack : RGB(128, 128, 128); });
    // Starts at source column 10, past the black ones, so the band receives only middle grey, and
    // exactly half its pixels must be inked.
    REQUIRE(BitBlt(*band, {0, 0, 32, 16}, kSourceCopy, {source.get(), {10, 0}}));
    CHECK(CountInk(*band, {0, 0, 32, 16}) == 32 * 16 / 2);

    // Operation 0 blackens the last eight columns of the lower half, to give the next call a black
    // destination.
    REQUIRE(BitBlt(*band, {24, 16, 32, 32}, 0, {}));
    // 0x88 is source AND destination: the grey appears halftoned on white and black stays black.
    // The area starts at -10, so the source's ten black columns fall outside the band. If they
    // were not skipped, the count would exceed half.
    REQUIRE(BitBlt(*band, {-10, 16, 32, 32}, 0x8888, {source.get()}));
    CHECK(CountInk(*band, {0, 16, 24, 32}) == 24 * 16 / 2);
    CHECK(CountInk(*band, {24, 16, 32, 32}) == 8 * 16);

    const auto masked = Band({32, 16}, BMF_1BPP);
    const auto mask = MakeBitmap({32, 16}, BMF_1BPP, [](LONG x, LONG) { return x < 8; });
    // Where the mask is 1, in the first eight columns, 0xAA keeps the white page. Elsewhere 0xCC
    // copies the grey.
    REQUIRE(BitBlt(*masked, BoundsOf(*masked), 0xCCAA,
                   {.source = source.get(), .sourcePoint = {10, 0}, .mask = mask.get()}));
    CHECK(CountInk(*masked, {0, 0, 8, 16}) == 0);
    CHECK(CountInk(*masked, {8, 0, 32, 16}) == 24 * 16 / 2);
}

struct TextDevice : RasterDevice {
    FontCache fonts;
    Font& font = fonts.Realize({.lfFaceName = L"Liberation Sans"}, 1000, 600);

    /// Draws a large I, of which the band sees a slice.
    void Write(Surface& band, COLORREF color)
    {
        // The baseline is at row 500, far below these low bands, so they cut through the stem of
        // the letter.
        const GlyphRun run = {&font, L"I", false, font.Face().GlyphsOf(L"I"), {{0, 500}}};
        TextString string(run);
        string.rclBkGround.right += 20; // A character's cell is wider than its ink.
        Brush brush({color}, band);
        POINTL origin{};
        CHECK(band.draw.textOut(&band, &string, &font, nullptr, nullptr, nullptr, &brush, nullptr, &origin, kCopyPen));
    }
};

TEST_CASE_FIXTURE(TextDevice, "all text in black spares white only where the model keeps it")
{
    const auto printed = [&](COLORREF color) {
        const auto band = Band({256, 8}, BMF_24BPP);
        // A background that is neither white nor black, so that white text can be told from no
        // text.
        SetPixels(*band, [](LONG, LONG) { return RGB(9, 9, 9); });
        Write(*band, color);
        // This pixel lies in the stem of the I.
        return ColorAt(*band, 140, 4);
    };
    // The colour survives until the settings below ask for black text.
    CHECK(printed(kBlue) == kBlue);
    pdev.devmode.pdCapsB = CapsB::BlackText;
    pdev.devmode.pdFeature41 = 1;
    pdev.keepWhite = true;
    CHECK(printed(kBlue) == kBlack);
    CHECK(printed(kWhite) == kWhite);
    pdev.keepWhite = false;
    CHECK(printed(kWhite) == kBlack);
}

TEST_CASE_FIXTURE(TextDevice, "simulated bold of a double-byte font is smeared along its baseline")
{
    const auto plain = Band({256, 8}, BMF_24BPP), bold = Band({256, 8}, BMF_24BPP);
    // The plain text has to be written first, because the font is shared and is altered below.
    Write(*plain, kBlack);
    font.flFontType |= FO_SIM_BOLD | FO_DBCS_FONT;
    font.xform.transform.xAxis = {0.6, 0};
    Write(*bold, kBlack);
    // Along a horizontal baseline the smear widens the stem by three pixels in a row, and no lines
    // are needed beyond the band.
    CHECK(CountInk(*bold, {0, 4, 256, 5}) == CountInk(*plain, {0, 4, 256, 5}) + 3);
    CHECK(pdev.bands.overlapAfter == 0);

    // With the baseline running down the page, the smear goes across the bands, and the overlap
    // changes from 0 to 16.
    font.xform.transform.xAxis = {0, 0.6};
    Write(*bold, kBlack);
    CHECK(pdev.bands.overlapAfter == 16);
}

TEST_CASE_FIXTURE(RasterDevice, "a hook draws nothing between pages and fails once the job is aborted")
{
    const auto band = Band({8, 8}, BMF_1BPP);
    // Operation 0 gives black without a source or a brush, so any drawing that took place would
    // show in the final count.
    const auto blacken = [&] { return BitBlt(*band, BoundsOf(*band), 0, {}); };
    pdev.jobFlags = {};
    CHECK(blacken());
    pdev.jobFlags = render::JobState::PageOpen | render::JobState::Aborted;
    CHECK_FALSE(blacken());
    CHECK_FALSE(Stroke(*band, Polyline({{0, 0}, {7, 7}}), kBlack));

    // A surface without a device is refused, with the reason in the last error.
    band->dhpdev = nullptr;
    CHECK_FALSE(blacken());
    CHECK(GetLastError() == ERROR_INVALID_PARAMETER);
    // One count at the end covers the calls that succeeded as well as those that failed.
    CHECK(CountInk(*band, BoundsOf(*band)) == 0);
}

} // namespace
} // namespace kt::test
