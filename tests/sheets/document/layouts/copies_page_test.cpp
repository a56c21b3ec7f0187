#include "common/settings/finishing_codes.h"
#include "tests/doubles/script.h"
#include "tests/sheets/document/layouts/fixtures.h"

using namespace kt;
using namespace kt::test;

TEST_CASE("the copies are tidied on leaving, each output order is listed once, and a missing bin is not listed")
{
    models::Model model = models::SampleModel();
    model.twoSidedModes->modes =
        TwoSidedModes::Mode0 | TwoSidedModes::Mode1 | TwoSidedModes::Mode2 | TwoSidedModes::Mode3;
    const SettingsPrinter printer(model);
    OpenSheet sheet(printer);
    const DialogDriver page = sheet.Page(IDD_COPIES_DUPLEX);
    CHECK(!sheet.IsModified());
    CHECK(std::ranges::count(page.Values(IDC_OUTPUT_BIN), FinishingCodeFromType(models::kSeparatorBin)) == 0);

    for (const auto& [typed, tidied] : {std::pair(L"0", L"1"), {L"", L"1"}, {L"007", L"7"}}) {
        page.Type(IDC_COPIES, typed);
        CHECK(page.Text(IDC_COPIES) == typed);
        page.Leave();
        CHECK(page.Text(IDC_COPIES) == tidied);
    }
    page.Spin(IDC_COPIES_SPIN, 2);
    page.Tick(IDC_COLLATE);
    CHECK(page.Values(IDC_OUTPUT_ORDER) == std::vector{0, 2});
    page.ChooseAt(IDC_OUTPUT_ORDER, 1);
    page.Tick(IDC_MIRROR);
    page.Tick(IDC_REVERSE_ORDER);

    const DRIVER_DEVMODE dm = sheet.Ok();
    CHECK(dm.dmCopies == 9);
    CHECK(dm.dmCollate == DMCOLLATE_TRUE);
    CHECK(dm.pdTwoSidedMode == 2);
    CHECK(dm.pdFeature16 == Mirror::LeftRight);
    CHECK(dm.pdFeature15 == 1);
}

TEST_CASE("a finisher's bin brings its staples and holes, and a list without a selection stores nothing")
{
    const SettingsPrinter printer;
    using enum sheets::OptionValue;
    sheets::Fit(printer, OptionClass::Finishers, kNoFinisher, None);
    sheets::Fit(printer, OptionClass::Finishers, models::kBookletFinisher, Installed | PunchUnit | Stapler);
    OpenSheet sheet(printer);
    const DialogDriver page = sheet.Page(IDD_COPIES_DUPLEX);
    page.Choose(IDC_OUTPUT_BIN, FinishingCodeFromType(models::kLowerBin));
    page.ChooseText(IDC_STAPLE, L"Upper left");
    page.ChooseText(IDC_PUNCH, L"Left edge");
    Inspect(page, L"copies_page");
    page.ChooseAt(IDC_STAPLE, -1);

    const DRIVER_DEVMODE dm = sheet.Ok();
    CHECK(dm.pdFinishingCode == FinishingCodeFromType(models::kLowerBin));
    CHECK(dm.pdStapleCode == 1);
    CHECK(dm.pdPunchCode == 2);
}

TEST_CASE("the options dialog stores its inverted box, and follows a change of the port")
{
    models::Model model = models::SampleModel();
    model.files.push_back({ModelFile::PortTool, FileNameKind::Library, "KTPORT.DLL"});
    const SettingsPrinter printer(model);
    InstalledPrinter::AddDouble(L"KTPORT.DLL");
    Script portTool{{"MPMakeSelPortInfo", "3,192.0.2.1"}};
    OpenSheet sheet(printer);
    const DialogDriver page = sheet.Page(IDD_COPIES_DUPLEX);
    page.Click(IDC_OPEN_EXTRA_OPTIONS, [](DialogDriver dialog) {
        dialog.Tick(IDC_PRE_PRINT_CHECK);
        dialog.Tick(IDC_PRINT_BLANK_PAGES);
        dialog.ChooseText(IDC_COLLATE_METHOD, L"In the computer");
        CHECK(!dialog.IsEnabled(IDC_JOURNAL));
        Inspect(dialog, L"more_options");
        dialog.Ok();
    });
    const DRIVER_DEVMODE dm = sheet.Apply();
    CHECK(dm.pdPortOption == 1);
    CHECK(dm.pdFeature31 == 0);
    CHECK(dm.pdHostCollate == 1);

    page.Click(IDC_OPEN_EXTRA_OPTIONS, [&](DialogDriver dialog) {
        printer.ChangePort(L"LPT1:");
        portTool.Set("MPMakeSelPortInfo", "");
        dialog.Send(WM_SETTINGCHANGE);
        CHECK(!dialog.IsChecked(IDC_PRE_PRINT_CHECK));
        CHECK(!dialog.IsEnabled(IDC_PRE_PRINT_CHECK));
    });
    CHECK(sheet.Ok().pdPortOption == 1);
}

TEST_CASE("blank pages are printed unless the user says otherwise, and always on two sides")
{
    const SettingsPrinter printer;
    DRIVER_DEVMODE settings = printer.Defaults();
    {
        OpenSheet sheet(printer, {.devmode = settings});
        sheet.Page(IDD_COPIES_DUPLEX).Click(IDC_OPEN_EXTRA_OPTIONS, [](DialogDriver dialog) {
            CHECK(dialog.Text(IDC_PRINT_BLANK_PAGES) == L"Print &blank pages");
            CHECK(dialog.IsChecked(IDC_PRINT_BLANK_PAGES));
            dialog.Tick(IDC_PRINT_BLANK_PAGES, false);
            dialog.Ok();
        });
        CHECK(sheet.Ok().pdFeature31 == 1);
    }

    settings.pdFeature31 = 1;
    settings.dmDuplex = DMDUP_VERTICAL;
    OpenSheet sheet(printer, {.devmode = settings});
    sheet.Page(IDD_COPIES_DUPLEX).Click(IDC_OPEN_EXTRA_OPTIONS, [](DialogDriver dialog) {
        CHECK(dialog.IsChecked(IDC_PRINT_BLANK_PAGES));
        CHECK_FALSE(dialog.IsEnabled(IDC_PRINT_BLANK_PAGES));
    });
    CHECK(sheet.Ok().pdFeature31 == 0);
}
