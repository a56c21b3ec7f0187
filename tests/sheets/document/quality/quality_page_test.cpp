#include "common/resources/framework.h"
#include "common/resources/quality.h"
#include "common/system/files.h"
#include "sheets/document/quality/color_adjust.h"
#include "tests/doubles/requests.h"
#include "tests/support/open_sheet.h"
#include "tests/support/settings_printer.h"

#include <doctest.h>

namespace kt::test {
namespace {

TEST_CASE("what is chosen on the quality page reaches the DEVMODE")
{
    const SettingsPrinter printer;
    OpenSheet sheet(printer);
    const DialogDriver page = sheet.Page(IDD_QUALITY_COLOR);
    CHECK_FALSE(sheet.IsModified());
    page.CheckConventions();
    page.Screenshot(L"quality");

    page.Choose(IDC_COLOR_MODE, ColorMode::Color);
    page.Choose(IDC_COLOR_MATCHING, ColorMatching::System);
    CHECK(sheet.Apply().dmICMMethod == DMICMMETHOD_SYSTEM);
    page.Choose(IDC_COLOR_MODE, ColorMode::Automatic);
    CHECK(page.Values(IDC_COLOR_MATCHING).size() == 1);
    CHECK(sheet.Apply().pdColorMatching == ColorMatching::Driver);

    page.Choose(IDC_COLOR_MODE, ColorMode::Monochrome);
    page.Choose(IDC_RESOLUTION, models::k300Dpi);
    CHECK_FALSE(page.IsEnabled(IDC_THRESHOLD));
    page.Choose(IDC_RENDER_MODE, models::kLineArtMode);
    page.Slide(IDC_THRESHOLD, 40);
    page.Slide(IDC_DENSITY, 5);
    page.Tick(IDC_SAVE_TONER);
    const DRIVER_DEVMODE dm = sheet.Ok();
    CHECK(dm.pdColorFlag302 == 1);
    CHECK(dm.dmICMMethod == DMICMMETHOD_NONE);
    CHECK(dm.dmPrintQuality == 300);
    CHECK(dm.dmYResolution == 300);
    CHECK(dm.pdQualitySlider2 == 40);
    CHECK(dm.pdQualitySlider1 == 5);
    CHECK(dm.pdFeature35 == 1);
}

TEST_CASE("each on/off box of the quality page stores its setting and marks the sheet changed")
{
    const SettingsPrinter printer;
    OpenSheet sheet(printer);
    const DialogDriver page = sheet.Page(IDD_QUALITY_COLOR);
    for (const auto& [id, field] : {std::pair(IDC_SAVE_TONER, &DRIVER_DEVMODE::pdFeature35),
                                    {IDC_BLACK_TEXT, &DRIVER_DEVMODE::pdFeature41},
                                    {IDC_SMOOTH_EDGES, &DRIVER_DEVMODE::pdOption370},
                                    {IDC_FINE_PATTERNS, &DRIVER_DEVMODE::pdOption376}}) {
        CAPTURE(id);
        for (const bool ticked : {true, false}) {
            page.Tick(id, ticked);
            CHECK(sheet.IsModified());
            CHECK(sheet.Apply().*field == ticked);
            CHECK(page.IsChecked(id) == ticked);
        }
    }
}

TEST_CASE("the line under the colours is drawn when an option row other than the second form of resolution follows")
{
    for (const auto& [flags, separated] : {std::pair(ModelFlags::ResolutionRow, true),
                                           {ModelFlags::AlternativeResolutionRow, false}}) {
        CAPTURE(Raw(flags));
        models::Model model = models::SampleModel();
        model.modelFlags->flags = flags;
        model.qualitySlider1.reset();
        model.qualitySlider2.reset();
        model.thinning.reset();
        model.blackText.reset();
        model.option370.reset();
        model.renderModes.reset();
        model.outputModes.reset();
        const SettingsPrinter printer(model);
        OpenSheet sheet(printer);
        const DialogDriver page = sheet.Page(IDD_QUALITY_COLOR);
        CHECK(page.IsShown(IDC_COLOR_MODE));
        CHECK(page.IsShown(separated ? IDC_RESOLUTION : IDC_PRINT_QUALITY));
        CHECK(page.IsShown(IDC_COLOR_SEPARATOR) == separated);
        page.Screenshot(separated ? L"quality-few-rows" : L"quality-few-rows-second-form");
    }
}

TEST_CASE("a model without colour has its rows at the top, and without permission only the dialogs open")
{
    models::Model model = models::SampleModel();
    model.colorDefaults.reset();
    model.modelFlags->flags = ModelFlags::AlternativeResolutionRow;
    const SettingsPrinter printer(model);
    OpenSheet sheet(printer, {.flags = DM_NOPERMISSION});
    const DialogDriver page = sheet.Page(IDD_QUALITY_COLOR);
    CHECK_FALSE(page.IsShown(IDC_COLOR_SEPARATOR));
    CHECK(page.Item(IDC_PRINT_QUALITY).Bounds().top == page.Item(IDC_COLOR_MODE).Bounds().top);
    page.CheckConventions();
    page.Screenshot(L"quality-locked");

    page.Click(IDC_OPEN_TRUETYPE_FONTS, [](DialogDriver dialog) {
        CHECK(dialog.UsableIds() == std::vector{IDOK, IDCANCEL, IDC_DIALOG_HELP});
        dialog.Ok();
    });
    CHECK(page.UsableIds() == std::vector{IDC_OPEN_TRUETYPE_FONTS});
}

TEST_CASE("the colour library's values count only when its dialog is accepted")
{
    const SettingsPrinter printer;
    OpenSheet sheet(printer);
    const DialogDriver page = sheet.Page(IDD_QUALITY_COLOR);
    page.Choose(IDC_COLOR_MODE, ColorMode::Color);
    page.Choose(IDC_COLOR_MATCHING, ColorMatching::System);
    const DRIVER_DEVMODE before = sheet.Apply();

    InstalledPrinter::AddDouble(L"KTCOLADJ.DLL");
    page.Click(IDC_OPEN_COLOR_ADJUST);
    CHECK(printer.messages.shown.size() == 1);

    for (const wchar_t* name : {L"KTCOLRES.DLL", L"KTCOLBMC.BMP", L"KTCOLBMG.BMP"})
        ReplaceWholeFile(InstalledPrinter::File(name), {});
    page.Click(IDC_OPEN_COLOR_ADJUST);
    CHECK_FALSE(sheet.IsModified());
    const auto block = TakeRequest<sheets::COLOR_ADJUST_BLOCK>("caColorAdjust").value();
    CHECK(AsText(BytesOf(block.signature)) == "QEXA");
    CHECK(block.size == 516);
    CHECK(TakeRequest<int>("kind") == 1);

    const Script script{{"caColorAdjust", "1"}};
    page.Click(IDC_OPEN_COLOR_ADJUST);
    const DRIVER_DEVMODE after = sheet.Ok();
    CHECK(after.pdColorAdjust.brightness == before.pdColorAdjust.brightness + 1);
    CHECK(after.dmICMIntent == DMICM_SATURATE);
}

} // namespace
} // namespace kt::test
