/*
 * Drives the watermark and overlay page of the property sheet as a user would, and checks the
 * devmode, the files on disk and the printed page that result. Each MarksUser case starts with an
 * empty data folder; message boxes are counted and answered by the printer's double. Editor
 * dialogs are run by callbacks given to Click, so the code inside a callback works on the open
 * dialog and what follows it sees the page again. Other cases call the watermark list and its
 * parser directly, to cover damaged, foreign and locked files.
 */
#include "common/base/byte_writer.h"
#include "common/jobs/overlay_file.h"
#include "common/resources/copies.h"
#include "common/resources/framework.h"
#include "common/resources/paper_layout.h"
#include "common/resources/marks.h"
#include "common/system/files.h"
#include "common/system/user_folder.h"
#include "models/sample.h"
#include "sheets/device/marks/watermark_list.h"
#include "tests/support/gdi_objects.h"
#include "tests/support/open_sheet.h"
#include "tests/support/printing.h"
#include "tests/support/settings_printer.h"

#include <commdlg.h>
#include <doctest.h>

namespace kt::test {
namespace {

using Texts = std::vector<std::wstring>;

/// A user who has no watermarks and no forms yet.
struct MarksUser {
    // Files left by an earlier case would change what the dialogs list, so the folder is emptied
    // before each one.
    MarksUser()
    {
        CreateFolders(folder);
        for (const std::wstring& path : FilesIn(folder))
            DeleteFileW(path.c_str());
    }

    /// How many message boxes there were since the last call.
    size_t Messages() { return std::exchange(printer.messages.shown, {}).size(); }

