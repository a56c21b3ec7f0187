#include "tests/sheets/framework/sample_sheet.h"

#include "common/base/strings.h"
#include "common/system/files.h"
#include "common/system/library.h"
#include "common/system/spooler.h"
#include "tests/doubles/script.h"
#include "tests/support/dialog_conventions.h"

using namespace kt;
using namespace kt::test;

namespace {

bool IsAnyLibraryLoaded()
{
    return GetModuleHandleW(L"KTRES.DLL") || GetModuleHandleW(L"KTMODEL.DLL") || GetModuleHandleW(L"SAMPLEPG.DLL");
}

bool Same(const DRIVER_DEVMODE& one, const DRIVER_DEVMODE& other)
{
    return std::ranges::equal(BytesOf(one), BytesOf(other));
}

} // namespace

TEST_CASE("the interface library exports its page callback, and adds no page to a sheet of an unknown kind")
{
    InstalledPrinter printer;
    CHECK(FindExport<void>(InstalledPrinter::Load(L"KTSHEETS2k.Dll"), "_PropPageCallback@12"));
    const OpenSheet sheet(printer, {.kind = SheetKind(3)});
    CHECK(!sheet.IsOpen());
    CHECK(sheet.PageIds().empty());
}

TEST_CASE_FIXTURE(SampleSheet, "showing the pages changes nothing, and an edit ends the preset and reaches the caller")
{
    DRIVER_DEVMODE start = Defaults();
    start.dmCopies = 7;
    SetField(start.pdPresetName, "Draft");

    OpenSheet sheet = Open({.devmode = start});
    CHECK(sheet.PageIds() == std::vector{IDD_PAPER_LAYOUT, IDD_COPIES_DUPLEX});
    sheet.Page(IDD_COPIES_DUPLEX).Screenshot(L"sample_inputs");
    const DialogDriver page = sheet.Page(IDD_PAPER_LAYOUT);
    page.Screenshot(L"sample_settings");
    page.CheckConventions();
    CHECK(page.Text(IDC_SAMPLE_COPIES) == L"7");
    CHECK(page.Tip(IDC_SAMPLE_COLLATE) == L"One side");
    CHECK(page.SelectedText(IDC_SAMPLE_SIDES) == L"One side");
    CHECK(page.Values(IDC_SAMPLE_OUTPUT_PAPER).front() == 0);
    CHECK(!page.IsEnabled(IDC_PRINTER_STATUS));
    CHECK(!sheet.IsModified());

    page.Spin(IDC_SAMPLE_COPIES_SPIN, 2);
    page.Choose(IDC_SAMPLE_PAPER, DMPAPER_A3);
    page.Tick(IDC_SAMPLE_KEEP);
    CHECK(sheet.IsModified());
    const DRIVER_DEVMODE result = sheet.Ok();
    CHECK(result.dmCopies == 9);
    CHECK(result.dmPaperSize == DMPAPER_A3);
    CHECK(FieldText(result.pdPresetName).empty());
    CHECK(result.pdOption936 == decltype(result.pdOption936)());
    CHECK(sheet.OkReports() == 2);
    CHECK(!IsAnyLibraryLoaded());
}

TEST_CASE_FIXTURE(SampleSheet, "OK lets the focused edit commit, and Cancel hands nothing back")
{
    OpenSheet accepted = Open();
    accepted.Page(IDD_PAPER_LAYOUT).Type(IDC_SAMPLE_COPIES, L"500");
    CHECK(accepted.Ok().dmCopies == 99);

    OpenSheet cancelled = Open();
    cancelled.Page(IDD_PAPER_LAYOUT).Type(IDC_SAMPLE_COPIES, L"5");
    cancelled.Cancel();
    CHECK(Same(cancelled.Result(), BlankDevmode()));
    CHECK(cancelled.OkReports() == 0);
}

