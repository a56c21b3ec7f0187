// The raster road from the band to the decoded page, through KTRENDER.DLL and the codecs.
#include "common/pixels.h"
#include "tests/pclscript/job/fixture.h"

#include <doctest.h>

namespace kt::test {
namespace {

Transcript PrintMarks(const InstalledPrinter& printer, const DRIVER_DEVMODE& settings, std::vector<Mark> marks)
{
    CapturedSpool spool;
    DdiDc dc(printer, settings);
    REQUIRE((dc.StartDoc() && dc.Page(marks) && dc.EndDoc()));
    return Transcript(spool.Take());
}

/// Whether the only ink on the page is all of these rectangles, which must not overlap.
bool ShowsExactly(const host::PageImage& page, std::initializer_list<RECT> areas)
{
    int total = 0;
    for (const RECT& area : areas) {
        const int dots = (area.right - area.left) * (area.bottom - area.top);
        if (page.CountBlack(area) != dots) return false;
        total += dots;
    }
    return page.CountBlack() == total;
}

DRIVER_DEVMODE RasterOn(short paper, short orientation)
{
    DRIVER_DEVMODE settings = SmallRasterSettings();
    settings.dmPaperSize = paper;
    settings.dmOrientation = orientation;
    return settings;
}

TEST_CASE("the engine is told of the page, the bands and the hooks")
{
    const DdiDc raster(BarePrinter(), RasterOn(DMPAPER_LETTER, DMORIENT_PORTRAIT));
    const GDIINFO& caps = raster.Device().Capabilities();
    CHECK(caps.ulHorzRes == 4900);
    CHECK(caps.ulVertRes == 6400);
    CHECK(LONG(caps.ulHorzSize) == -207433);
    CHECK((caps.ptlPhysOffset.x == 100 && caps.ptlPhysOffset.y == 100));
    CHECK((caps.szlPhysSize.cx == 5100 && caps.szlPhysSize.cy == 6600));
    CHECK((caps.cBitsPixel == 1 && caps.ulNumColors == 2 && caps.ulHTPatternSize == 7 && caps.ulHTOutputFormat == 0));
    CHECK((caps.flHTFlags == 0x202 && caps.flTextCaps == 0x1F));
    CHECK(raster.Device().Info().flGraphicsCaps == (0x4000011F | 0x200420 | 0x10000000));
    CHECK(raster.Device().Info().lfDefaultFont.lfHeight == -83);

    DRIVER_DEVMODE settings = PlainSettings();
    settings.dmFields |= DM_PRINTQUALITY;
    settings.dmPrintQuality = 300;
    settings.dmScale = 50;
    settings.pdNoJournal = 1;
    const DdiDc vector(BarePrinter(), settings);
    const GDIINFO& scaled = vector.Device().Capabilities();
    CHECK((scaled.ulLogPixelsX == 150 && scaled.ulHorzRes == 1225 && scaled.cBitsPixel == 24));
    CHECK((scaled.ulHTPatternSize == 5 && scaled.ulHTOutputFormat == 6));
    CHECK(vector.Device().Info().flGraphicsCaps == 0x4000211F);
    CHECK(vector.Surface()->iType == STYPE_DEVICE);
}

TEST_CASE("a raster page is one image of exactly the drawn pixels")
{
    const Transcript job = PrintMarks(BarePrinter(), RasterOn(DMPAPER_LETTER, DMORIENT_PORTRAIT),
                                      {{{0, 0, 1, 1}}, {{1001, 2003, 1507, 2100}}, {{4895, 6399, 4896, 6400}}});
    CHECK(job.Only("pghq") == "p g4896x6400 h3 q");
    CHECK(ShowsExactly(host::DecodeJbig(job.images.at(0)),
                       {{0, 0, 1, 1}, {1001, 2003, 1507, 2100}, {4895, 6399, 4896, 6400}}));

    CHECK(PrintMarks(BarePrinter(), RasterOn(DMPAPER_A4, DMORIENT_PORTRAIT), {}).Only("g") == "g4736x6784");
}

TEST_CASE("a page that outgrows the codec's buffer goes in first, middle and last blocks")
{
    std::vector<Mark> specks;
    for (uint32_t count = 0, random = 1; count < 8000; ++count) {
        random = random * 1664525 + 1013904223;
        specks.push_back({RectAt({LONG(random >> 8 & 511), LONG(random >> 20 & 511)}, {1, 1})});
    }
    const Transcript job = PrintMarks(BarePrinter(), SmallRasterSettings(), specks);
    const std::string blocks = job.Only("h");
    CAPTURE(blocks);
    CHECK((blocks.starts_with("h2 h0") && blocks.ends_with("h0 h1")));

    const host::PageImage page = host::DecodeJbig(job.images.at(0));
    CHECK(std::ranges::all_of(specks, [&](const Mark& speck) { return page.Black(speck.area.left, speck.area.top); }));
    CHECK(page.CountBlack() <= 8000);
}

TEST_CASE("a landscape page is turned once, whether the engine bands it or not")
{
    DRIVER_DEVMODE settings = SmallRasterSettings();
    settings.dmOrientation = DMORIENT_LANDSCAPE;
    for (const bool banded : {true, false}) {
        CapturedSpool spool;
        DdiDc dc(BarePrinter(), settings);
        REQUIRE(BoundsOf(*dc.Surface()) == RECTL{0, 0, 736, 544});
        REQUIRE((dc.StartDoc() && dc.StartPage()));
        RECTL mark = {0, 0, 50, 10};
        if (!banded) EngEraseSurface(dc.Surface(), &mark, 0);
        dc.Device().Target().banded = banded;
        REQUIRE((dc.EndPage({{mark}}) && dc.EndDoc()));

        const Transcript job(spool.Take());
        CHECK(job.Only("mMg") == "m1 M1 g544x736");
        CHECK(ShowsExactly(host::DecodeJbig(job.images.at(0)), {{534, 0, 544, 50}}));
    }
}

TEST_CASE("an unbanded page of an odd size is padded with white, in a copy")
{
    CapturedSpool spool;
    DdiDc dc(BarePrinter(), SmallRasterSettings());
    host::Surface black({35, 33}, BMF_1BPP);
    black.dhpdev = dc.Device().Pdev();
    REQUIRE((dc.StartDoc() && dc.StartPage()));
    REQUIRE(dc.Device().Call<decltype(DrvSendPage)>(INDEX_DrvSendPage, &black));
    CHECK(BoundsOf(black) == RECTL{0, 0, 35, 33});

    const Transcript job(spool.Take());
    CHECK(job.Only("g") == "g64x64");
    CHECK(ShowsExactly(host::DecodeJbig(job.images.at(0)), {{0, 0, 35, 33}}));
}

TEST_CASE("thinning leaves the even columns white")
{
    DRIVER_DEVMODE settings = SmallRasterSettings();
    settings.pdCapsB |= CapsB::Thinning;
    settings.pdFeature35 = 1;
    const Transcript job = PrintMarks(BarePrinter(), settings, {{{0, 0, 4, 9}}});
    CHECK(ShowsExactly(host::DecodeJbig(job.images.at(0)), {{1, 0, 2, 9}, {3, 0, 4, 9}}));
}

TEST_CASE("however small the bands are made, they advance and give the same page")
{
    const std::vector<Mark> marks = {{{3, 5, 200, 731}}, {{300, 7, 301, 9}}};
    const Transcript whole = PrintMarks(BarePrinter(), SmallRasterSettings(), marks);
    for (const auto& [size, secondTop] : {std::pair("0", 8), {"7000", 96}}) {
        const ChangedDriverFile tuning(L"KTTUNING.INI", std::string("[DEBUG]\r\nMaxBandSize=") + size + "\r\n");
        CapturedSpool spool;
        DdiDc dc(BarePrinter(), SmallRasterSettings());
        REQUIRE((dc.StartDoc() && dc.Page(marks) && dc.Page() && dc.EndDoc()));
        CHECK(dc.bandTops.at(1) == secondTop);

        const Transcript job(spool.Take());
        CHECK(job.images.at(0) == whole.images.at(0));
        CHECK(host::DecodeJbig(job.images.at(1)).CountBlack() == 0);
    }
}

TEST_CASE("without its codec a page fails the job")
{
    for (const wchar_t* library : {L"KTJBIG.DLL", L"KTROTATE.DLL"}) {
        CapturedSpool spool;
        DdiDc dc(BarePrinter(), RasterOn(DMPAPER_USER, DMORIENT_LANDSCAPE));
        const ChangedDriverFile missing(library, std::nullopt);
        REQUIRE((dc.StartDoc() && dc.StartPage()));
        CHECK_FALSE(dc.EndPage());
        CHECK_FALSE(dc.StartPage());
        CHECK_FALSE(dc.EndDoc());
    }
}

} // namespace
} // namespace kt::test
