/*
 * Sends images, stretches, patterns and hatches through the driver in vector mode and looks at
 * what a printer would make of them. Many cases give one lambda to Disagreement, which runs it on
 * the driver's page and on a blank surface of the engine's; an empty string means that all pixels
 * agree. Others read the commands as text through Lines. Commands pile up for the life of the
 * fixture, so those cases take the last line, a fixed index or a difference of counts.
 */
#include "tests/draw/vector_device.h"

#include <doctest.h>

namespace kt::test {
namespace {

using namespace host;
using enum xl::Operator;
using render::DeviceOptions, render::DitherFlags;

constexpr ULONG kFormats[] = {BMF_1BPP, BMF_4BPP, BMF_8BPP, BMF_16BPP, BMF_24BPP, BMF_32BPP};

// Maps the whole source onto dest, whose left and right may be swapped to mirror the image.
// COLORONCOLOR picks or repeats source pixels without blending them, which keeps the expected
// pixels exact.
BOOL Stretch(Surface& page, RECTL dest, Surface& source, CLIPOBJ* clip = nullptr)
{
    Translation translation(source.palette, page.palette);
    RECTL all = BoundsOf(source);
    return page.draw.stretchBlt(&page, &source, nullptr, clip, &translation, nullptr, nullptr, &dest, &all, nullptr,
                                COLORONCOLOR);
}

TEST_CASE_FIXTURE(VectorDevice, "images of every depth land where they were drawn, in either compression")
{
    // The body runs once for each subcase. The stream version set there decides the mode that each
    // ReadImage must name: 1 under V3_0, 3 under V2_1.
    int compressMode = 1;
    SUBCASE("PackBits")
    {
        pdev.streamVersion = render::StreamVersion::V3_0;
    }
    SUBCASE("delta rows")
    {
        pdev.streamVersion = render::StreamVersion::V2_1;
        compressMode = 3;
    }
    // The corner of the surface is on the page, although the page's bounds begin at the paper's margins.
    pdev.pageBounds = {100, 100, 5000, 6500};

    CHECK(Disagreement([](Surface& page) {
              Clip box({{0, 22, 90, 36}}), steps({{0, 44, 50, 50}, {10, 50, 96, 60}});
              LONG left = 0;
              // Six formats, 16 pixels apart, take up the 96 pixels of the corner's width.
              for (const ULONG format : kFormats) {
                  const auto source = MakeBitmap({20, 20}, format, Noise);
                  // A copy of the source's bits, compared at the end of the round, shows whether
                  // the driver changed the caller's bitmap while converting it.
                  const Bytes before(render::BitsOf(*source).begin(), render::BitsOf(*source).end());
                  // Source column 3 begins inside a byte at 1 and 4 bits a pixel, so rows have to
                  // be shifted before they are sent.
                  CHECK(BitBlt(page, RectAt({left, 1}, {13, 17}), kSourceCopy, {source.get(), {3, 2}}) == TRUE);
                  CHECK(BitBlt(page, RectAt({left, 20}, {15, 20}), kSourceCopy, {source.get(), {8, 0}, {}, &box}) ==
                        TRUE);
                  // 0x66 is source XOR page, so a pixel painted twice where the clip is taken in
                  // pieces would fall back to its old colour.
                  CHECK(BitBlt(page, RectAt({left, 42}, {15, 20}), 0x6666, {source.get(), {}, {}, &steps}) == TRUE);
                  CHECK(BitBlt(page, RectAt({left + 13, 1}, {2, 9}), kPatternCopy, {.paint = Paint{RGB(left, 0, 0)}}) ==
                        TRUE);
                  CHECK(std::ranges::equal(before, render::BitsOf(*source)));
                  left += 16;
              }
          }) == "");
    for (const XlCommand& command : Commands())
        if (command.op == ReadImage) CHECK(command.Integer(xl::Attribute::CompressMode) == compressMode);
}

TEST_CASE_FIXTURE(VectorDevice, "a large image is cut into blocks that the printer can take")
{
    pdev.streamVersion = render::StreamVersion::V2_1;
    const auto source = MakeBitmap({200, 120}, BMF_24BPP, Noise);
    CHECK(Disagreement([&](Surface& page) { BitBlt(page, BoundsOf(*source), kSourceCopy, {source.get()}); },
                       {200, 120}) == "");
    // A row has 200 * 3 = 600 bytes and 120 rows have 72,000. Noise hardly compresses, so at
    // 32,767 bytes a block this takes three.
    CHECK(Lines({ReadImage}).size() == 3);
    for (const XlCommand& command : Commands())
        CHECK(command.data.value_or(Bytes()).size() <= 32767);
}

TEST_CASE_FIXTURE(VectorDevice, "operations of brush, source and page come out as the engine computes them")
{
    // Swapping x and y gives the backdrop another noise than the source, so that an operation
    // which mixes up the two is noticed.
    const auto backdrop = MakeBitmap(kCorner, BMF_24BPP, [](LONG x, LONG y) { return Noise(y, x); });
    const auto source = MakeBitmap({8, 8}, BMF_4BPP, Noise), mask = MakeBitmap({8, 8}, BMF_1BPP, Noise);
    CHECK(Disagreement([&](Surface& page) {
              BitBlt(page, BoundsOf(*backdrop), kSourceCopy, {backdrop.get()});
              // Every ternary operation gets its own cell in a grid of 16 by 16: 0x5A, for one, is
              // drawn at (40, 20). Cells are 4 pixels apart and images 3 wide, so backdrop between
              // them shows any spill. The same code in both bytes means that no mask is needed.
              for (LONG rop = 0; rop < 256; ++rop)
                  CHECK(BitBlt(page, RectAt({rop % 16 * 4, rop / 16 * 4}, {3, 3}), rop << 8 | rop,
                               {source.get(), {}, Paint{RGB(0x0F, 0x33, 0x55)}}) == TRUE);
              // The low byte applies where the mask is 1 and the high byte where it is 0: 0xCC
              // copies the source, 0xAA leaves the page as it was.
              CHECK(BitBlt(page, {80, 8, 88, 16}, 0xAACC, {.source = source.get(), .mask = mask.get()}) == TRUE);
          }) == "");
}

TEST_CASE_FIXTURE(VectorDevice, "a stretch sends the source that its clip shows")
{
    const auto source = MakeBitmap({10, 8}, BMF_8BPP, Noise);
    CHECK(Disagreement([&](Surface& page) {
              // Both images are enlarged four times. The first clip hides 20 of 40 columns, which
              // leaves 5 of the 10 source columns to send.
              Clip rightHalf({{20, 0, 96, 64}}), steps({{50, 0, 70, 9}, {60, 9, 96, 64}});
              CHECK(Stretch(page, {0, 0, 40, 32}, *source, &rightHalf) == TRUE);
              // The top 12 rows lie above the page, which is 3 source rows, so 5 of 8 are sent and
              // land on 20 rows. The two clip rectangles together span the full width, so all 10
              // columns stay.
              CHECK(Stretch(page, {50, -12, 90, 20}, *source, &steps) == TRUE);
              // Left is greater than right here, so the image comes out mirrored.
              CHECK(Stretch(page, {30, 40, 0, 64}, *source) == TRUE);
          }) == "");
    const Texts images = Lines({BeginImage});
    CHECK(images.at(0).ends_with("SourceWidth=5 SourceHeight=8 DestinationSize=(20, 32)"));
    CHECK(images.at(1).ends_with("SourceWidth=10 SourceHeight=5 DestinationSize=(40, 20)"));

    // One source column covers 40 page columns, so this clip needs just the last one. The
    // destination shrinks with it to the single visible column, not to the 40 that the source
    // column would fill.
    Clip sliver({{399, 0, 400, 8}});
    Stretch(Page(), {0, 0, 400, 8}, *source, &sliver);
    CHECK(Lines({BeginImage}).back().ends_with("SourceWidth=1 SourceHeight=8 DestinationSize=(1, 8)"));
}

// Takes the place of EngStretchBltROP and reports failure, so that the driver has to find its own
// way.
BOOL APIENTRY CannotStretch(SURFOBJ*, SURFOBJ*, SURFOBJ*, CLIPOBJ*, XLATEOBJ*, COLORADJUSTMENT*, POINTL*, RECTL*,
                            RECTL*, POINTL*, ULONG, BRUSHOBJ*, DWORD)
{
    return FALSE;
}

TEST_CASE_FIXTURE(VectorDevice, "a stretch that the engine cannot do is sent with its brush")
{
    const Redirection engine("EngStretchBltROP", CannotStretch);
    const auto source = MakeBitmap({4, 4}, BMF_24BPP, Noise);
    CHECK(Disagreement([&](Surface& page) {
              Translation translation(source->palette, page.palette);
              Brush brush({kRed}, page);
              RECTL dest = {8, 8, 40, 40}, all = BoundsOf(*source);
              // 0xC0 is source AND brush, so an image sent without its brush would show the
              // source's full colours and disagree.
              CHECK(page.draw.stretchBltRop(&page, source.get(), nullptr, nullptr, &translation, nullptr, nullptr,
                                            &dest, &all, nullptr, COLORONCOLOR, &brush, 0xC0C0) == TRUE);
          }) == "");
}

// The replacement is a plain function with no context of its own, so it counts in a global, which
// each case sets back to zero.
int engineStretches;

BOOL APIENTRY CountEngineStretch(SURFOBJ*, SURFOBJ*, SURFOBJ*, CLIPOBJ*, XLATEOBJ*, COLORADJUSTMENT*, POINTL*, RECTL*,
                                 RECTL*, POINTL*, ULONG)
{
    ++engineStretches;
    // Reports success without drawing, so the driver takes the stretch as done and has no reason
    // to send the image itself.
    return TRUE;
}

TEST_CASE_FIXTURE(VectorDevice, "the model may leave every stretch to the engine, or only those that shrink an image")
{
    const auto source = MakeBitmap({10, 8}, BMF_8BPP, Noise);
    const struct {
        DeviceOptions options;
        int toEngine;
    } cases[] = {{{}, 0}, {DeviceOptions::EngineStretches, 2}, {DeviceOptions::EngineReduces, 1}};
    for (const auto& [options, toEngine] : cases) {
        pdev.deviceOptions = options;
        engineStretches = 0;
        const Redirection engine("EngStretchBlt", CountEngineStretch);
        const size_t imagesBefore = Lines({BeginImage}).size();
        CHECK(Stretch(Page(), {0, 0, 40, 32}, *source) == TRUE);
        CHECK(Stretch(Page(), {0, 0, 5, 4}, *source) == TRUE);
        CHECK(engineStretches == toEngine);
        // Whatever the engine did not get must have been sent as an image, one for each stretch;
        // the count is a difference because earlier cases have left theirs in the stream.
        CHECK(Lines({BeginImage}).size() - imagesBefore == size_t(2 - toEngine));
    }
}

TEST_CASE_FIXTURE(VectorDevice, "a transparent blit leaves the page under its key colour")
{
    pdev.deviceOptions = DeviceOptions::TransparentBlits;
    CHECK(
        Disagreement([](Surface& page) {
            BitBlt(page, {0, 0, 96, 10}, kPatternCopy, {.paint = Paint{kRed}});
            LONG left = 0;
            for (const ULONG format : kFormats) {
                // With at most three colours in the image, the key taken from its first pixel is
                // likely to turn up elsewhere too.
                const auto source = MakeBitmap({7, 9}, format, [](LONG x, LONG y) { return Noise(x, y) % 3 * 0x0101; });
                Translation translation(source->palette, page.palette);
                RECTL dest = RectAt({left, 0}, {14, 18}), all = BoundsOf(*source);
                // The key is a raw pixel value in the source's own format, such as a palette
                // index, and not an RGB colour.
                CHECK(page.draw.transparentBlt(&page, source.get(), nullptr, &translation, &dest, &all,
                                               PixelAt(*source, 0, 0), 0) == TRUE);
                left += 16;
            }
        }) == "");
    // Each transparent blit is sent as two images, which makes twelve for the six formats.
    CHECK(Lines({BeginImage}).size() == 2 * std::size(kFormats));
}

TEST_CASE_FIXTURE(VectorDevice, "on grey output the model's flags say who halftones an image")
{
    struct Case {
        DitherFlags flags;
        ULONG format;
        // How many times larger the 8 by 8 image is drawn. It matters when both halftone flags are
        // set: at 2 the driver still halftones, at 3 the printer does.
        LONG enlargement;
        std::string_view begins;
    };
    // ColorMapping 1 is indexed and 0 direct; ColorDepth 0 is one bit a pixel and 2 is eight. One
    // bit therefore means that the driver has already halftoned the image.
    constexpr std::string_view kHalftoned = "BeginImage ColorMapping=1 ColorDepth=0",
                               kIndexed = "BeginImage ColorMapping=1 ColorDepth=2",
                               kGray = "BeginImage ColorMapping=0 ColorDepth=2";
    using enum DitherFlags;
    for (const Case& c : {Case{HostHalftone, BMF_24BPP, 3, kHalftoned},
                          {DeviceHalftone, BMF_24BPP, 1, kGray},
                          {HostHalftone | DeviceHalftone, BMF_24BPP, 2, kHalftoned},
                          {HostHalftone | DeviceHalftone, BMF_24BPP, 3, kGray},
                          {HostHalftone, BMF_8BPP, 1, kIndexed},
                          {HostHalftone | HalftoneIndexed, BMF_8BPP, 1, kHalftoned},
                          {DeviceHalftone | GrayImages, BMF_8BPP, 1, kGray}}) {
        UseGray(c.flags);
        Stretch(Page(), RectAt({}, {8 * c.enlargement, 8 * c.enlargement}), *MakeBitmap({8, 8}, c.format, Noise));
        CHECK(Lines({BeginImage}).back().substr(0, c.begins.size()) == c.begins);
    }
    CHECK_NOTHROW(Print());
}

TEST_CASE_FIXTURE(VectorDevice, "our halftone is aligned to the page and never inks pure white")
{
    UseGray(DitherFlags::HostHalftone);
    const auto source = MakeBitmap({3, 1}, BMF_24BPP, [](LONG x, LONG) {
        return std::array{kBlack, RGB(100, 100, 100), kWhite}[x];
    });
    // Three source pixels on 48 columns give 16 each: black from 1, grey from 17 and white from
    // 33.
    REQUIRE(Stretch(Page(), {1, 2, 49, 18}, *source) == TRUE);
    CHECK(FirstDifference(Print()->page, [&](LONG x, LONG y) {
              // Grey 100 is inked where the threshold is 100 or more. The threshold is found from
              // the page's x and y, not from the image's corner at (1, 2), so neighbouring images
              // share one grid.
              const bool dark = x < 17 || (x < 33 && pdev.dither.thresholds[y % 4 * 4 + x % 4] >= 100);
              return x >= 1 && y >= 2 && y < 18 && dark ? kBlack : kWhite;
          }) == "");
}

TEST_CASE_FIXTURE(VectorDevice, "a pattern prints four times as large, whether the printer repeats it or we do")
{
    for (const DeviceOptions options : {DeviceOptions{}, DeviceOptions::AnyPatternSize}) {
        for (const ULONG format : kFormats) {
            for (const LONG size : {8, 6}) {
                CAPTURE(format);
                CAPTURE(size);
                pdev.deviceOptions = options;
                // Without the model's word the printer repeats only patterns of whole bytes.
                const bool repeated = size == 8 || options == DeviceOptions::AnyPatternSize;
                const Paint paint = {.pattern = MakeBitmap({size, size}, format, Noise)};
                REQUIRE(BitBlt(Page(), {5, 3, 40, 38}, kPatternCopy, {.paint = paint}) == TRUE);
                // The last command of these two kinds tells which way was taken: a pattern that
                // the printer repeats, or an image already filled with copies.
                CHECK(Lines({EndRastPattern, EndImage}).back() == (repeated ? "EndRastPattern" : "EndImage"));
                CHECK(FirstDifference(Print({40, 38})->page, [&](LONG x, LONG y) {
                          // The tiles count from the page's corner, not from the box at (5, 3):
                          // with size 6, x = 30 shows pattern column 30 / 4 % 6 = 1.
                          return x >= 5 && y >= 3 ? ColorAt(*paint.pattern, x / 4 % size, y / 4 % size) : kWhite;
                      }) == "");
            }
        }
    }
}

TEST_CASE_FIXTURE(VectorDevice, "hatches are the driver's own and take the ten pattern ids in turn")
{
    BitBlt(Page(), {0, 0, 48, 48}, kPatternCopy, {.paint = Paint{kBlue}});
    // The high byte 0xAA keeps the page between the hatch lines, so the blue shows through and the
    // green background must not.
    BitBlt(Page(), {0, 0, 48, 48}, 0xAAF0, {.paint = Paint{kRed, HS_CROSS, RGB(0, 255, 0)}});
    BitBlt(Page(), {48, 0, 96, 48}, kPatternCopy, {.paint = Paint{kRed, HS_DIAGCROSS, kBlack}});
    CHECK(FirstDifference(Print({96, 48})->page, [](LONG x, LONG y) {
              // The pattern's 16 cells cover 48 pixels, three for each cell, so columns 7 and 8 of
              // the cross are x = 21 to 26.
              const LONG column = x / 3 % 16, row = y / 3;
              if (x < 48) return column == 7 || column == 8 || row == 7 || row == 8 ? kRed : kBlue;
              return (column + 16 - row) % 16 < 2 || (column + row) % 16 >= 14 ? kRed : kBlack;
          }) == "");

    // Two hatches are already out, so these nine make eleven. Ids run from 10 to 19, and the
    // eleventh pattern takes 10 again.
    for (int count = 2; count < 11; ++count)
        BitBlt(Page(), {0, 0, 1, 1}, kPatternCopy, {.paint = Paint{.hatch = HS_VERTICAL}});
    const Texts patterns = Lines({BeginRastPattern});
    CHECK(patterns.at(0) == "BeginRastPattern ColorMapping=1 ColorDepth=0 SourceWidth=16 SourceHeight=16 "
                            "DestinationSize=(48, 48) PatternDefineID=10 PatternPersistence=0");
    CHECK(patterns.at(9).find("PatternDefineID=19") != std::string::npos);
    CHECK(patterns.at(10) == patterns.at(0));
}

TEST_CASE_FIXTURE(VectorDevice, "the page reads back as white")
{
    Surface copy({4, 4}, BMF_24BPP);
    RECTL all = BoundsOf(copy);
    POINTL corner{};
    CHECK(Page().draw.copyBits(&copy, &Page(), nullptr, nullptr, &all, &corner));
    // No ink means that every pixel copied is white. Reading must not write to the job either, as
    // the next check shows.
    CHECK(CountInk(copy, all) == 0);
    CHECK(Commands().empty());
}

} // namespace
} // namespace kt::test