TEST_CASE_FIXTURE(SampleSheet, "a paper that the printer does not offer becomes the default paper, with its size")
{
    const DRIVER_DEVMODE defaults = Defaults();
    DRIVER_DEVMODE start = defaults;
    start.dmPaperSize = kFirstUserPaper + 3;
    start.dmPaperWidth = start.dmPaperLength = 1234;
    start.dmFields |= DM_PAPERWIDTH | DM_PAPERLENGTH;

    const DRIVER_DEVMODE result = Open({.devmode = start}).Ok();
    CHECK(result.dmPaperSize == defaults.dmPaperSize);
    CHECK(result.dmPaperWidth == defaults.dmPaperWidth);
}

TEST_CASE_FIXTURE(SampleSheet, "settings of the older layout are taken only where it is laid out like ours")
{
    DRIVER_DEVMODE start = Defaults();
    start.dmDriverExtra = kOlderPrivateSize;
    start.pdFeature15 = 1;
    SetField(start.pdPresetName, "misread");
    const DRIVER_DEVMODE result = Open({.devmode = start}).Ok();
    CHECK(result.pdFeature15 == 1);
    CHECK(FieldText(result.pdPresetName).empty());
}

TEST_CASE_FIXTURE(SampleSheet, "a dialog edits a copy, which only OK writes back")
{
    OpenSheet sheet = Open();
    const DialogDriver page = sheet.Page(IDD_PAPER_LAYOUT);
    page.Click(IDC_OPEN_COVER_SHEETS, [](DialogDriver dialog) {
        dialog.CheckConventions();
        dialog.Screenshot(L"sample_dialog");
        dialog.Click(IDC_SAMPLE_FOUR_UP);
        dialog.PressKey(VK_ESCAPE);
        CHECK(dialog.Text() == L"Key 27");
        CHECK(!dialog.IsOpen());
    });
    CHECK(!sheet.IsModified());

    page.Click(IDC_OPEN_COVER_SHEETS, [](DialogDriver dialog) {
        CHECK(!dialog.IsChecked(IDC_SAMPLE_FOUR_UP));
        dialog.Click(IDC_SAMPLE_FOUR_UP);
        dialog.Slide(IDC_SAMPLE_SCROLL, 30);
        dialog.Ok();
    });
    CHECK(sheet.IsModified());
    const DRIVER_DEVMODE result = sheet.Apply();
    CHECK(result.pdLayoutMode == LayoutMode::Nup);
    CHECK(result.pdNupPages == 4);
    CHECK(result.pdNupOption266 == 9);
}

TEST_CASE_FIXTURE(SampleSheet, "a page that refuses its input keeps the user there")
{
    OpenSheet sheet = Open();
    const DialogDriver page = sheet.Page(IDD_COPIES_DUPLEX);
    page.Type(IDC_SAMPLE_NAME, L"  ");
    CHECK(!sheet.TryPage(IDD_PAPER_LAYOUT));
    CHECK(!sheet.TryOk());
    CHECK(printer.messages.shown.size() == 2);
    CHECK(page.FocusedId() == IDC_SAMPLE_NAME);

    page.Type(IDC_SAMPLE_NAME, L"Report");
    page.Slide(IDC_SAMPLE_SLIDER, 6);
    const DRIVER_DEVMODE result = sheet.Ok();
    CHECK(FieldText(result.pdJobName) == "Report");
    CHECK(result.pdQualitySlider1 == 6);
}

TEST_CASE_FIXTURE(SampleSheet, "without permission the user can only look")
{
    OpenSheet sheet = Open({.flags = DM_NOPERMISSION});
    const DialogDriver page = sheet.Page(IDD_PAPER_LAYOUT);
    page.Click(IDC_OPEN_COVER_SHEETS, [](DialogDriver dialog) {
        CHECK(dialog.UsableIds() == std::vector{IDOK, IDCANCEL, IDC_DIALOG_HELP});
    });
    CHECK(page.UsableIds() == std::vector{IDC_OPEN_COVER_SHEETS});
    page.Screenshot(L"sample_locked");

    CHECK(Open({.kind = SheetKind::Device, .flags = DPS_NOPERMISSION}).Page(IDD_COPIES_DUPLEX).UsableIds().empty());
}

