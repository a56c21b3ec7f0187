#include "tests/player/play_back.h"

#include "common/base/strings.h"
#include "common/jobs/output_file_slots.h"
#include "common/system/files.h"

#include <doctest.h>

namespace kt::test {
namespace {

constexpr wchar_t kPrintFailed[] = L"Failed to print a document.";

bool IsNear(const RECT& box, const RECT& expected)
{
    constexpr int kRounding = 3;
    return std::max({std::abs(box.left - expected.left), std::abs(box.top - expected.top),
                     std::abs(box.right - expected.right), std::abs(box.bottom - expected.bottom)}) <= kRounding;
}

std::string fontEvents;

HANDLE WINAPI AddFont(const char* image, DWORD size, void*, DWORD*)
{
    return &fontEvents.append(image, size);
}

BOOL WINAPI RemoveFont(HANDLE font)
{
    if (font == &fontEvents) fontEvents += " removed";
    return TRUE;
}

} // namespace

TEST_CASE_FIXTURE(PlayBack, "five pages 4-up make two framed sides, and no page reaches into its neighbour's cell")
{
    ANSI_DEVMODE dm = NupPage(4);
    dm.pdNupOption264 = 1;
    dm.pdWatermarkFlags = WatermarkFlags::Print;
    job.Write(dm, 5);

    REQUIRE(Print());
    CHECK(calls == "CreateDC StartDoc EndDoc DeleteDC");
    CHECK(document == "Report");
    CHECK(job.IsGone());
    CHECK(messages.shown.empty());

    REQUIRE(sides.size() == 2);
    CHECK(sides[0].Cells(2, 2) + sides[1].Cells(2, 2) == "12345---");
    CHECK(sides[0].Box(1) == "50,64,1177,1536");
    CHECK(sides[0].Box(4) == "1275,1664,2402,3136");
    CHECK(sides[1].Box(Sheet::kBlack) == "1,1,1223,1598");
    CHECK(IsNear(sides[1].Bounds(Sheet::kBlack, {10, 10, 1200, 1590}), {50, 64, 163, 211}));

    const ANSI_DEVMODE& sheet = sides[1].dm;
    CHECK(sheet.pdJobFlags == JobFlags::PlayBack);
    CHECK(sheet.pdNoJournal == 1);
    CHECK(sheet.pdWatermarkFlags == WatermarkFlags{});
    CHECK(sheet.pdSidesPerCopy == 2);
}

TEST_CASE_FIXTURE(PlayBack, "a page of the other orientation is turned the way that the user has chosen")
{
    std::vector pages(4, NupPage(4));
    for (const PageTurn turn : {PageTurn::Left, PageTurn::Right, PageTurn::None}) {
        pages[1 + Raw(turn)].dmOrientation = DMORIENT_LANDSCAPE;
        pages[1 + Raw(turn)].pdNupOption286 = turn;
    }
    job.Write(pages);
    REQUIRE(Print());

    // The black corner is the top left of each page.
    const Sheet& side = sides.at(0);
    CHECK(IsNear(side.Bounds(Sheet::kBlack, {1225, 0, 2450, 1600}), {1275, 1389, 1388, 1536}));
    CHECK(IsNear(side.Bounds(Sheet::kBlack, {0, 1600, 1225, 3200}), {1064, 1664, 1177, 1811}));
    CHECK(IsNear(side.Bounds(4), {1290, 1981, 2387, 2820}));
}

TEST_CASE_FIXTURE(PlayBack, "booklets and posters come out on turned sheets")
{
    ANSI_DEVMODE booklet = BookletPage();
    booklet.pdFeature39 = 1;
    job.Write(booklet, 5);
    REQUIRE(Print());
    REQUIRE(sides.size() == 3);
    CHECK(sides[0].Cells(2, 1) + sides[1].Cells(2, 1) + sides[2].Cells(2, 1) == "4123-5");
    CHECK(sides[2].dm.dmOrientation == DMORIENT_LANDSCAPE);

    ANSI_DEVMODE poster = LetterPage();
    poster.pdLayoutMode = LayoutMode::Poster;
    poster.pdPosterColumns = 2;
    poster.pdPosterRows = 3;
    job.Write(poster, 2);
    REQUIRE(Print());
    REQUIRE(sides.size() == 12);
    for (const size_t first : {0, 6}) {
        CHECK(sides[first].At(500, 100) == Sheet::kBlack);
        CHECK(sides[first + 1].At(500, 100) == 1 + first / 6);
    }
}

TEST_CASE_FIXTURE(PlayBack, "each collated copy has its own covers and fills its last sheet")
{
    ANSI_DEVMODE dm = LetterPage();
    dm.dmDuplex = DMDUP_VERTICAL;
    dm.dmCopies = 2;
    dm.dmCollate = DMCOLLATE_TRUE;
    dm.pdHostCollate = 1;
    dm.pdCoverFlags = CoverFlags::Cover1;
    dm.pdCover1Source = DMBIN_MANUAL;
    job.Write(dm, 3);
    REQUIRE(Print());

    std::string pages, sources;
    for (const Side& side : sides) {
        pages += side.Cells(1, 1);
        sources += std::to_string(side.dm.dmDefaultSource);
    }
    CHECK(pages == "--123---123-");
    CHECK(sources == "447777447777");
    CHECK(sides[0].dm.pdSidesPerCopy == 6);
    CHECK(calls == "CreateDC StartDoc ResetDC ResetDC ResetDC ResetDC EndDoc DeleteDC");
}

TEST_CASE_FIXTURE(PlayBack, "whatever fails, the user is told once, the job is aborted and nothing is left behind")
{
    const std::pair<const char*, const char*> cases[] = {
        {"CreateDC", "CreateDC"},
        {"StartDoc", "CreateDC StartDoc DeleteDC"},
        {"StartPage", "CreateDC StartDoc AbortDoc DeleteDC"},
        {"EndPage", "CreateDC StartDoc AbortDoc DeleteDC"},
        {"ResetDC", "CreateDC StartDoc ResetDC AbortDoc DeleteDC"},
        {"EndDoc", "CreateDC StartDoc ResetDC EndDoc AbortDoc DeleteDC"},
    };
    const OutputFileSlots slots(job.spoolFolder);
    ANSI_DEVMODE second = LetterPage();
    second.dmDefaultSource = DMBIN_MANUAL;
    for (const auto& [call, expected] : cases) {
        job.Write({LetterPage(), second});
        REQUIRE(slots.Book(JobOnDisk::kNumber, L"C:\\out.prn"));
        failing = call;
        messages.shown.clear();

        CHECK_FALSE(Print(DespoolFlags::ToFile));
        CHECK(calls == expected);
        CHECK(Said() == kPrintFailed);
        CHECK(job.IsGone());
        CHECK_FALSE(FileExists(job.spoolFolder + L"\\~tmp0000.tmp"));
        CHECK(std::ranges::count(*ReadWholeFile(job.spoolFolder + L"\\OutFile.INI"), '=') == 0);
    }
}

TEST_CASE_FIXTURE(PlayBack, "a job that cannot be printed as it was asked for is not printed at all")
{
    std::wstring expected = kPrintFailed;
    DespoolFlags flags{};
    std::vector pages(2, LetterPage());

    SUBCASE("a paper that the model does not know")
    {
        pages[1].dmPaperSize = DMPAPER_A3;
        job.Write(pages);
    }
    SUBCASE("a missing page")
    {
        job.Write(pages);
        DeleteFileW(job.files.PagePath(2).c_str());
    }
    SUBCASE("printing to a file without a slot")
    {
        job.Write(pages);
        flags = DespoolFlags::ToFile;
    }
    SUBCASE("a damaged index")
    {
        job.Write(pages);
        ReplaceWholeFile(job.files.IndexPath(), Bytes(2000));
        expected = L"Cannot read printing data correctly. Quit printing.";
    }
    CHECK_FALSE(Print(flags));
    CHECK(Said() == expected);
    CHECK(messages.shown.at(0).style == (MB_ICONHAND | MB_SETFOREGROUND | MB_SYSTEMMODAL));
    CHECK(calls.find("EndDoc") == std::string::npos);
    CHECK(job.IsGone());
}

TEST_CASE_FIXTURE(PlayBack, "a job that prints to a file succeeds only when the new job has delivered it")
{
    const OutputFileSlots slots(job.spoolFolder);
    const std::wstring temporaryFile = job.spoolFolder + L"\\~tmp0000.tmp";
    onEndDoc = [&] { slots.Deliver(kJobId, ToWide(output)); };
    for (const std::wstring& destination : {job.workingFolder + L"out.prn", job.workingFolder + L"missing\\out.prn"}) {
        CAPTURE(ToAnsi(destination));
        REQUIRE(slots.Book(JobOnDisk::kNumber, destination));
        job.Write(LetterPage(), 1);

        const bool delivered = destination.find(L"missing") == destination.npos;
        CHECK(Print(DespoolFlags::ToFile) == delivered);
        CHECK(ToWide(output) == temporaryFile);
        CHECK(FileExists(destination) == delivered);
        CHECK(messages.shown.empty());
        CHECK_FALSE(FileExists(temporaryFile));
        CHECK(std::ranges::count(*ReadWholeFile(job.spoolFolder + L"\\OutFile.INI"), '=') == 0);
    }
}

TEST_CASE_FIXTURE(PlayBack, "a job's fonts are installed while it prints, and deleted with it")
{
    const host::Redirection add("AddFontMemResourceEx", AddFont);
    const host::Redirection remove("RemoveFontMemResourceEx", RemoveFont);
    job.Write(LetterPage(), 1);
    ReplaceWholeFile(job.files.FontTablePath(),
                     Joined({BytesOf(JOB_FONT_RECORD{7}), BytesOf(JOB_FONT_RECORD{0xAB}), Bytes(9)}));
    ReplaceWholeFile(job.files.Folder() + L"\\F_000000AB.TMP", TextBytes("font"));

    CHECK(Print());
    CHECK(fontEvents == "font removed");
    CHECK(job.IsGone());
}

} // namespace kt::test
