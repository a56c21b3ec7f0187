// GDI plays what was recorded, and the engine's own drawing of the same calls says what must come out.
#include "tests/pclscript/recording/fixture.h"

namespace kt::test {
namespace {

using namespace host;

constexpr SIZEL kCorner = {96, 64};

/// Words for the first pixel on which the played page and the engine disagree.
std::string Disagreement(RecordingDc& dc, const Drawing& draw)
{
    Surface expected(kCorner, BMF_24BPP);
    SetPixels(expected, [](LONG, LONG) { return kWhite; });
    draw(expected);
    return FirstDifference(dc.Record(draw).Play(kCorner)->Pixels(),
                           [&](LONG x, LONG y) { return ColorAt(expected, x, y); });
}

Outline Box(const RECTL& box)
{
    Outline outline;
    outline.AddRectangle(box);
    return outline;
}

const Region kStairs = {{5, 5, 40, 20}, {20, 20, 60, 35}, {10, 35, 25, 50}, {50, 35, 90, 50}};

PATHOBJ* APIENTRY NoOutline(CLIPOBJ*)
{
    return nullptr;
}

DRIVER_DEVMODE FourUp()
{
    DRIVER_DEVMODE settings = RecordedSettings();
    settings.dmOrientation = DMORIENT_PORTRAIT;
    settings.pdLayoutMode = LayoutMode::Nup;
    settings.pdNupPages = 4;
    return settings;
}

BOOL Stretch(Surface& target, RECTL area, Surface& source, RECTL from)
{
    Translation colors(source.palette, target.palette);
    POINTL origin{};
    return target.draw.stretchBlt(&target, &source, nullptr, nullptr, &colors, nullptr, &origin, &area, &from, nullptr,
                                  COLORONCOLOR);
}

} // namespace

TEST_CASE("images and pattern brushes of every depth play as they were drawn")
{
    RecordingDc dc;
    for (ULONG format = BMF_1BPP; format <= BMF_32BPP; ++format) {
        CAPTURE(format);
        const auto picture = MakeBitmap({45, 30}, format, [](LONG x, LONG y) { return Noise(x, y) & kWhite; });
        // Wine plays a one-bit pattern upside down and with rows of 16 bits. Neither shows in this one.
        const auto tile = MakeBitmap(
            {32, 8}, format, [=](LONG x, LONG y) { return Noise(x, format == BMF_1BPP ? std::min(y, 7 - y) : y); });
        CHECK(Disagreement(dc, [&](Surface& page) {
                  Clip stairs(kStairs), window({{60, 8, 70, 18}});
                  BitBlt(page, {0, 0, 96, 64}, kPatternCopy, {.paint = Paint{.pattern = tile}, .clip = &stairs});
                  BitBlt(page, {2, 2, 39, 20}, kSourceCopy, {picture.get(), {3, 1}});
                  BitBlt(page, {50, 0, 90, 25}, kSourceCopy, {picture.get(), {1, 2}, {}, &window});
                  BitBlt(page, {10, 28, 55, 58}, 0x6666, {picture.get(), {}, {}, &stairs});
              }) == "");
    }
}

TEST_CASE("fills, paths and lines play as they were drawn, however they are clipped")
{
    RecordingDc dc;
    const Drawing shapes = [](Surface& page) {
        Clip stairs(kStairs), wide({{0, 0, 200, 200}});
        // The engine flattens curves in its own way, so the edge of this one lies outside the clip.
        Outline curve = Polyline({{0, 60}});
        for (const POINTL point : {POINTL{-40, -80}, {140, -80}, {95, 60}})
            curve.Add(PT_BEZIERTO, point);
        curve.CloseFigure();
        Fill(page, curve, {kRed}, &stairs);
        Stroke(page, Polyline({{4, 58}, {30, 10}, {60, 58}}), kBlue, {.width = 5, .endCap = ENDCAP_BUTT}, &wide);
        Stroke(page, Box({3, 3, 92, 61}), kBlack);
        BitBlt(page, {30, 0, 50, 64}, 0x5555, {});
        BitBlt(page, {70, 0, 74, 64}, 0xFFFF, {.clip = &stairs});
        BitBlt(page, {0, 0, 96, 64}, 0xAAAA, {});
        Brush pen({kBlue}, page);
        RECTL bounds = {0, 0, 96, 64};
        page.draw.lineTo(&page, &stairs, &pen, 0, 40, 95, 40, &bounds, kCopyPen);
    };
    CHECK(Disagreement(dc, shapes) == "");
    CHECK(dc.Record(shapes).Records(EMR_POLYBEZIERTO).size() == 1);

    // Two of the rectangles continue each other, and the path is recorded for each of the others.
    const Redirection engine("CLIPOBJ_ppoGetPath", NoOutline);
    const PageFile page = dc.Record([](Surface& page) {
        Clip clip({{0, 0, 9, 5}, {0, 5, 9, 9}, {20, 9, 30, 12}});
        Fill(page, Box({0, 0, 50, 50}), {kRed}, &clip);
    });
    REQUIRE(page.Records(EMR_FILLPATH).size() == 2);
    CHECK(page.Records(EMR_INTERSECTCLIPRECT).at(0).As<EMRINTERSECTCLIPRECT>().rclClip == RECTL{0, 0, 10, 10});
}

TEST_CASE("a masked blit and a gradient play as they were drawn")
{
    RecordingDc dc;
    const auto picture = MakeBitmap({30, 20}, BMF_4BPP, Noise);
    const auto mask = MakeBitmap({30, 20}, BMF_1BPP, [](LONG x, LONG y) { return (x / 5 + y / 5) % 2; });
    for (const ROP4 rop : {0xAACC, 0xCCAA, 0x55CC}) {
        CAPTURE(rop);
        CHECK(Disagreement(dc, [&](Surface& page) {
                  TRIVERTEX vertices[] = {{0, 0, 0xFF00}, {96, 30, 0, 0, 0xFF00}, {0, 30, 0, 0xFF00}, {96, 64}};
                  GRADIENT_RECT mesh[] = {{0, 1}, {2, 3}};
                  RECTL extents = {0, 0, 96, 64};
                  POINTL origin{};
                  page.draw.gradientFill(&page, nullptr, nullptr, vertices, 4, mesh, 2, &extents, &origin,
                                         GRADIENT_FILL_RECT_H);
                  BitBlt(page, {5, 5, 35, 25}, rop, {.source = picture.get(), .mask = mask.get()});
              }) == "");
    }
}

// Wine's GDI does not play this record.
TEST_CASE("a transparent blit names its key by colour")
{
    const auto picture = MakeBitmap({30, 20}, BMF_4BPP, Noise);
    const PageFile page = RecordingDc().Record([&](Surface& page) {
        RECTL area = {40, 20, 90, 60}, from = {5, 0, 30, 20};
        Translation colors(picture->palette, page.palette);
        page.draw.transparentBlt(&page, picture.get(), nullptr, &colors, &area, &from, 3, 0);
    });
    const EmfRecord record = page.Records(EMR_TRANSPARENTBLT).at(0);
    const auto blit = record.As<EMRTRANSPARENTBLT>();
    CHECK(blit.dwRop == picture->palette.ColorOf(3));
    CHECK(std::vector{blit.xDest, blit.yDest, blit.cxDest, blit.cyDest, blit.cxSrc, blit.cySrc} ==
          std::vector<LONG>{40, 20, 50, 40, 25, 20});
    CHECK(ByteReader(record.bytes).At(blit.offBmiSrc).Read<BITMAPINFOHEADER>().biWidth == 25);
    CHECK(blit.offBitsSrc + blit.cbBitsSrc == record.bytes.size());
}

TEST_CASE("a wide pen does not spill over a clip that its path stays inside")
{
    const auto paper = RecordingDc()
                           .Record([](Surface& page) {
                               Clip clip({{0, 20, 96, 30}});
                               Stroke(page, Polyline({{10, 25}, {80, 25}}), kBlack, {.width = 30}, &clip);
                           })
                           .Play(kCorner);
    CHECK(CountInk(paper->Pixels(), {40, 0, 41, 64}) == 11);
}

TEST_CASE("a damaged path is left out, and what follows it is drawn")
{
    const PageFile page = RecordingDc().Record([](Surface& page) {
        Outline damaged = Polyline({{0, 0}});
        damaged.Add(PT_BEZIERTO, {50, 50});
        Fill(page, damaged, {kRed});
        BitBlt(page, {0, 0, 10, 10}, kPatternCopy, {.paint = Paint{kBlack}});
    });
    CHECK(CountInk(page.Play(kCorner)->Pixels(), RectAt({}, kCorner)) == 100);
    CHECK(page.Records(EMR_BITBLT).size() + page.Records(EMR_RECTANGLE).size() == 2);
}

TEST_CASE("pens and hatches are recorded as GDI's own, and their ids are used again")
{
    const PageFile page = RecordingDc().Record([](Surface& page) {
        Stroke(page, Polyline({{0, 0}, {500, 0}}), kRed, {.dashes = {3, 1}});
        Stroke(page, Box({9, 9, 50, 50}), kRed, {.width = 4, .join = JOIN_MITER, .miterLimit = 3.5});
        BitBlt(page, {0, 0, 50, 50}, kPatternCopy,
               {.paint = Paint{.color = kBlue, .hatch = HS_CROSS, .background = kRed}});
    });
    const std::vector<EmfRecord> pens = page.Records(EMR_EXTCREATEPEN);
    REQUIRE(pens.size() == 2);
    CHECK(pens[0].As<EMREXTCREATEPEN>().elp.elpPenStyle == 0x10007);
    CHECK(ByteReader(pens[0].bytes).At(48).ReadArray<DWORD>(3) == std::vector<DWORD>{2, 72, 24});
    CHECK(pens[1].As<EMREXTCREATEPEN>().elp.elpPenStyle == (PS_GEOMETRIC | PS_JOIN_MITER));
    CHECK(pens[1].bytes.size() == 56);
    CHECK(ByteReader(page.Records(EMR_SETMITERLIMIT).at(0).bytes).At(8).U32() == 3);

    const auto hatch = page.Records(EMR_CREATEBRUSHINDIRECT).back().As<EMRCREATEBRUSHINDIRECT>().lb;
    CHECK((hatch.lbStyle == BS_HATCHED && hatch.lbColor == kBlue && hatch.lbHatch == HS_CROSS));
    CHECK(page.Records(EMR_SETBKCOLOR).at(0).As<EMRSETBKCOLOR>().crColor == kRed);
    CHECK(page.Records()[0].As<ENHMETAHEADER>().nHandles == 3);
}

TEST_CASE("on a page that will be reduced, a filled rectangle gets an outline unless it inverts")
{
    const auto outlines = [](DRIVER_DEVMODE settings, const Outline& shape, MIX mix) {
        const Drawing fill = [&](Surface& page) { Fill(page, shape, {kBlack}, nullptr, mix); };
        return RecordingDc(settings).Record(fill).Records(EMR_STROKEANDFILLPATH).size();
    };
    const Outline rule = Box({10, 10, 500, 11});
    CHECK(outlines(FourUp(), rule, kCopyPen) == 1);
    CHECK(outlines(FourUp(), rule, MixOf(R2_XORPEN, false)) == 0);
    CHECK(outlines(FourUp(), Polyline({{0, 0}, {9, 0}, {9, 9}, {1, 9}}), kCopyPen) == 0);
    CHECK(outlines(RecordedSettings(), rule, kCopyPen) == 0);
}

TEST_CASE("a stretched image is a dot larger, and a single column is cut into strips on a page that will be turned")
{
    const auto column = MakeBitmap({1, 4}, BMF_24BPP, Noise);
    RecordingDc dc(FourUp());
    const auto widths = [&](short orientation, RECTL area, RECTL from) {
        std::vector<LONG> found;
        const Drawing stretch = [&](Surface& page) {
            dc.Pdev().devmode.dmOrientation = orientation;
            Stretch(page, area, *column, from);
            dc.Pdev().devmode.dmOrientation = DMORIENT_PORTRAIT;
        };
        for (const EmfRecord& record : dc.Record(stretch).Records(EMR_STRETCHDIBITS))
            found.push_back(record.As<EMRSTRETCHDIBITS>().cxDest);
        return found;
    };
    CHECK(widths(DMORIENT_PORTRAIT, {0, 0, 6000, 4799}, {0, 0, 1, 4}) == std::vector<LONG>{6001});
    CHECK(widths(DMORIENT_LANDSCAPE, {0, 0, 6000, 4799}, {0, 0, 1, 4}) == std::vector<LONG>{3012, 2989});
    CHECK(widths(DMORIENT_PORTRAIT, {0, 0, 100, 100}, {0, 0, 2, 4}) == std::vector<LONG>{51});
    CHECK(widths(DMORIENT_LANDSCAPE, {0, 0, 100, 100}, {0, 4, 1, 4}) == std::vector<LONG>{});
}

TEST_CASE("a band is recorded as an image at its place on the page, without what hangs over the end")
{
    RecordingDc dc;
    const auto band = MakeBitmap({64, 16}, BMF_1BPP, [](LONG, LONG) { return 1; });
    const PageFile page = dc.Record([&](Surface& page) {
        render::BandState& bands = dc.Pdev().bands;
        bands.pageSize = {64, 40};
        bands.size = band->sizlBitmap;
        bands.origin = {0, 32};
        band->dhpdev = page.dhpdev;
        POINTL next{};
        CHECK(dc.Device().Call<decltype(DrvNextBand)>(INDEX_DrvNextBand, band.get(), &next));
    });
    const auto paper = page.Play(kCorner);
    CHECK(CountInk(paper->Pixels(), {0, 32, 65, 41}) == 65 * 9);
    CHECK(CountInk(paper->Pixels(), RectAt({}, kCorner)) == 65 * 9);
}

} // namespace kt::test
