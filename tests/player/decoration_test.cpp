#include "tests/player/play_back.h"

#include "common/base/strings.h"
#include "common/jobs/overlay_file.h"
#include "common/system/files.h"
#include "player/drawing/watermark_painter.h"
#include "player/resource_ids.h"

#include <doctest.h>

namespace kt::test {
namespace {

constexpr int kOverlayInk = 9;
constexpr int kWatermarkInk = 3;

ANSI_DEVMODE Making(std::string_view name)
{
    ANSI_DEVMODE dm = LetterPage();
    dm.pdOverlayFlags = OverlayFlags::Make;
    SetField(dm.pdOverlayMakeName, name);
    return dm;
}

ANSI_DEVMODE Overlaid(ANSI_DEVMODE dm, std::string_view name)
{
    dm.pdOverlayFlags = OverlayFlags::Print;
    dm.pdOverlaySides = Layer::InFront;
    SetField(dm.pdOverlayFileName, name);
    return dm;
}

ANSI_DEVMODE Watermarked(ANSI_DEVMODE dm)
{
    dm.pdWatermarkFlags = WatermarkFlags::Print;
    dm.pdWatermark = {.text = "HHH", .font = {.lfFaceName = "Liberation Sans"}, .points = 72};
    dm.pdWatermark.colour = ColourOf(kWatermarkInk);
    dm.pdWatermark.font.lfQuality = NONANTIALIASED_QUALITY;
    dm.pdWatermark.layer = Layer::InFront;
    return dm;
}

ANSI_DEVMODE HalfSize()
{
    ANSI_DEVMODE dm = LetterPage();
    dm.pdLayoutMode = LayoutMode::Zoom;
    dm.pdZoomPercent = 50;
    return dm;
}

BOOL WINAPI RefuseWrite(HANDLE, const void*, DWORD, DWORD*, OVERLAPPED*)
{
    return FALSE;
}

struct Overlays : PlayBack {
    bool Make(std::string_view name, DespoolFlags flags = {}, int ink = kOverlayInk)
    {
        job.Write({Making(name), Making(name)}, FloodedPage(ink));
        return Print(flags);
    }

    std::wstring Path(const wchar_t* name) const { return job.workingFolder + name + L".POL"; }
};

/// Stands in for the user in the name dialog: types each name and presses OK, then cancels if the dialog is still up.
struct NameDialogUser {
    static inline std::vector<const char*> names;
    static inline DLGPROC procedure;

    static INT_PTR CALLBACK Watch(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_INITDIALOG) PostMessageW(dialog, WM_APP, 0, 0);
        if (message != WM_APP) return procedure(dialog, message, wParam, lParam);
        for (const char* name : names) {
            SetDlgItemTextA(dialog, IDC_OVERLAY_NAME, name);
            SendDlgItemMessageW(dialog, IDOK, BM_CLICK, 0, 0);
        }
        if (names.empty()) SendMessageW(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
        return TRUE;
    }

    static INT_PTR WINAPI Show(HINSTANCE module, const DLGTEMPLATE* layout, HWND owner, DLGPROC real, LPARAM parameter)
    {
        procedure = real;
        return DialogBoxIndirectParamA(module, layout, owner, Watch, parameter);
    }

