// What goes on inside a PDEV, with the library's code linked into the test.
#include "common/base/byte_writer.h"
#include "common/settings/job_flags.h"
#include "common/system/files.h"
#include "pclscript/job/page_stream.h"
#include "pclscript/render/pdev_setup.h"
#include "pclscript/render/units.h"
#include "tests/pclscript/job/fixture.h"
#include "tests/support/paths.h"

#include <doctest.h>

// The code that is linked in here is not hosted, so it reaches the captured spooler by way of the linker.
extern "C" BOOL WINAPI WritePrinter(HANDLE printer, void* data, DWORD size, DWORD* written)
{
    // Shares the capture with the hosted driver, so a CapturedSpool in a test sees the writes of
    // either one.
    return kt::test::CapturedSpool::Write(printer, data, size, written);
}

namespace kt::test {
namespace {

using namespace render;
using namespace std::literals;

// Covers the entry points that refuse a request, and how they report it through the last error.
TEST_CASE("the library turns away an old engine and a PDEV that is not its own")
{
    DRVENABLEDATA data{};
    // The engine version is the first argument. 0x10000 is too old and must fail with a driver
    // level error, while 0x20000 is accepted and the table of 28 hooks is filled in.
    CHECK_FALSE(DrvEnableDriver(0x10000, sizeof data, &data));
    CHECK(GetLastError() == ERROR_BAD_DRIVER_LEVEL);
    REQUIRE(DrvEnableDriver(0x20000, sizeof data, &data));
    CHECK(data.c == 28);
    DrvDisableDriver();

    DWORD answer = 0, needed = 0;
    // Three bytes are too few for a DWORD. The call fails but stores the needed size, which is
    // then passed as the buffer size of the second call.
    CHECK_FALSE(DrvQueryDriverInfo(DRVQUERY_USERMODE, &answer, 3, &needed));
    CHECK((DrvQueryDriverInfo(DRVQUERY_USERMODE, &answer, needed, &needed) && answer == 1));

    PDEV damaged;
    // A PDEV is recognized by its signatures, so a zero in the trailing one is enough to make the
    // library treat the handle as foreign.
    damaged.trailingSignature = 0;
    SURFOBJ surface = {.dhpdev = HandleOf(damaged)};
    // The banding hooks say no without an error of their own.
    POINTL origin{};
    // Cleared first, because the check after the two banding hooks must show that they left it
    // alone and not merely that no earlier call had failed.
    SetLastError(ERROR_SUCCESS);
    CHECK_FALSE(DrvStartBanding(&surface, &origin));
    CHECK_FALSE(DrvNextBand(&surface, &origin));
    CHECK(GetLastError() == ERROR_SUCCESS);
    CHECK_FALSE(DrvStartPage(&surface));
    CHECK(GetLastError() == ERROR_INVALID_PARAMETER);
}

// Follows a 4096 byte buffer. The 4000 bytes wait in it until the 5000 no longer fit, and then go
// out first. Of the 5000, one full 4096 is written directly and 904 are kept.
TEST_CASE("small writes are gathered and large ones go out directly")
{
    CapturedSpool spool;
    PDEV pdev;
    REQUIRE((WriteSpool(pdev, Bytes(4000, 1)) && WriteSpool(pdev, Bytes(5000, 2))));
    CHECK(spool.writeSizes == std::vector<size_t>{4000, 4096});
    // The 904 kept bytes and 3000 more make 3904. Another 1024 would exceed 4096, so the 3904 are
    // written and the 1024 wait for the flush.
    REQUIRE((WriteSpool(pdev, Bytes(3000, 3)) && WriteSpool(pdev, Bytes(1024, 4)) && FlushSpool(pdev)));
    CHECK(spool.writeSizes == std::vector<size_t>{4000, 4096, 904 + 3000, 1024});

    const Bytes sent = spool.Take();
    // Each write had its own byte value, in rising order. A sorted result therefore shows that
    // nothing overtook the gathered bytes, and the count that the split write lost nothing.
    CHECK((std::ranges::is_sorted(sent) && std::ranges::count(sent, 2) == 5000));
}

// The DC is there to provide a surface whose job is cancelled; the writes go through a separate
// PDEV that is told to ask that surface.
TEST_CASE("the engine is asked about a cancelled job every five seconds")
{
    CapturedSpool spool;
    DdiDc dc(BarePrinter(), PlainSettings());
    dc.Device().cancelled = true;

    PDEV pdev;
    SetAbortCheckSurface(pdev, dc.Surface());
    // Accepted although the job is already cancelled, since the time to ask has not come yet. The
    // text waits in the buffer.
    CHECK(WriteSpoolString(pdev, "soon"));
    // Moves the last check five seconds into the past, so the test need not wait. The next write
    // asks the engine, learns of the cancellation and fails.
    pdev.channel.abortCheckTick -= 5000;
    CHECK_FALSE(WriteSpoolString(pdev, "late"));
    // Flushing succeeds but sends nothing: the text that was accepted earlier is dropped together
    // with the job.
    CHECK(FlushSpool(pdev));
    CHECK(spool.Take().empty());
}

// Each case prints three pages, and the margin has to change sides with each one, since front and
// back are bound at the same edge of the sheet. Turning the page to landscape swaps the pair of
// edges: a long edge binding takes right and left in portrait but bottom and top in landscape.
TEST_CASE("the binding margin follows the sheet as it is turned")
{
    // The amounts to add to the page bounds. A margin of 30 at the layout resolution of 300 is 60
    // dots at 600 dpi; it is positive at the left and top and negative at the right and bottom, so
    // the page always shrinks.
    constexpr RECTL kRight = {0, 0, -60, 0}, kLeft = {60, 0, 0, 0}, kBottom = {0, 0, 0, -60}, kTop = {0, 60, 0, 0};
    const struct {
        short edge, orientation;
        bool rotated;
        RECTL pages[3];
    } cases[] = {
        {DMDUP_VERTICAL, DMORIENT_PORTRAIT, false, {kRight, kLeft, kRight}},
        {DMDUP_VERTICAL, DMORIENT_PORTRAIT, true, {kRight, kLeft, kRight}},
        {DMDUP_VERTICAL, DMORIENT_LANDSCAPE, false, {kBottom, kTop, kBottom}},
        {DMDUP_HORIZONTAL, DMORIENT_PORTRAIT, false, {kBottom, kTop, kBottom}},
        {DMDUP_HORIZONTAL, DMORIENT_LANDSCAPE, false, {kRight, kLeft, kRight}},
        {DMDUP_SIMPLEX, DMORIENT_PORTRAIT, false, {}},
    };
    for (const auto& [edge, orientation, rotated, pages] : cases) {
        DRIVER_DEVMODE settings = PlainSettings();
        MakeTwoSided(settings, edge);
        settings.dmOrientation = orientation;
        settings.pdCapsA |= CapsA::Rotate180;
        settings.pdCapsD = CapsD::Rotate180;
        settings.pdFeature7 = rotated;
        settings.pdMarginFlags = MarginFlags::BindingMargin;
        settings.pdBindingMargin = 30;
        settings.pdLayoutResolution = 300;

        PDEV pdev;
        InitPdevFromDevmode(pdev, settings, nullptr);
        const bool portrait = orientation == DMORIENT_PORTRAIT;
        for (const RECTL& shift : pages) {
            // Both counters are moved on before the page begins, because the side of the sheet,
            // and with it the margin, depends on the page's number.
            pdev.document.streamPageCount = ++pdev.document.pageCount;
            BeginPageStream(pdev);
            // Letter is 5100 x 6600 dots with margins of 100, which leaves 100 to 5000 across and
            // 100 to 6500 down in portrait. The first page of a long edge job thus ends at 5000 -
            // 60 = 4940 on the right.
            CHECK(pdev.pageBounds == RECTL{100 + shift.left, 100 + shift.top, (portrait ? 5000 : 6500) + shift.right,
                                           (portrait ? 6500 : 5000) + shift.bottom});
            EndPageStream(pdev);
        }
    }
}

/// The edge that the binding margin takes from the page: L, T, R or B; "-" for none.
char MarginEdge(const PDEV& pdev)
{
    const DRIVER_DEVMODE& dm = pdev.devmode;
    const PAPER_METRICS paper = GetPaperMetrics(pdev, GetOutputPaperId(dm), dm.dmOrientation, dm.dmPrintQuality);
    const RECTL& page = pdev.pageBounds;
    // The first edge that lies further in than the paper's own margin is the answer. On portrait
    // Letter a left bound of 160 against a margin of 100 gives L, and a right bound of 4940
    // against 5100 - 100 gives R.
    if (page.left > paper.leftMargin) return 'L';
    if (page.top > paper.topMargin) return 'T';
    if (page.right < paper.paperWidth - paper.leftMargin) return 'R';
    return page.bottom < paper.paperHeight - paper.topMargin ? 'B' : '-';
}

/// An underscore for each empty side in what was written, besides the page that was begun.
std::string EmptySides(const Bytes& written, bool pageBegun)
{
    const std::string_view text = AsText(written);
    size_t sides = 0;
    // The suffix sv is needed because the sequence has a zero in it, at which a plain C string
    // would end.
    for (size_t at = 0; (at = text.find("\x1B\x01\x00p"sv, at)) != text.npos; ++at)
        ++sides;
    // A page that was begun has one such sequence of its own, which is not counted as empty. With
    // pageBegun set, the written bytes must contain at least one, or the unsigned subtraction
    // would wrap.
    return std::string(sides - pageBegun, '_');
}

// The expected text has one letter for each page's margin edge and an underscore for each empty
// side. In "R_BT" the portrait front is followed by an empty back, and the landscape pages start
// again on a front.
TEST_CASE("an empty side starts a new sheet, and the next page has the binding margin of a front")
{
    const struct {
        void (*change)(DRIVER_DEVMODE& settings, int page);
        const char* sides;
    } cases[] = {
        // Two repeated copies of three pages: the second set starts on a front.
        {[](DRIVER_DEVMODE& dm, int) {
             AskForCopies(dm, 2, true), dm.pdJobFlags = JobFlags::PlayBack, dm.pdHostCollate = 1, dm.pdSidesPerCopy = 3;
         },
         "RLR_RLR_"},
        // A turned page cannot share the sheet.
        {[](DRIVER_DEVMODE& dm, int page) { dm.dmOrientation = page == 0 ? DMORIENT_PORTRAIT : DMORIENT_LANDSCAPE; },
         "R_BT"},
        // Nor can another size of custom paper.
        {[](DRIVER_DEVMODE& dm, int page) {
             dm.dmPaperSize = DMPAPER_USER, dm.dmPaperWidth = page == 0 ? 2000 : 2100, dm.dmPaperLength = 2500;
         },
         "R_RL"},
    };
    for (const auto& [change, sides] : cases) {
        CapturedSpool spool;
        DRIVER_DEVMODE settings = PlainSettings();
        MakeTwoSided(settings);
        settings.pdMarginFlags = MarginFlags::BindingMargin;
        settings.pdBindingMargin = 30;
        settings.pdLayoutResolution = 300;
        PDEV pdev;
        InitPdevFromDevmode(pdev, settings, nullptr);

        std::string printed;
        // Runs until enough has been printed to compare. The first case needs six pages: three
        // letters and an underscore for each of its two sets.
        for (int page = 0; printed.size() < strlen(sides); ++page) {
            // The change comes before the page begins, so a new orientation or size is noticed
            // there, and the empty side is written ahead of the page.
            change(pdev.devmode, page);
            ++pdev.document.pageCount;
            ++pdev.document.streamPageCount;
            BeginPageStream(pdev);
            // Small writes are gathered, so without the flush Take would not see the start of the
            // page.
            FlushSpool(pdev);
            printed += EmptySides(spool.Take(), true) + MarginEdge(pdev);
            EndPageStream(pdev);
            // Looked at a second time because the end of a set is known when its last page ends:
            // after the third side the empty back is written here, not at the next page.
            printed += EmptySides(spool.Take(), false);
        }
        CHECK(printed == sides);
    }
}

// The old PDEV has no output paper and the new one asks for A5 while a sheet is half done. With no
// job flags the request is dropped to 0; with any of the three flags tried here it stays.
TEST_CASE("ResetDC in the middle of a sheet drops another output paper only for a job that its player left unmarked")
{
    const struct {
        JobFlags job;
        short outputPaper;
    } cases[] = {
        {{}, 0},
        {JobFlags::PlayBack, DMPAPER_A5},
        {JobFlags::NeedsComposition, DMPAPER_A5},
        {JobFlags(1 << 5), DMPAPER_A5},
    };
    for (const auto& [job, outputPaper] : cases) {
        CapturedSpool spool;
        DRIVER_DEVMODE settings = PlainSettings();
        MakeTwoSided(settings);
        settings.pdJobFlags = job;
        PDEV old, next;
        InitPdevFromDevmode(old, settings, nullptr);
        // The document state and the side are set by hand, which puts the old PDEV in the middle
        // of a sheet without printing anything.
        Set(old.jobFlags, JobState::DocStarted);
        old.document.sideTracking.side = 1;
        settings.pdOutputPaperSize = DMPAPER_A5;
        InitPdevFromDevmode(next, settings, nullptr);

        REQUIRE(DrvResetPDEV(HandleOf(old), HandleOf(next)));
        CHECK(next.devmode.pdOutputPaperSize == outputPaper);
    }
}

// The runtime flags in the devmode tell a new PDEV what the running job has done so far. EmfMode
// keeps a job on recording even when the settings ask for vector or raster, and once pages were
// printed without it, a job that needs composition stays with raster. In the last case PlayBack
// outweighs EmfMode.
TEST_CASE("the output mode is the settings', unless a running job has one already")
{
    using enum RuntimeFlags;
    const struct {
        JobFlags job;
        RuntimeFlags running;
        bool raster;
        OutputMode mode;
    } cases[] = {
        {{}, {}, false, OutputMode::Vector},
        {{}, {}, true, OutputMode::Raster},
        {JobFlags::NeedsComposition, {}, true, OutputMode::EmfRecord},
        {JobFlags::NeedsComposition, JobStarted, true, OutputMode::EmfRecord},
        {JobFlags::NeedsComposition, JobStarted | PagesPrinted, true, OutputMode::Raster},
        {{}, JobStarted | PagesPrinted | EmfMode, true, OutputMode::EmfRecord},
        {{}, JobStarted | EmfMode, false, OutputMode::EmfRecord},
        {JobFlags::NeedsComposition | JobFlags::PlayBack, JobStarted | EmfMode, true, OutputMode::Raster},
    };
    for (const auto& [job, running, raster, mode] : cases) {
        DRIVER_DEVMODE settings = raster ? SmallRasterSettings() : PlainSettings();
        settings.pdJobFlags = job;
        settings.pdRuntimeFlags = running;
        PDEV pdev;
        InitPdevFromDevmode(pdev, settings, nullptr);
        CHECK(pdev.outputMode == mode);
        // The flags are used up by the setup. If they stayed in the devmode, a later PDEV made
        // from it would take a job for running that is not.
        CHECK(pdev.devmode.pdRuntimeFlags == RuntimeFlags{});
    }
}

// The usual weights are 74, 155 and 27, which add up to 256. Red 100 alone gives 208 and 37, close
// to 100 * 155 / 74 and 100 * 27 / 74. Blue alone is not enough to scale by, so it gives the usual
// three, and a negative weight counts as left out. Three given weights are kept as they are.
TEST_CASE("grey weights that the model leaves out keep the usual proportions")
{
    using Weights = std::array<int, 3>;
    const std::pair<GrayWeights, Weights> cases[] = {
        {{0, 0, 0}, {74, 155, 27}},    {{0, 0, 27}, {74, 155, 27}},  {{100, 0, 0}, {100, 208, 37}},
        {{0, 100, -1}, {47, 100, 18}}, {{0, 60, 10}, {28, 60, 10}},  {{30, 0, 10}, {30, 61, 10}},
        {{30, 60, 0}, {30, 60, 10}},   {{30, 59, 11}, {30, 59, 11}},
    };
    for (const auto& [given, expected] : cases) {
        const auto [red, green, blue] = CompleteGrayWeights(given);
        CHECK(Weights{red, green, blue} == expected);
    }
}

TEST_CASE("whole dots survive the way through micrometres, and right angles stay exact")
{
    // A dot at 600 dpi is 42.33 micrometres. Taken as 42 it comes back as 0.992 dots, so the way
    // back has to round and not cut off. Differences are counted to give one check instead of
    // 20000.
    int changed = 0;
    for (LONG dots = 0; dots < 20000; ++dots)
        changed += MicronsToDots(DotsToMicrons(dots, 600), 600) != dots;
    CHECK(changed == 0);

    // Compared without a tolerance, because page rotation by right angles must not leave a tiny
    // remainder. Angles outside a full turn count as well: 450 is the same as 90. An angle between
    // whole degrees, such as 30.5, may be approximate.
    CHECK(SinDegrees(30) == 0.5f);
    CHECK(SinDegrees(30.5f) == doctest::Approx(0.5075));
    CHECK(SinDegrees(-90) == -1);
    CHECK(SinDegrees(450) == 1);
    CHECK(CosDegrees(90) == 0);
    CHECK(CosDegrees(180) == -1);
    CHECK(CosDegrees(300) == 0.5f);
}

// The count in the header is a claim that has to be held against the length of the file.
TEST_CASE("a substitution file is trusted no further than it goes")
{
    const std::wstring path = NewScratchFolder() + L"table.dat";
    const auto read = [&](uint32_t version, uint32_t count) {
        ByteWriter file;
        file.U32(0x4D46).U32(0).U32(version).U32(count).U32(0);
        // The first record is 192 bytes of x, so its names have no closing zero and must stop at
        // the field's 64 characters. The second has a full first field, but the file ends inside
        // the next one, after "Sans".
        file.Append(Bytes(192, 'x')).Text("Arial", 64).Append(TextBytes("Sans"));
        ReplaceWholeFile(path, file.Span());
        return ReadDeviceFontTable(path);
    };
    // The count claims over four billion records, yet just the two that the file has bytes for are
    // returned, the cut-off one included.
    const auto table = read(1, 0xFFFFFFFF);
    REQUIRE(table.size() == 2);
    CHECK(table[0].trueTypeFace == std::string(64, 'x'));
    CHECK(table[1].trueTypeFace == "Arial");
    CHECK(table[1].deviceFont == "Sans");
    // A smaller count is obeyed although more data follows, and an unknown version gives an empty
    // table.
    CHECK(read(1, 1).size() == 1);
    CHECK(read(2, 1).empty());
}

} // namespace
} // namespace kt::test
