// The raster road from the band to the decoded page, through KTRENDER.DLL and the codecs.
#include "common/base/byte_reader.h"
#include "common/jobs/pixels.h"
#include "common/system/files.h"
#include "models/sample.h"
#include "tests/pclscript/job/fixture.h"
#include "tests/support/printing.h"

#include <doctest.h>

#include <cstring>

namespace kt::test {
namespace {

/// Whether the only ink on the page is all of these rectangles, which must not overlap.
bool ShowsExactly(const host::PageImage& page, std::initializer_list<RECT> areas)
{
    // Every area must be fully black, and then an equal page total leaves no dot for anywhere
    // else. Overlapping areas would count their shared dots twice and fail a correct page.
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
    // Letter at 600 dpi is 5100 x 6600 dots, and a margin of 100 on each side leaves 4900 x 6400.
    CHECK(caps.ulHorzRes == 4900);
    CHECK(caps.ulVertRes == 6400);
    // A negative size is in micrometres: 4900 dots / 600 dpi x 25400 = 207433.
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
    // A scale of 50 turns 300 dpi into 150. The 1225 dots at 150 dpi span the same width as 4900
    // at 600.
    CHECK((scaled.ulLogPixelsX == 150 && scaled.ulHorzRes == 1225 && scaled.cBitsPixel == 24));
    CHECK((scaled.ulHTPatternSize == 5 && scaled.ulHTOutputFormat == 6));
    CHECK(vector.Device().Info().flGraphicsCaps == 0x4000211F);
    CHECK(vector.Surface()->iType == STYPE_DEVICE);
}

TEST_CASE("a halftone set-up stored with the printer reaches the engine, unless the page is rendered in bands")
{
    DRIVER_DEVMODE settings = PlainSettings();
    settings.dmFields |= DM_PRINTQUALITY;
    settings.dmPrintQuality = 300;
    settings.dmScale = 50;
    // A printer of its own, since the spooler here cannot delete a value again.
    const InstalledPrinter printer(TextBytes("not a model"));
    // A new device context for each call, so that the stored value is read afresh. The result is a
    // copy, as the context is gone when the call returns.
    const auto capabilities = [&](const DRIVER_DEVMODE& dm) { return DdiDc(printer, dm).Device().Capabilities(); };
    // Taken before anything is stored, as the measure for the cases where the record must be
    // ignored.
    const GDIINFO usual = capabilities(settings);

    DEVHTINFO stored{.HTFlags = 0, .HTPatternSize = HT_PATSIZE_10x10_M, .DevPelsDPI = 300};
    stored.ColorInfo.AlignmentWhite = {3000, 3100, 10000};
    stored.ColorInfo.MagentaInCyanDye = 700;
    std::wstring name = L"CurDevHTInfo";
    const auto store = [&](ByteSpan value) {
        return SetPrinterDataW(printer.Handle(), name.data(), REG_BINARY, const_cast<uint8_t*>(value.data()),
                               value.size()) == ERROR_SUCCESS;
    };

    REQUIRE(store(BytesOf(stored)));
    GDIINFO caps = capabilities(settings);
    CHECK(std::memcmp(&caps.ciDevice, &stored.ColorInfo, sizeof stored.ColorInfo) == 0);
    // The stored 300 dpi is scaled by dmScale like the resolution, which gives 150.
    CHECK((caps.ulHTPatternSize == HT_PATSIZE_10x10_M && caps.ulDevicePelsDPI == 150));

    // The engine knows no larger pattern than 16 x 16.
    stored.HTPatternSize = HT_PATSIZE_16x16_M + 1;
    REQUIRE(store(BytesOf(stored)));
    CHECK(capabilities(settings).ulHTPatternSize == HT_PATSIZE_6x6_M);

    // A record of another size is not one.
    REQUIRE(store(BytesOf(stored).first(sizeof stored - 1)));
    // One byte short, the record is dropped as a whole: colours, pattern and dpi all return to
    // what they were without it.
    caps = capabilities(settings);
    CHECK(std::memcmp(&caps.ciDevice, &usual.ciDevice, sizeof usual.ciDevice) == 0);
    CHECK((caps.ulHTPatternSize == usual.ulHTPatternSize && caps.ulDevicePelsDPI == 0));

    REQUIRE(store(BytesOf(stored)));
    // The record has its full size again, so it is not its length that keeps it from the raster
    // page.
    const GDIINFO raster = capabilities(RasterOn(DMPAPER_LETTER, DMORIENT_PORTRAIT));
    CHECK(std::memcmp(&raster.ciDevice, &usual.ciDevice, sizeof usual.ciDevice) == 0);
    CHECK((raster.ulHTPatternSize == HT_PATSIZE_8x8_M && raster.ulDevicePelsDPI == 0));
}

TEST_CASE("a page that is not printed leaves the engine's band origin alone, and has no second band")
{
    CapturedSpool spool;
    DRIVER_DEVMODE settings = RasterOn(DMPAPER_LETTER, DMORIENT_PORTRAIT);
    // A job that makes an overlay gives only its first page.
    settings.pdOverlayFlags = OverlayFlags::Make;
    DdiDc dc(BarePrinter(), settings);
    // The first page is printed in full. The second is only started, and the calls below are made
    // on that one.
    REQUIRE((dc.StartDoc() && dc.Page({{{0, 0, 64, 64}}}) && dc.StartPage()));

    // Values that the driver has no reason to write, so that a changed origin shows.
    POINTL origin = {5, 7};
    CHECK(dc.Device().Call<decltype(DrvStartBanding)>(INDEX_DrvStartBanding, dc.Surface(), &origin));
    CHECK((origin.x == 5 && origin.y == 7));
    // Success with an origin of -1, -1 is how a driver tells the engine that no band is left.
    CHECK(dc.Device().Call<decltype(DrvNextBand)>(INDEX_DrvNextBand, dc.Surface(), &origin));
    CHECK((origin.x == -1 && origin.y == -1));
    REQUIRE(dc.EndDoc());
    CHECK(Transcript(spool.Take()).pages.size() == 1);
}

TEST_CASE("a raster page is one image of exactly the drawn pixels")
{
    // The marks sit in the first and last corner, where an image shifted or cut by one dot would
    // lose them, and across byte boundaries in between.
    const Transcript job = PrintMarks(BarePrinter(), RasterOn(DMPAPER_LETTER, DMORIENT_PORTRAIT),
                                      {{{0, 0, 1, 1}}, {{1001, 2003, 1507, 2100}}, {{4895, 6399, 4896, 6400}}});
    CHECK(job.Only("pghq") == "p g4896x6400 h3 q");
    CHECK(ShowsExactly(job.pages.at(0).Decode(), {{0, 0, 1, 1}, {1001, 2003, 1507, 2100}, {4895, 6399, 4896, 6400}}));

    // Both sides are cut down to multiples of 32: 4736 is 148 x 32 and 6784 is 212 x 32. On
    // Letter, 4900 becomes 4896 in the same way.
    CHECK(PrintMarks(BarePrinter(), RasterOn(DMPAPER_A4, DMORIENT_PORTRAIT), {}).Only("g") == "g4736x6784");
}

TEST_CASE("a page that outgrows the codec's buffer goes in first, middle and last blocks")
{
    std::vector<Mark> specks;
    for (uint32_t count = 0, random = 1; count < 8000; ++count) {
        // The arithmetic wraps at 32 bits and starts from a fixed seed, so every run gets the same
        // scattered specks, which compress badly. The masks keep both coordinates within 0 to 511.
        random = random * 1664525 + 1013904223;
        specks.push_back({RectAt({LONG(random >> 8 & 511), LONG(random >> 20 & 511)}, {1, 1})});
    }
    const Transcript job = PrintMarks(BarePrinter(), SmallRasterSettings(), specks);
    const std::string blocks = job.Only("h");
    CAPTURE(blocks);
    // A page that fits in one block has h3 instead, as in the test before. Here h2 opens the
    // image, h0 continues it and h1 closes it.
    CHECK((blocks.starts_with("h2 h0") && blocks.ends_with("h0 h1")));

    const host::PageImage page = job.pages.at(0).Decode();
    CHECK(std::ranges::all_of(specks, [&](const Mark& speck) { return page.Black(speck.area.left, speck.area.top); }));
    // Specks may fall on the same dot, so the page can hold fewer than 8000 but not more.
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
        // In the first strip of rows, in a strip amid others, and in the last strip, which is turned on its own.
        std::vector<RECTL> marks = {{0, 0, 50, 10}, {100, 300, 120, 310}, {700, 530, 736, 544}};
        // The unbanded page has its marks painted straight onto the surface, and that must happen
        // before the page is ended.
        if (!banded)
            for (RECTL& mark : marks) EngEraseSurface(dc.Surface(), &mark, 0);
        dc.Device().Target().banded = banded;
        REQUIRE((dc.EndPage({marks.begin(), marks.end()}) && dc.EndDoc()));

        const Transcript job(spool.Take());
        CHECK(job.Only("mMg") == "m1 M1 g544x736");
        // The turn makes the old rows into columns counted from the right: x runs from 544 -
        // bottom to 544 - top, and y from left to right. The mark {100, 300, 120, 310} so becomes
        // {234, 100, 244, 120}.
        CHECK(ShowsExactly(job.pages.at(0).Decode(), {{534, 0, 544, 50}, {234, 100, 244, 120}, {0, 700, 14, 736}}));
    }
}

TEST_CASE("an unbanded page of an odd size is padded with white, in a copy")
{
    CapturedSpool spool;
    DdiDc dc(BarePrinter(), SmallRasterSettings());
    host::Surface black({35, 33}, BMF_1BPP);
    // The surface is made here and not by the driver, so it must be tied to the driver's device by
    // hand.
    black.dhpdev = dc.Device().Pdev();
    REQUIRE((dc.StartDoc() && dc.StartPage()));
    REQUIRE(dc.Device().Call<decltype(DrvSendPage)>(INDEX_DrvSendPage, &black));
    // The caller's surface keeps its size, so the padding was not done in place.
    CHECK(BoundsOf(black) == RECTL{0, 0, 35, 33});
    REQUIRE(dc.EndDoc());

    const Transcript job(spool.Take());
    // 35 and 33 both go up to 64, the next multiple of 32. The added dots must stay white, as the
    // next check shows.
    CHECK(job.Only("g") == "g64x64");
    CHECK(ShowsExactly(job.pages.at(0).Decode(), {{0, 0, 35, 33}}));
}

TEST_CASE("thinning leaves the even columns white")
{
    DRIVER_DEVMODE settings = SmallRasterSettings();
    settings.pdCapsB |= CapsB::Thinning;
    settings.pdFeature35 = 1;
    const Transcript job = PrintMarks(BarePrinter(), settings, {{{0, 0, 4, 9}}});
    // Of columns 0 to 3 only 1 and 3 keep their ink, in every row.
    CHECK(ShowsExactly(job.pages.at(0).Decode(), {{1, 0, 2, 9}, {3, 0, 4, 9}}));
}

TEST_CASE("however small the bands are made, they advance and give the same page")
{
    const std::vector<Mark> marks = {{{3, 5, 200, 731}}, {{300, 7, 301, 9}}};
    // Printed before the tuning file is changed, so that it has the usual bands.
    const Transcript whole = PrintMarks(BarePrinter(), SmallRasterSettings(), marks);
    for (const auto& [size, secondTop] : {std::pair("0", 8), {"7000", 96}}) {
        const ChangedDriverFile tuning(L"KTTUNING.INI", std::string("[DEBUG]\r\nMaxBandSize=") + size + "\r\n");
        CapturedSpool spool;
        DdiDc dc(BarePrinter(), SmallRasterSettings());
        // The empty second page shows whether ink from the first is left in a band buffer that is
        // used again.
        REQUIRE((dc.StartDoc() && dc.Page(marks) && dc.Page() && dc.EndDoc()));
        // A size of 0 still gives bands eight rows high. Without such a least height the next band
        // would begin where the last one did, and the page would never end.
        CHECK(dc.bandTops.at(1) == secondTop);

        const Transcript job(spool.Take());
        CHECK(job.pages.at(0).image == whole.pages.at(0).image);
        CHECK(job.pages.at(1).Decode().CountBlack() == 0);
    }
}

TEST_CASE("a Letter page in colour has six bands, and ResetDC leaves no bitmap behind")
{
    DRIVER_DEVMODE settings = SampleSettings();
    settings.dmPaperSize = DMPAPER_LETTER;
    {
        CapturedSpool spool;
        DdiDc dc(SamplePrinter(), SampleSettings());
        REQUIRE((dc.StartDoc() && dc.Page() && dc.Reset(settings)));
        // The first mark crosses the seam at row 1136, and the second fills the last corner of the
        // short sixth band, which has 6400 - 5680 = 720 rows.
        REQUIRE((dc.Page({{{7, 1130, 90, 1140}}, {{4890, 6390, 4896, 6400}}}) && dc.EndDoc()));
        CHECK(dc.bandTops == std::vector<LONG>{0, 1136, 2272, 3408, 4544, 5680});

        const Transcript job(spool.Take());
        CHECK(job.pages.at(0).Decode().CountBlack() == 0);
        CHECK(ShowsExactly(job.pages.at(1).Decode(), {{7, 1130, 90, 1140}, {4890, 6390, 4896, 6400}}));
    }
    // Counted only after the inner block, since the device context has to be destroyed before its
    // surfaces can be gone.
    CHECK(host::LiveDriverSurfaces() == 0);
}

TEST_CASE("greys are screened in proportion, or cut at the slider's threshold")
{
    DRIVER_DEVMODE settings = SampleSettings();
    // Without the gamma file the greys reach the screening unbent, which the even steps expected
    // below depend on.
    const ChangedDriverFile noGamma(L"KTGAM600.GMA", std::nullopt);
    // The settings are captured by reference, so the second call prints with the mode and slider
    // set in between.
    const auto inkOf = [&](std::initializer_list<BYTE> greys) {
        std::vector<Mark> patches;
        for (const BYTE grey : greys)
            patches.push_back({RectAt({LONG(32 * patches.size()), 0}, {16, 16}), RGB(grey, grey, grey)});
        const host::PageImage page = PrintMarks(SamplePrinter(), settings, patches).pages.at(0).Decode();
        std::vector<int> dots;
        for (const Mark& patch : patches)
            dots.push_back(page.CountBlack({patch.area.left, 0, patch.area.right, 16}));
        return dots;
    };
    // A patch has 16 x 16 = 256 dots, and grey g leaves 256 - g of them black: 64 gives 192. White
    // at 255 must give none at all.
    CHECK(inkOf({0, 64, 128, 192, 255}) == std::vector{256, 192, 128, 64, 0});

    settings.pdRenderMode = models::kLineArtMode;
    settings.pdQualitySlider2 = 32;
    CHECK(inkOf({127, 128}) == std::vector{256, 0});
}

TEST_CASE("text, hatches, patterns and pictures cross the seams of the bands unchanged")
{
    const auto draw = [](HDC dc) {
        // CreateBitmap wants rows padded to 16 bits. The low byte comes first in memory and holds
        // the eight dots of a row.
        const WORD rows[8] = {0x80, 0xC0, 0xE0, 0x10, 0x08, 0x37, 0x02, 0x01};
        const OwnedBitmap tile(CreateBitmap(8, 8, 1, 1, rows));
        // The shapes run from row 13 to 700, so they cross many seams. A brush that began its
        // pattern anew in each band would show there.
        const RECT left = {10, 13, 150, 700}, middle = {160, 13, 300, 700};
        FillRect(dc, &left, OwnedBrush(CreateHatchBrush(HS_DIAGCROSS, kBlack)).get());
        FillRect(dc, &middle, OwnedBrush(CreatePatternBrush(tile.get())).get());
        FillBox(dc, {310, 13, 350, 700}, RGB(90, 140, 200));
        WriteText(dc, {360, 200}, 190, L"Kg");
        // A positive height means bottom-up rows, so the first two pixels are the lower half of
        // the picture.
        const BITMAPINFO format = {{sizeof(BITMAPINFOHEADER), 2, 2, 1, 32}};
        const DWORD pixels[] = {0x202020, 0x606060, 0xA0A0A0, 0xE0E0E0};
        StretchDIBits(dc, 360, 300, 150, 390, 0, 0, 2, 2, pixels, &format, DIB_RGB_COLORS, SRCCOPY);
    };
    for (const auto& [mode, bandSize] : {std::pair(models::kPhotoMode, "40000"), {models::kPrinterMode, "1700"}}) {
        CAPTURE(mode);
        DRIVER_DEVMODE settings = Settings(SamplePrinter(), {L"media=A5"});
        settings.dmFields |= DM_PRINTQUALITY;
        settings.pdResolutionKind = models::k300Dpi;
        settings.dmPrintQuality = 300;
        settings.pdRenderMode = mode;
        const PrintedJob whole = Print(SamplePrinter(), settings, {draw});
        // Two blank pages would also be equal, so the page must first be shown to carry ink.
        CHECK(whole.pages.at(0).Decode().CountBlack() > 50000);

        // The zero added here makes the sizes 400000 and 17000.
        const ChangedDriverFile tuning(L"KTTUNING.INI", std::string("[DEBUG]\r\nMaxBandSize=") + bandSize + "0\r\n");
        CHECK(Print(SamplePrinter(), settings, {draw}).pages.at(0).image == whole.pages.at(0).image);
    }
}

TEST_CASE("the tuning file has the bands of a page dumped as bitmap files")
{
    const ChangedDriverFile tuning(
        L"KTTUNING.INI", "[DEBUG]\r\nOutputBandBitmap=1\r\nCNV24TO8=1\r\nCNV8TO1=1\r\nMaxBandSize=500000\r\n");
    // A single black line in the last row of the page, which tells in the dumps which way up they
    // are.
    PrintMarks(SamplePrinter(), SampleSettings(), {{{0, 735, 544, 736}}});
    for (const auto& [path, depth] :
         {std::pair(L"C:\\Na24_0.BMP", 24), {L"C:\\N24to8_0.BMP", 8}, {L"C:\\N8to1_0.BMP", 1}}) {
        const Bytes file = ReadWholeFile(path).value();
        CHECK(ByteReader(file).Read<BITMAPFILEHEADER>().bfSize == file.size());
        CHECK(ByteReader(file).At(sizeof(BITMAPFILEHEADER)).Read<BITMAPINFOHEADER>().biBitCount == depth);

        // Loaded as a DIB section, the bitmap keeps the depth of the file and is not converted to
        // that of the screen.
        const OwnedBitmap bitmap(
            HBITMAP(LoadImageW(nullptr, path, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION)));
        const OwnedDc dc(CreateCompatibleDC(nullptr));
        // Declared last and so destroyed first, because GDI does not delete a bitmap that is still
        // selected into a device context.
        const SelectedObject selected(dc.get(), bitmap.get());
        // The last row of the page is the first of the bitmap, so the dump is upside down. Outside
        // a bitmap GetPixel gives CLR_INVALID, so the white dot also proves that row 735 exists.
        CHECK(GetPixel(dc.get(), 543, 0) == kBlack);
        CHECK(GetPixel(dc.get(), 543, 735) == kWhite);
    }
}

TEST_CASE("without one of its libraries a page fails the job")
{
    for (const wchar_t* library : {L"KTJBIG.DLL", L"KTROTATE.DLL", L"KTCOLMGT.DLL"}) {
        DRIVER_DEVMODE settings = SampleSettings();
        // Turned to landscape so that the rotation library has work to do as well.
        settings.dmOrientation = DMORIENT_LANDSCAPE;
        // Declared before the device context, so the library is already missing when that is
        // created and stays so until it is destroyed.
        const ChangedDriverFile missing(library, std::nullopt);
        CapturedSpool spool;
        DdiDc dc(SamplePrinter(), settings);
        REQUIRE((dc.StartDoc() && dc.StartPage()));
        // The loss shows only when the page is ended, as starting the job and the page still
        // succeeds. After that the job stays failed: no new page starts, and its end reports
        // failure too.
        CHECK_FALSE(dc.EndPage());
        CHECK_FALSE(dc.StartPage());
        CHECK_FALSE(dc.EndDoc());
    }
}

} // namespace
} // namespace kt::test