    // The order matters: the folder is resolved from the printer's binding, and the list file's
    // path from the folder.
    SettingsPrinter printer;
    const std::wstring folder = ResolveUserDataFolder(printer.Binding());
    const std::wstring listFile = folder + L"KTWMLIST.PWM";
};

/// The number of a control's pixels, on a coarse grid, that have this colour.
int CountPixels(DialogDriver dialog, int id, COLORREF color)
{
    // Samples lie 16 pixels apart, so a smaller patch can be missed and the count is no area.
    // Compare it with zero, not with an exact number.
    const RECT area = dialog.Item(id).ClientRect();
    int count = 0;
    for (int y = 4; y < area.bottom; y += 16)
        for (int x = 4; x < area.right; x += 16)
            count += dialog.Pixel(id, x, y) == color;
    return count;
}

void CheckRepaintingLeaksNothing(ui::Window preview)
{
    // RDW_UPDATENOW paints before the call returns; without it, many invalidations would merge
    // into one paint.
    const auto repaint = [=] { RedrawWindow(preview.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW); };
    // One paint before the mark is taken, so that objects made once and then kept do not count as
    // leaks. After that, even one object lost per paint would raise the mark within 1000 rounds.
    repaint();
    const DWORD before = GdiHighWaterMark();
    for (int i = 0; i < 1000; ++i)
        repaint();
    CHECK(GdiHighWaterMark() == before);
}

// Takes the place of the system's colour dialog; TRUE reports that the user pressed OK.
BOOL WINAPI ChooseBlack(CHOOSECOLORW* request)
{
    request->rgbResult = RGB(0, 0, 0);
    return TRUE;
}

BOOL WINAPI ChooseBigCourier(CHOOSEFONTA* request)
{
    *request->lpLogFont = {.lfWeight = FW_BOLD, .lfFaceName = "Courier New"};
    // In tenths of a point: 1200 is the 120 points checked in the finished record. The font is
    // replaced as a whole, so its escapement is 0 here, and the editor must keep the angle itself.
    request->iPointSize = 1200;
    return TRUE;
}

} // namespace

TEST_CASE_FIXTURE(MarksUser, "a watermark is designed, kept within its limits, and printed")
{
    const host::Redirection color{"ChooseColorW", ChooseBlack}, font{"ChooseFontA", ChooseBigCourier};
    OpenSheet sheet(printer, {.devmode = Settings(printer, {L"media=A5"})});
    const DialogDriver page = sheet.Page(IDD_WATERMARK_OVERLAY);
    // Cancelling the editor must take back the tick that opened it and leave the sheet unmodified.
    page.Click(IDC_WATERMARK_ON, [](DialogDriver editor) { editor.Cancel(); });
    CHECK_FALSE(page.IsChecked(IDC_WATERMARK_ON));
    CHECK_FALSE(sheet.IsModified());

    page.Click(IDC_WATERMARK_ON, [](DialogDriver editor) { editor.Ok(); });
    const WATERMARK_RECORD fresh = sheet.Apply().pdWatermark;
    // The escapement is in tenths of a degree, so a new watermark is 36 points, light grey, at 45
    // degrees.
    CHECK((fresh.points == 36 && fresh.font.lfEscapement == 450 && fresh.colour == 0xDFDFDF));
    CHECK(page.Text(IDC_WATERMARK_DESCRIPTION) == L"Watermark (not saved)");

    page.Click(IDC_OPEN_WATERMARK_EDITOR, [&](DialogDriver editor) {
        editor.CheckConventions();
        for (const auto& [typed, kept] : {std::pair(L"5", L"8"), std::pair(L"999", L"500")}) {
            editor.Type(IDC_WATERMARK_SIZE, typed);
            // The typed size is brought into the range 8 to 500 when the field loses the focus.
            editor.Leave();
            CHECK(editor.Text(IDC_WATERMARK_SIZE) == std::wstring(kept));
        }
        editor.Click(IDC_WATERMARK_FONT);
        editor.Click(IDC_WATERMARK_COLOR);
        editor.Click(IDC_WATERMARK_BOX);
        // The step starts from 45, which shows that choosing a font has not lost the angle.
        editor.Spin(IDC_WATERMARK_ANGLE_SPIN, -5);
        CHECK(editor.Text(IDC_WATERMARK_ANGLE) == L"40");

        editor.Type(IDC_WATERMARK_TEXT, L" ");
        // Refused because the text is blank; the second OK is refused for the slash in the name.
        // Each shows one message and leaves the editor open, hence the 2 below.
        editor.Ok();
        editor.Type(IDC_WATERMARK_TEXT, L"COPY");
        editor.Type(IDC_WATERMARK_NAME, L"a/b");
        editor.Ok();
        CHECK(Messages() == 2);
        // With the name empty, the record takes the text as its name, which is checked at the end.
        editor.Type(IDC_WATERMARK_NAME, L"");
        editor.Screenshot(L"watermark_editor");

        const ui::Window preview = editor.Item(IDC_WATERMARK_PREVIEW);
        CheckRepaintingLeaksNothing(preview);
        const RECT area = preview.ClientRect();
        preview.Send(WM_LBUTTONDOWN, 0, MAKELPARAM(area.right / 2, area.bottom / 2));
        // The drag ends far outside the preview, to the right and above, so both offsets must stop
        // at their limits, 50 and -50.
        preview.Send(WM_LBUTTONUP, 0, MAKELPARAM(900, -300));
        CHECK(GetScrollPos(editor.Item(IDC_WATERMARK_X).Handle(), SB_CTL) == 50);
        CHECK(GetScrollPos(editor.Item(IDC_WATERMARK_Y).Handle(), SB_CTL) == -50);
        editor.Click(IDC_WATERMARK_CENTER);
        editor.Slide(IDC_WATERMARK_Y, -25);

        // Return is pressed while the field still has the focus, so the editor must limit the
        // angle without a focus change: 400 becomes 360, stored as 3600.
        editor.Type(IDC_WATERMARK_ANGLE, L"400");
        editor.PressKey(VK_RETURN);
    });
    page.CheckConventions();
    page.Screenshot(L"watermark_page");

    const DRIVER_DEVMODE dm = sheet.Ok();
    const WATERMARK_RECORD& watermark = dm.pdWatermark;
    CHECK(Has(dm.pdWatermarkFlags, WatermarkFlags::Print));
    CHECK((watermark.type == 1 && watermark.size == 216 && watermark.points == 120 && watermark.y == -25));
    CHECK(watermark.font.lfEscapement == 3600);
    CHECK(FieldText(watermark.name) == "COPY");

    // The job draws nothing itself, so all ink on the page is the watermark's.
    const host::PageImage side =
        Print(printer, host::ReviseSettings(printer.Name(), dm), {[](HDC) {}}).pages.at(0).Decode();
    const RECT ink = side.InkBounds();
    // Offsets run from -50 to 50 over the page, so -25 puts the centre at (50 - 25) / 100, a
    // quarter of the height. At 360 degrees the text lies level, which is why it can span more
    // than half the width.
    CHECK(std::abs((ink.top + ink.bottom) / 2 - side.height / 4) < side.height / 20);
    CHECK(ink.right - ink.left > side.width / 2);
}

TEST_CASE_FIXTURE(MarksUser, "changes to the list are saved at once, and never over a file that cannot be read")
{
    OpenSheet sheet(printer);
    const DialogDriver page = sheet.Page(IDD_WATERMARK_OVERLAY);
    const auto add = [](DialogDriver editor, const wchar_t* name) {
        editor.Type(IDC_WATERMARK_NAME, name);
        editor.Click(IDC_WATERMARK_ADD);
    };
    page.Click(IDC_WATERMARK_ON, [&](DialogDriver editor) {
        add(editor, L"Draft");
        const Bytes file = ReadWholeFile(listFile).value();
        // A 24-byte header and one record of 216 bytes.
        REQUIRE(file.size() == 240);
        CHECK(Bytes(file.begin(), file.begin() + 24) ==
              ByteWriter().U32(FourCc("QZTD")).U32(24).U32(1).Zeros(8).U32(1).Release());
        // The read-only attribute must not stop the next save, which brings the file to two
        // records.
        SetFileAttributesW(listFile.c_str(), FILE_ATTRIBUTE_READONLY);
        add(editor, L"Copy");
        CHECK(ReadWholeFile(listFile)->size() == 24 + 2 * sizeof(WATERMARK_RECORD));
        // One answer for each question: keep the old Draft, then replace it, then delete Copy.
        // Names are compared without case, so DRAFT collides with Draft.
        printer.messages.answers = {IDNO, IDYES, IDYES};
        add(editor, L"DRAFT");
        CHECK(editor.Texts(IDC_WATERMARK_LIST) == Texts{L"Copy", L"Draft"});
        add(editor, L"DRAFT");
        editor.ChooseText(IDC_WATERMARK_LIST, L"Copy");
        editor.Click(IDC_WATERMARK_DELETE);
        CHECK(Messages() == 3);
        // Cancelling does not undo changes to the list; the next editor shows only DRAFT.
        editor.Cancel();
    });
    page.Click(IDC_WATERMARK_ON, [](DialogDriver editor) {
        CHECK(editor.Texts(IDC_WATERMARK_LIST) == Texts{L"DRAFT"});
        editor.ChooseAt(IDC_WATERMARK_LIST, 0);
        editor.Ok();
    });
    CHECK(page.Text(IDC_WATERMARK_DESCRIPTION) == L"DRAFT");

    const Bytes before = ReadWholeFile(listFile).value();
    {
        // Opened without sharing, so the list can be neither read nor replaced. The handle must be
        // closed before the file is read for comparison below.
        const KernelHandle held(CreateFileW(listFile.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
        REQUIRE(held);
        page.Click(IDC_OPEN_WATERMARK_EDITOR, [&](DialogDriver editor) { add(editor, L"Other"); });
    }
    CHECK(Messages() == 1);
    CHECK(ReadWholeFile(listFile) == before);
}

TEST_CASE_FIXTURE(MarksUser, "a file that is no watermark list gives way to a new list, and is kept beside it")
{
    OpenSheet sheet(printer);
    const DialogDriver page = sheet.Page(IDD_WATERMARK_OVERLAY);
    const auto add = [&](const wchar_t* name) {
        const bool on = page.IsEnabled(IDC_OPEN_WATERMARK_EDITOR);
        // The editor's button is disabled until a watermark is on, so the first round goes through
        // the check box and the second through the button.
        page.Click(on ? IDC_OPEN_WATERMARK_EDITOR : IDC_WATERMARK_ON, [=](DialogDriver editor) {
            CHECK(editor.Texts(IDC_WATERMARK_LIST).empty());
            editor.Type(IDC_WATERMARK_NAME, name);
            editor.Click(IDC_WATERMARK_ADD);
            editor.Ok();
        });
    };
    const Bytes foreign(300, 'x');
    // The tag is right, but the third number is 2 where the list writes 1, so this file is set
    // aside as well.
    Bytes otherVersion = ByteWriter().U32(FourCc("QZTD")).U32(24).U32(2).Zeros(12).Release();
    for (const auto& [contents, kept] : {std::pair(&foreign, L".OLD"), {&otherVersion, L".OLD2"}}) {
        REQUIRE(ReplaceWholeFile(listFile, *contents));
        add(L"New");
        CHECK(Messages() == 0);
        const auto records = sheets::ParseWatermarkList(ReadWholeFile(listFile).value()).value();
        REQUIRE(records.size() == 1);
        CHECK(FieldText(records[0].name) == "New");
        CHECK(ReadWholeFile(listFile + kept) == *contents);
    }
    // The second file went to .OLD2, so the first copy has not been overwritten.
    CHECK(ReadWholeFile(listFile + L".OLD") == foreign);
}

TEST_CASE_FIXTURE(MarksUser, "a file that is no watermark list is kept aside once, and never for want of a name")
{
    // A new list object for each call, so nothing remembered from an earlier attempt can help.
    const auto newList = [&] { return sheets::CWatermarkList(printer.Binding()).AppendRecord({.name = "New"}); };
    const Bytes foreign(300, 'x');
    REQUIRE(ReplaceWholeFile(listFile, foreign));
    {
        // It can be read, and so copied, while it is held; but it cannot be replaced.
        const KernelHandle held(
            CreateFileW(listFile.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
        REQUIRE(held);
        sheets::CWatermarkList list(printer.Binding());
        CHECK_FALSE(list.AppendRecord({.name = "New"}));
        CHECK_FALSE(list.AppendRecord({.name = "New"}));
        CHECK_FALSE(newList());
    }
    // Three failed attempts, two from one object and one from another, leave one copy: contents
    // already kept aside are not copied again.
    CHECK(FilesIn(folder) == std::vector{listFile, listFile + L".OLD"});
    CHECK(newList());
    CHECK(ReadWholeFile(listFile + L".OLD") == foreign);
    CHECK_FALSE(FileExists(listFile + L".OLD2"));

    // Other files have taken every name up to the hundredth.
    constexpr int kTakenNames = 100;
    // Each file has a different length and none equals the contents below, so none passes for a
    // copy already made and the search has to go on to 101.
    for (int copy = 2; copy <= kTakenNames; ++copy)
        REQUIRE(ReplaceWholeFile(listFile + L".OLD" + std::to_wstring(copy), Bytes(copy, 'o')));
    const Bytes another(200, 'y');
    REQUIRE(ReplaceWholeFile(listFile, another));
    CHECK(newList());
    CHECK(ReadWholeFile(listFile + L".OLD" + std::to_wstring(kTakenNames + 1)) == another);
}

TEST_CASE("a list gives the whole records of the known type, whatever its count says")
{
    WATERMARK_RECORD good = sheets::Sealed({}), other = good;
    std::ranges::fill(good.name, 'n');
    other.type = 2;
    ByteWriter file;
    // The count claims far more records than there are, the middle one has another type, and the
    // last 100 bytes are too few for a record; two are left.
    file.U32(FourCc("QZTD")).U32(32).U32(1).Zeros(8).U32(UINT32_MAX).Write(good).Write(other).Write(good).Zeros(100);
    const auto records = sheets::ParseWatermarkList(file.Span()).value();
    REQUIRE(records.size() == 2);
    CHECK(FieldText(records[1].name).size() == 63);
    // Starts one byte into the tag and is shorter than a header, so there is no list at all, as
    // opposed to an empty one.
    CHECK_FALSE(sheets::ParseWatermarkList(file.Span().subspan(1, 20)));
}

TEST_CASE("a model without watermarks and overlays has six pages, even for an application that asks for a watermark")
{
    models::Model model = models::SampleModel();
    model.watermark.reset();
    model.overlay.reset();
    const SettingsPrinter printer(model);
    OpenSheet sheet(printer, {.devmode = Settings(printer, {L"watermark=DRAFT"})});
    const std::vector pages{IDD_PAPER_LAYOUT, IDD_COPIES_DUPLEX, IDD_JOB_TYPE,
                            IDD_QUALITY_COLOR, IDD_PRESETS,       IDD_DRIVER_INFO};
    CHECK(sheet.PageIds() == pages);
    for (const int id : pages)
        sheet.Page(id).CheckConventions();
    sheet.Page(IDD_COPIES_DUPLEX).Spin(IDC_COPIES_SPIN, 2);

    const DRIVER_DEVMODE dm = sheet.Ok();
    // One report from each of the six pages.
    CHECK(sheet.OkReports() == 6);
    CHECK(dm.dmCopies == 3);
    CHECK_FALSE(HasAny(dm.pdCapsB, CapsB::Watermark | CapsB::Overlay));
}

TEST_CASE_FIXTURE(MarksUser, "one-bit rendering offers no frames and no outline")
{
    DRIVER_DEVMODE settings = printer.Defaults();
    // Set in the devmode before the sheet opens, so the editor finds the mode already in force.
    settings.pdRenderMode = decltype(settings.pdRenderMode)(models::kTextMode);
    OpenSheet sheet(printer, {.devmode = settings});
    sheet.Page(IDD_WATERMARK_OVERLAY).Click(IDC_WATERMARK_ON, [](DialogDriver editor) {
        CHECK(editor.IsChecked(IDC_WATERMARK_NO_FRAME));
        for (const int id : {IDC_WATERMARK_BOX, IDC_WATERMARK_OUTLINE, IDC_WATERMARK_SEE_THROUGH})
            CHECK_FALSE((editor.IsEnabled(id) || editor.IsChecked(id)));
    });
}

TEST_CASE_FIXTURE(MarksUser, "a form is named in the dialog, made by printing, and then listed and previewed")
{
    OpenSheet sheet(printer, {.devmode = Settings(printer, {L"media=A5"})});
    const DialogDriver page = sheet.Page(IDD_WATERMARK_OVERLAY);
    // OK without a chosen form leaves the overlay off.
    page.Click(IDC_OVERLAY_ON, [](DialogDriver dialog) { dialog.Ok(); });
    CHECK_FALSE(page.IsChecked(IDC_OVERLAY_ON));

    page.Click(IDC_OVERLAY_ON, [&](DialogDriver dialog) {
        dialog.Click(IDC_OVERLAY_MAKE);
        dialog.CheckConventions();
        // No name, a step out of the folder and a reserved device name: each gets one message and
        // the dialog stays open.
        for (const wchar_t* refused : {L"", L"..\\x", L"NUL"}) {
            dialog.Type(IDC_OVERLAY_NAME, refused);
            dialog.Ok();
        }
        CHECK(Messages() == 3);
        dialog.Type(IDC_OVERLAY_NAME, L"Letterhead");
        dialog.Ok();
    });
    constexpr COLORREF kRed = RGB(255, 0, 0);
    // The form's file comes from printing with the applied settings; the dialog has only recorded
    // the name.
    Print(printer, host::ReviseSettings(printer.Name(), sheet.Apply()), {[](HDC dc) {
              FillBox(dc, {0, 0, 3000, 1500}, kRed);
          }});

    Bytes file = ReadWholeFile(OverlayPath(folder, L"Letterhead")).value();
    // Cut 10 bytes after the header, and written before the version is changed below, so Torn has
    // a good header and is still listed, while Old is left out.
    ReplaceWholeFile(folder + L"Torn.pol", ByteSpan(file).first(sizeof(OVERLAY_FILE_HEADER) + 10));
    file[offsetof(OVERLAY_FILE_HEADER, version)] = 1;
    ReplaceWholeFile(OverlayPath(folder, L"Old"), file);

    page.Click(IDC_OPEN_OVERLAY_FORM, [&](DialogDriver dialog) {
        dialog.Click(IDC_OVERLAY_PRINT);
        dialog.CheckConventions();
        CHECK(dialog.Texts(IDC_OVERLAY_LIST) == Texts{L"Letterhead", L"Torn"});
        CHECK(CountPixels(dialog, IDC_DIALOG_PREVIEW, kRed) > 0);
        dialog.Screenshot(L"overlay_forms");
        CheckRepaintingLeaksNothing(dialog.Item(IDC_DIALOG_PREVIEW));

        dialog.ChooseText(IDC_OVERLAY_LIST, L"Torn");
        // The message about the damaged form is counted only after waiting messages have been
        // handled.
        PumpMessages();
        CHECK(Messages() == 1);
        dialog.Screenshot(L"overlay_damaged");
        printer.messages.answers = {IDYES};
        dialog.Click(IDC_OVERLAY_DELETE);
        CHECK(dialog.Texts(IDC_OVERLAY_LIST) == Texts{L"Letterhead"});
        dialog.Choose(IDC_OVERLAY_PAGES, PageChoice::Even);
        dialog.Ok();
    });
    // Letterhead was not chosen again after Torn was deleted, yet it is the form that ends up in
    // the settings.
    const DRIVER_DEVMODE dm = sheet.Ok();
    CHECK((dm.pdOverlayFlags == OverlayFlags::Print && dm.pdOverlayPages == PageChoice::Even));
    CHECK(FieldText(dm.pdOverlayFileName) == "Letterhead");
}

} // namespace kt::test