    host::Redirection redirection{"DialogBoxIndirectParamA", Show};
};

int overlayReads;

HANDLE WINAPI CountOverlayReads(const wchar_t* path, DWORD access, DWORD sharing, SECURITY_ATTRIBUTES* security,
                                DWORD disposition, DWORD attributes, HANDLE model)
{
    if (std::wstring_view(path).ends_with(L".POL")) ++overlayReads;
    return CreateFileW(path, access, sharing, security, disposition, attributes, model);
}

} // namespace

TEST_CASE_FIXTURE(Overlays, "an overlay is read from its file for the first two pages, and then kept")
{
    REQUIRE(Make("Form"));
    job.Write(Overlaid(LetterPage(), "Form"), 4);
    overlayReads = 0;
    {
        const host::Redirection counting("CreateFileW", CountOverlayReads);
        REQUIRE(Print());
    }
    CHECK(overlayReads == 2);
    REQUIRE(sides.size() == 4);
    for (const auto& side : sides)
        CHECK(side.Cells(1, 1) == "9");
}

TEST_CASE_FIXTURE(Overlays, "making an overlay prints nothing, and later jobs show it on the pages that are chosen")
{
    REQUIRE(Make("Form"));
    CHECK(calls.empty());
    CHECK(job.IsGone());

    const Bytes page = RecordPage(FloodedPage(kOverlayInk));
    const Bytes file = *ReadWholeFile(Path(L"Form"));
    CHECK(AsText(file).starts_with(std::string_view("QZTD\x20\1\0\0\2\0\0\0\1\0\0\0", 16)));
    CHECK(std::ranges::equal(std::span(file).subspan(284), Joined({BytesOf(page.size()), page})));

    ANSI_DEVMODE dm = Overlaid(NupPage(4), "Form");
    dm.pdOverlayPages = PageChoice::Even;
    job.Write(dm, 4);
    REQUIRE(Print());
    CHECK(sides.at(0).Cells(2, 2) == "1939");
    CHECK(sides[0].Box(kOverlayInk) == "1275,64,2402,3136");

    dm.pdOverlaySides = Layer::Behind;
    job.Write(dm, 4);
    REQUIRE(Print());
    CHECK(sides.at(0).Cells(2, 2) == "1234");
}

TEST_CASE_FIXTURE(Overlays, "under zoom an overlay shrinks with the page, unless the model has it cover the sheet")
{
    REQUIRE(Make("Form"));
    for (const auto& [support, corner] :
         {std::pair(OverlaySupport::SizedFromOwnPaper, 160), {OverlaySupport::CoversSheet, 320}}) {
        model.overlay = support;
        job.Write(Overlaid(HalfSize(), "Form"), 1);
        REQUIRE(Print());
        CHECK(std::abs(sides.at(0).Bounds(Sheet::kBlack).bottom - corner) <= 2);
    }
}

TEST_CASE_FIXTURE(Overlays, "a job of the older driver can make an overlay and print over it")
{
    std::vector pages{Making("Form"), Overlaid(LetterPage(), "Form")};
    pages[1].pdOverlayFlags |= OverlayFlags::InFront;
    for (ANSI_DEVMODE& dm : pages)
        dm.dmDriverExtra = kOlderPrivateSize;
    job.Write(pages);
    REQUIRE(Print());
    REQUIRE(sides.size() == 1);
    CHECK(sides[0].Cells(1, 1) == "1");
}

TEST_CASE_FIXTURE(Overlays, "the user decides whether to print without an overlay that cannot be read")
{
    REQUIRE(Make("Form"));
    Bytes file = *ReadWholeFile(Path(L"Form"));
    size_t damagedAt = 0;
    SUBCASE("another version")
    {
        damagedAt = offsetof(OVERLAY_FILE_HEADER, version);
    }
    SUBCASE("a header that is too long")
    {
        damagedAt = offsetof(OVERLAY_FILE_HEADER, headerSize) + 3;
    }
    SUBCASE("a record that is too long")
    {
        damagedAt = file.size() - sizeof(EMREOF) + offsetof(EMR, nSize);
    }
    file[damagedAt] = 0xFF;
    ReplaceWholeFile(Path(L"Form"), file);

    job.Write(Overlaid(LetterPage(), "Form"), 3);
    messages.answers = {IDYES, IDNO};
    CHECK_FALSE(Print());
    CHECK(calls == "CreateDC StartDoc AbortDoc DeleteDC");
    REQUIRE(messages.shown.size() == 2);
    CHECK(messages.shown[0].text == L"Cannot read the overlay file.\nDo you want to continue printing without it?");
}

TEST_CASE_FIXTURE(Overlays, "an overlay's name cannot lead out of the working folder")
{
    for (const char* name : {R"(spool\x)", R"(..\x)", "nul", "LPT1 "}) {
        messages.shown.clear();
        CHECK_FALSE(Make(name));
        CHECK(Said() == L"Failed to create an overlay file.");
    }
    CHECK_FALSE(FileExists(Path(L"..\\x")));

    REQUIRE(Make("Form"));
    job.Write(Overlaid(LetterPage(), R"(spool\..\Form)"), 1);
    CHECK_FALSE(Print());
}

TEST_CASE_FIXTURE(Overlays, "an overlay that exists survives a failed write, and a user who wants to keep it")
{
    REQUIRE(Make("Form"));
    const Bytes old = *ReadWholeFile(Path(L"Form"));
    const NameDialogUser user;
    {
        const host::Redirection fullDisk("WriteFile", RefuseWrite);
        CHECK_FALSE(Make("Form", {}, 1));
    }

    user.names = {};
    CHECK_FALSE(Make("Form", DespoolFlags::AskOverlayReplace, 1));

    messages.shown.clear();
    user.names = {"", "a.b", "Other"};
    CHECK(Make("Form", DespoolFlags::AskOverlayReplace, 1));
    REQUIRE(messages.shown.size() == 3);
    CHECK(messages.shown[0].text == L"This name \"Form\" already exist.\nDo you want to replace it?");
    CHECK(messages.shown[1].text == L"Type the name of the overlay file.");
    CHECK(messages.shown[2].text.ends_with(L"change.\r\n\t\t\\/*?:.;\"<>|."));
    CHECK(ReadWholeFile(Path(L"Form")) == old);

    messages.answers = {IDYES};
    CHECK(Make("Form", DespoolFlags::AskOverlayReplace, 1));
    CHECK(ReadWholeFile(Path(L"Form")) == ReadWholeFile(Path(L"Other")));
}

TEST_CASE_FIXTURE(PlayBack, "a watermark has its size, angle and place on the page, and shrinks with it")
{
    const auto inkOf = [&](const ANSI_DEVMODE& dm) {
        job.Write(dm, 1);
        REQUIRE(Print());
        return sides.at(0).Bounds(kWatermarkInk);
    };
    const auto expect = [](const RECT& ink, POINT centre, SIZE size) {
        CHECK(std::abs((ink.left + ink.right) / 2 - centre.x) <= 5);
        CHECK(std::abs((ink.top + ink.bottom) / 2 - centre.y) <= 5);
        CHECK(std::abs(ink.right - ink.left - size.cx) <= 5);
        CHECK(std::abs(ink.bottom - ink.top - size.cy) <= 5);
    };

    // Three capitals of an inch, which have the same room above them as below.
    constexpr SIZE kText{602, 206};
    ANSI_DEVMODE dm = Watermarked(LetterPage());
    expect(inkOf(dm), {1225, 1600}, kText);

    dm.pdWatermark.font.lfEscapement = dm.pdWatermark.font.lfOrientation = 900;
    dm.pdWatermark.x = 25;
    dm.pdWatermark.y = -25;
    expect(inkOf(dm), {1837, 800}, {kText.cy, kText.cx});

    dm.pdWatermarkFlags |= WatermarkFlags::PositionInTenthsOfMm;
    dm.pdWatermark.x = 254;
    dm.pdWatermark.y = 0;
    dm.pdWatermark.frame = WatermarkFrame::Box;
    expect(inkOf(dm), {1525, 1600}, {335 + 6, 651 + 6});
    dm.pdWatermark.frame = WatermarkFrame::Circle;
    expect(inkOf(dm), {1525, 1600}, {732 + 6, 732 + 6});

    expect(inkOf(Watermarked(HalfSize())), {612, 800}, {kText.cx / 2, kText.cy / 2});
    model.watermark = WatermarkSupport::IgnoresZoom;
    expect(inkOf(Watermarked(HalfSize())), {1225, 1600}, kText);

    // The second cell is 1127 x 1472 around (1838, 800), and holds a page that has been turned.
    for (const auto& [turn, centre] : {std::pair(PageTurn::Left, POINT{1951, 432}), {PageTurn::Right, {1725, 1168}}}) {
        std::vector pages(2, Watermarked(NupPage(4)));
        pages[0].pdWatermark.pages = PageChoice::Even;
        pages[0].pdWatermark.x = 25;
        pages[0].pdWatermark.y = 10;
        pages[1].dmOrientation = DMORIENT_LANDSCAPE;
        pages[1].pdNupOption286 = turn;
        job.Write(pages);
        REQUIRE(Print());
        expect(sides.at(0).Bounds(kWatermarkInk), centre, {kText.cy * 46 / 100, kText.cx * 46 / 100});

        // The circle is drawn under the turned page's world transform, and stays round and in place.
        pages[0].pdWatermark.frame = WatermarkFrame::Circle;
        job.Write(pages);
        REQUIRE(Print());
        expect(sides.at(0).Bounds(kWatermarkInk), centre, {732 * 46 / 100, 732 * 46 / 100});
    }
}

TEST_CASE_FIXTURE(PlayBack, "a watermark is solid, outlined, see-through or behind, as far as the render mode allows")
{
    // The middle of the bar of the middle letter.
    const auto inkOf = [&](const ANSI_DEVMODE& dm) {
        job.Write({dm}, FloodedPage(7));
        REQUIRE(Print());
        return sides.at(0).At(1225, 1597);
    };
    ANSI_DEVMODE dm = Watermarked(LetterPage());
    CHECK(inkOf(dm) == kWatermarkInk);

    dm.pdWatermark.flags = WatermarkStyle::Outline;
    CHECK(inkOf(dm) == 7);
    CHECK(sides[0].Box(kWatermarkInk) != "0,0,0,0");

    // Masking works on the indexes of the sheet's colours: 7 and 13 leave 5.
    dm.pdWatermark.colour = ColourOf(13);
    dm.pdWatermark.flags = WatermarkStyle::SeeThrough;
    CHECK(inkOf(dm) == 5);

    dm.pdWatermark.flags |= WatermarkStyle::Outline;
    dm.pdCapsB = CapsB::RasterMode;
    dm.pdRasterMode = 1;
    model.renderMode = RenderFlags::SolidText;
    CHECK(inkOf(dm) == 13);

    dm.pdWatermark.layer = Layer::Behind;
    CHECK(inkOf(dm) == 7);
}

TEST_CASE("a text too long for a 16-bit GDI is drawn letter by letter to the same place")
{
    WATERMARK_RECORD watermark = Watermarked(LetterPage()).pdWatermark;
    SetField(watermark.text, std::string(30, ' ') + "HH" + std::string(30, ' '));
    watermark.points = 500;
    watermark.font.lfEscapement = 300;

    const auto inkOf = [&](bool sixteenBitGdi) {
        const Sheet sheet({1400, 1400});
        const OwnedDc dc(CreateCompatibleDC(nullptr));
        const SelectedObject selected(dc.get(), sheet.Bitmap());
        player::PaintWatermark(dc.get(), watermark, {{0, 0, 1400, 1400}, PageTurn::None, 100, false, sixteenBitGdi});
        return sheet.Bounds(kWatermarkInk);
    };
    const RECT whole = inkOf(false);
    const RECT inLetters = inkOf(true);
    REQUIRE_FALSE(IsRectEmpty(&whole));
    CHECK(std::abs(inLetters.left - whole.left) <= 5);
    CHECK(std::abs(inLetters.bottom - whole.bottom) <= 5);
}

} // namespace kt::test
