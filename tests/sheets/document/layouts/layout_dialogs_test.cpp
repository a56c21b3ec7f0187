#include "common/resources/quality.h"
#include "sheets/core/options/option_ids.h"
#include "tests/sheets/document/layouts/fixtures.h"
#include "tests/support/printing.h"

using namespace kt;
using namespace kt::test;

TEST_CASE("the N-up dialog offers the orders that suit the number of pages, and its choice is printed")
{
    const SettingsPrinter printer;
    OpenSheet sheet(printer, {.devmode = Settings(printer, {L"media=A5"})});
    const DialogDriver page = sheet.Page(IDD_PAPER_LAYOUT);
    page.Click(IDC_LAYOUT_NUP, [](DialogDriver dialog) {
        CHECK(dialog.Text(IDC_DOCUMENT_PAPER) == L"A5");
        dialog.Click(IDC_NUP_6);
        dialog.Click(IDC_ORDER_DOWN_THEN_LEFT);
        dialog.Click(IDC_NUP_2);
        CHECK(dialog.IsChecked(IDC_ORDER_RIGHT_THEN_DOWN));
        CHECK(!dialog.IsShown(IDC_ORDER_DOWN_THEN_RIGHT));
        CHECK(!dialog.IsShown(IDC_ORDER_DOWN_THEN_LEFT));
        CHECK(dialog.Tip(IDC_ORDER_LEFT_THEN_DOWN) == L"Right to left");
        dialog.Click(IDC_ORDER_LEFT_THEN_DOWN);
        dialog.Click(IDC_NUP_2);
        CHECK(dialog.IsChecked(IDC_ORDER_LEFT_THEN_DOWN));
        Inspect(dialog, L"nup_2");

        dialog.Click(IDC_NUP_4);
        dialog.Click(IDC_ORDER_LEFT_THEN_DOWN);
        CHECK(dialog.Tip(IDC_ORDER_LEFT_THEN_DOWN) == L"Left, then down");
        dialog.Choose(IDC_NUP_BORDER, 0);
        dialog.Choose(IDC_NUP_TURN, PageTurn::None);
        Inspect(dialog, L"nup_4");
        dialog.Ok();
    });
    page.Screenshot(L"properties");
    const DRIVER_DEVMODE dm = sheet.Ok();
    CHECK(dm.pdLayoutMode == LayoutMode::Nup);
    CHECK(dm.pdNupPages == 4);
    CHECK(dm.pdNupOrder == 3);
    CHECK(dm.pdNupOption286 == PageTurn::None);

    const std::vector<host::DrawFunction> pages(5, [](HDC dc) { FillBox(dc, {200, 200, 900, 900}); });
    CHECK(Print(printer, printer.Merge(dm), pages).pages.size() == 2);
}

TEST_CASE("Cancel in a layout dialog changes nothing, and the arrow keys choose a layout without a dialog")
{
    const SettingsPrinter printer;
    OpenSheet sheet(printer);
    const DialogDriver page = sheet.Page(IDD_PAPER_LAYOUT);
    page.Choose(IDC_DUPLEX, DMDUP_VERTICAL);
    const DRIVER_DEVMODE before = sheet.Apply();
    const auto sides = page.Values(IDC_DUPLEX);

    for (const int id : {IDC_LAYOUT_NUP, IDC_LAYOUT_BOOKLET, IDC_LAYOUT_FIT, IDC_LAYOUT_ZOOM, IDC_LAYOUT_POSTER}) {
        CAPTURE(id);
        page.Click(id, [](DialogDriver dialog) {
            dialog.Choose(IDC_SHEET_PAPER, DMPAPER_A3);
            dialog.Cancel();
        });
        CHECK(page.IsChecked(IDC_LAYOUT_NONE));
        CHECK(page.FocusedId() == IDC_LAYOUT_NONE);
        CHECK(page.Values(IDC_DUPLEX) == sides);
    }
    CHECK(!sheet.IsModified());
    CHECK((sheet.Apply() == before));

    page.Click(IDC_LAYOUT_NONE);
    for (const LayoutMode layout : {LayoutMode::Nup, LayoutMode::Booklet, LayoutMode::FitToPaper}) {
        page.PressKey(VK_RIGHT);
        CHECK(sheet.Apply().pdLayoutMode == layout);
    }
    CHECK(sheet.Result().pdOutputPaperSize == before.dmPaperSize);
    CHECK(sheet.Result().dmDuplex == DMDUP_SIMPLEX);
}