TEST_CASE_FIXTURE(SampleSheet, "after a page has failed no page is left and every library is unloaded")
{
    const OpenSheet sheet = Open({.refusedPage = 1});
    CHECK(!sheet.IsOpen());
    CHECK(sheet.PageIds().empty());
    REQUIRE(printer.messages.shown.size() == 1);
    CHECK(printer.messages.shown[0].caption == L"CreatePropertySheetPage Fail");
    CHECK(!IsAnyLibraryLoaded());
}

TEST_CASE_FIXTURE(SampleSheet, "the sheet that stays open keeps its resources, whichever closes first")
{
    for (const bool olderFirst : {true, false}) {
        OpenSheet older = Open(), younger = Open();
        (olderFirst ? older : younger).Cancel();

        printer.messages.shown.clear();
        (olderFirst ? younger : older).Page(IDD_COPIES_DUPLEX).Click(IDC_SAMPLE_WEB);
        REQUIRE(printer.messages.shown.size() == 1);
        CHECK(printer.messages.shown[0].caption == L"Printer Driver");
    }
}

TEST_CASE_FIXTURE(SampleSheet, "a missing library is reported once, unless the user has asked for it again")
{
    OpenSheet sheet = Open();
    const DialogDriver page = sheet.Page(IDD_COPIES_DUPLEX);
    for (const wchar_t* library : {L"tool.dll", L"TOOL.DLL"}) {
        page.Type(IDC_SAMPLE_NAME, library);
        page.Send(WM_COMMAND, ID_SAMPLE_MISSING_LIBRARY);
    }
    REQUIRE(printer.messages.shown.size() == 1);
    CHECK(printer.messages.shown[0].style == (MB_ICONHAND | MB_SYSTEMMODAL));

    page.Click(IDC_SAMPLE_WEB);
    page.Click(IDC_SAMPLE_WEB);
    CHECK(printer.messages.shown.size() == 3);
}

TEST_CASE_FIXTURE(SampleSheet,
                  "moving the printer off the network ends the status button and the check before printing")
{
    InstalledPrinter::AddDouble(L"KTPORT.DLL");
    Script portTool{{"MPMakeSelPortInfo", "3,192.0.2.1"}};
    DRIVER_DEVMODE start = Defaults();
    start.pdPortOption = 1;
    OpenSheet sheet = Open({.devmode = start});
    const DialogDriver page = sheet.Page(IDD_PAPER_LAYOUT);
    CHECK(page.IsEnabled(IDC_PRINTER_STATUS));
    CHECK(sheet.Apply().pdPortOption == 1);

    printer.ChangePort(L"LPT1:");
    portTool.Set("MPMakeSelPortInfo", "");
    page.Send(WM_SETTINGCHANGE);
    CHECK(!page.IsEnabled(IDC_PRINTER_STATUS));
    CHECK(sheet.Ok().pdPortOption == 0);
}

TEST_CASE_FIXTURE(SampleSheet, "a page shows the translation that lies beside the resource library")
{
    REQUIRE(ReplaceWholeFile(InstalledPrinter::File(L"KTRES.RCT"), TextBytes("[Dlg100]\n165=Sortieren\n")));
    REQUIRE(ReplaceWholeFile(InstalledPrinter::File(L"KTRES.RCP"), TextBytes("[Dlg100]\n165=240,90,90,10\n")));
    CHECK(Open().Page(IDD_PAPER_LAYOUT).Text(IDC_SAMPLE_COLLATE) == L"Sortieren");
}

TEST_CASE_FIXTURE(SampleSheet, "the check of conventions finds each kind of fault")
{
    CHECK(FindConventionFaults(Open({.kind = SheetKind::Device}).Page(IDD_DEVICE_OPTIONS)) ==
          std::vector<std::string>{R"(1 "&A label that is far too long" is clipped)",
                                   R"(2 "&Again" has the access key of 1 "&A label that is far too long")",
                                   R"(3 "Over" is no tab stop)", R"(3 "Over" overlaps 2 "&Again")",
                                   R"(4 "Out" leaves the dialog)"});
}