TEST_CASE("OK clamps a gutter that is still being typed")
{
    const Locale locale(Locale::Millimetres);
    const SettingsPrinter printer;
    OpenSheet sheet(printer);
    sheet.Page(IDD_PAPER_LAYOUT).Click(IDC_LAYOUT_BOOKLET, [](DialogDriver dialog) {
        dialog.Click(IDC_BINDING_RIGHT);
        dialog.Choose(IDC_BOOKLET_SHEETS, 4);
        dialog.Type(IDC_GUTTER, L"9,99");
        CHECK(dialog.Text(IDC_GUTTER) == L"99");
        Inspect(dialog, L"booklet");
        dialog.PressKey(VK_RETURN);
    });
    const DRIVER_DEVMODE dm = sheet.Ok();
    CHECK(dm.pdLayoutMode == LayoutMode::Booklet);
    CHECK(dm.pdBookletMode == BookletBinding::Right);
    CHECK(dm.pdFeature39 == 4);
    CHECK(dm.pdBookletGutter == 1181);
    CHECK(dm.dmDuplex != DMDUP_SIMPLEX);
}

TEST_CASE("a poster's tiles follow the orientation, and its overlap takes a decimal comma")
{
    const Locale locale(Locale::Inches);
    const SettingsPrinter printer;
    DRIVER_DEVMODE start = printer.Defaults();
    start.dmOrientation = DMORIENT_LANDSCAPE;
    start.pdPosterColumns = 3;
    start.pdPosterRows = 2;
    OpenSheet sheet(printer, {.devmode = start});
    const DialogDriver page = sheet.Page(IDD_PAPER_LAYOUT);
    page.Click(IDC_LAYOUT_POSTER, [](DialogDriver dialog) {
        CHECK(dialog.IsChecked(IDC_TILES_4));
        CHECK(dialog.IsEnabled(IDC_TILES_16));
        dialog.Click(IDC_TILES_16);
        // A larger sheet leaves room for fewer tiles, and the dialog shows the tiles that will be printed.
        dialog.Choose(IDC_SHEET_PAPER, DMPAPER_A3);
        CHECK(!dialog.IsEnabled(IDC_TILES_16));
        CHECK(!dialog.IsChecked(IDC_TILES_16));
        CHECK(dialog.IsChecked(IDC_TILES_9));
        dialog.Click(IDC_TILES_2);
        dialog.Type(IDC_OVERLAP, L"0,5");
        Inspect(dialog, L"poster");
        dialog.Ok();
    });
    DRIVER_DEVMODE dm = sheet.Apply();
    CHECK(dm.pdLayoutMode == LayoutMode::Poster);
    CHECK(dm.pdPosterColumns == 2);
    CHECK(dm.pdPosterRows == 1);
    CHECK(dm.pdPosterOverlap == 300);

    page.Choose(IDC_ORIENTATION, sheets::Packed(DMORIENT_PORTRAIT, 0));
    dm = sheet.Ok();
    CHECK(dm.pdPosterColumns == 1);
    CHECK(dm.pdPosterRows == 2);
}

TEST_CASE("the zoom keeps within what the paper allows, and fitting proposes the document's own paper")
{
    const SettingsPrinter printer;
    OpenSheet sheet(printer, {.devmode = Settings(printer, {L"media=A3"})});
    const DialogDriver page = sheet.Page(IDD_PAPER_LAYOUT);
    page.Click(IDC_LAYOUT_ZOOM, [](DialogDriver dialog) {
        CHECK(dialog.Text(IDC_ZOOM_RANGE) == L"(25% to 330%)");
        dialog.Type(IDC_ZOOM, L"-9999");
        CHECK(dialog.Text(IDC_ZOOM) == L"999");
        dialog.Leave();
        dialog.Spin(IDC_ZOOM_SPIN, -2);
        CHECK(dialog.Text(IDC_ZOOM) == L"328");
        dialog.Click(IDC_ANCHORS + 8);
        dialog.Type(IDC_ZOOM, L"5");
        CHECK(dialog.Text(IDC_ZOOM) == L"5");
        Inspect(dialog, L"zoom");
        dialog.PressKey(VK_RETURN);
    });
    DRIVER_DEVMODE dm = sheet.Apply();
    CHECK(dm.pdLayoutMode == LayoutMode::Zoom);
    CHECK(dm.pdZoomPercent == 25);
    CHECK(dm.pdZoomAnchor == 8);

    page.Click(IDC_LAYOUT_FIT, [](DialogDriver dialog) {
        CHECK(dialog.SelectedValue(IDC_SHEET_PAPER) == DMPAPER_A3);
        CHECK(std::ranges::count(dialog.Values(IDC_SHEET_PAPER), 0) == 0);
        dialog.Choose(IDC_SHEET_PAPER, DMPAPER_A5);
        Inspect(dialog, L"fit_to_paper");
        dialog.Tick(IDC_KEEP_PROPORTIONS, false);
        dialog.Ok();
    });
    dm = sheet.Ok();
    CHECK(dm.pdLayoutMode == LayoutMode::FitToPaper);
    CHECK(dm.pdOutputPaperSize == DMPAPER_A5);
    CHECK(dm.pdFitOption == FitOption::Stretch);
}

TEST_CASE("the zoom of a paper whose size is unknown stays as it is until a percentage is typed")
{
    models::Model model = models::SampleModel();
    std::ranges::find(model.papers->rows, DMPAPER_B5, &models::Paper::id)->size = {};
    const SettingsPrinter printer(model);
    OpenSheet sheet(printer, {.devmode = Settings(printer, {L"media=B5", L"zoom=50"})});
    const DialogDriver page = sheet.Page(IDD_PAPER_LAYOUT);
    page.Click(IDC_LAYOUT_ZOOM, [](DialogDriver dialog) {
        CHECK(dialog.Text(IDC_ZOOM_RANGE) == L"(100% to 100%)");
        CHECK(dialog.Text(IDC_ZOOM) == L"50");
        dialog.Choose(IDC_SHEET_PAPER, DMPAPER_A4);
        CHECK(dialog.Text(IDC_ZOOM) == L"50");
        dialog.Ok();
    });
    CHECK(sheet.Apply().pdZoomPercent == 50);

    page.Click(IDC_LAYOUT_ZOOM, [](DialogDriver dialog) {
        dialog.Type(IDC_ZOOM, L"60");
        dialog.Ok();
    });
    CHECK(sheet.Ok().pdZoomPercent == 100);
}

TEST_CASE("a zoom beyond the range stays as it is until a percentage is typed or another paper is chosen")
{
    const SettingsPrinter printer;
    DRIVER_DEVMODE start = Settings(printer, {L"media=A3", L"zoom=50"});
    start.pdZoomPercent = 400;
    start.pdResolutionKind = models::k300Dpi;
    start.dmPrintQuality = start.dmYResolution = 300;
    OpenSheet sheet(printer, {.devmode = start});
    // At 600 dpi there is room for no more than 330 % of A3.
    sheet.Page(IDD_QUALITY_COLOR).Choose(IDC_RESOLUTION, models::k600Dpi);
    sheet.Page(IDD_PAPER_LAYOUT).Click(IDC_LAYOUT_ZOOM, [](DialogDriver dialog) {
        CHECK(dialog.Text(IDC_ZOOM_RANGE) == L"(25% to 330%)");
        CHECK(dialog.Text(IDC_ZOOM) == L"400");
        dialog.Ok();
    });
    sheet.Page(IDD_QUALITY_COLOR).Choose(IDC_RESOLUTION, models::k300Dpi);
    CHECK(sheet.Apply().pdZoomPercent == 400);

    sheet.Page(IDD_QUALITY_COLOR).Choose(IDC_RESOLUTION, models::k600Dpi);
    sheet.Page(IDD_PAPER_LAYOUT).Click(IDC_LAYOUT_ZOOM, [](DialogDriver dialog) {
        dialog.Choose(IDC_SHEET_PAPER, DMPAPER_A4);
        CHECK(dialog.Text(IDC_ZOOM) == L"330");
        dialog.Ok();
    });
    CHECK(sheet.Ok().pdZoomPercent == 330);
}

TEST_CASE("fitting a user paper proposes that paper with its size")
{
    const SettingsPrinter printer;
    sheets::SaveUserPapers(printer, {sheets::MetricPaper("Card", 1000, 1480)});
    OpenSheet sheet(printer);
    const DialogDriver page = sheet.Page(IDD_PAPER_LAYOUT);
    page.Choose(IDC_PAPER_SIZE, kFirstUserPaper);
    page.Click(IDC_LAYOUT_FIT, [](DialogDriver dialog) {
        CHECK(dialog.SelectedValue(IDC_SHEET_PAPER) == kFirstUserPaper);
        dialog.Ok();
    });
    const DRIVER_DEVMODE dm = sheet.Ok();
    CHECK(dm.pdLayoutMode == LayoutMode::FitToPaper);
    CHECK(dm.pdOutputPaperSize == kFirstUserPaper);
    CHECK(dm.pdOutputPaperWidth == 1000);
    CHECK(dm.pdOutputPaperLength == 1480);
    CHECK(Has(dm.pdCapsA, CapsA::CustomOutputPaper));
}
