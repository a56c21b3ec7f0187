#include "common/resources/job_type.h"
#include "sheets/core/options/option_ids.h"
#include "sheets/document/paper/paper_choice.h"
#include "sheets/document/paper/sheet_growth.h"
#include "tests/sheets/document/layouts/fixtures.h"

using namespace kt;
using namespace kt::test;
using sheets::Packed;

TEST_CASE("an output paper turns fitting on and off, and a new paper size starts without one")
{
    const SettingsPrinter printer;
    sheets::SaveUserPapers(printer, {sheets::MetricPaper("Card", 1000, 1480)});
    OpenSheet sheet(printer);
    const DialogDriver page = sheet.Page(IDD_PAPER_LAYOUT);
    CHECK(!sheet.IsModified());
    Inspect(page, L"paper_page");

    page.Choose(IDC_OUTPUT_PAPER, kFirstUserPaper);
    CHECK(page.IsChecked(IDC_LAYOUT_FIT));
    CHECK(page.Text(IDC_LAYOUT_NAME) == L"Fit to paper");
    DRIVER_DEVMODE dm = sheet.Apply();
    CHECK(dm.pdLayoutMode == LayoutMode::FitToPaper);
    CHECK(dm.pdOutputPaperLength == 1480);
    CHECK(Has(dm.pdCapsA, CapsA::CustomOutputPaper));

    page.Choose(IDC_OUTPUT_PAPER, 0);
    dm = sheet.Apply();
    CHECK(dm.pdLayoutMode == LayoutMode::None);
    CHECK(!Has(dm.pdCapsA, CapsA::CustomOutputPaper));

    page.Choose(IDC_OUTPUT_PAPER, DMPAPER_A5);
    page.Choose(IDC_PAPER_SIZE, kFirstUserPaper);
    dm = sheet.Apply();
    CHECK(dm.pdLayoutMode == LayoutMode::None);
    CHECK(dm.pdOutputPaperSize == 0);
    CHECK(dm.dmPaperWidth == 1000);
    CHECK((dm.dmFields & DM_PAPERWIDTH) != 0);

    page.Choose(IDC_PAPER_SIZE, DMPAPER_A3);
    page.Choose(IDC_ORIENTATION, Packed(DMORIENT_LANDSCAPE, 1));
    dm = sheet.Apply();
    CHECK(dm.dmPaperWidth == 2970);
    CHECK((dm.dmFields & DM_PAPERWIDTH) == 0);
    CHECK(dm.dmOrientation == DMORIENT_LANDSCAPE);
    CHECK(dm.pdFeature7 == 1);

    page.Click(IDC_RESTORE_DEFAULTS);
    CHECK(sheet.IsModified());
    CHECK(page.SelectedValue(IDC_PAPER_SIZE) == printer.Defaults().dmPaperSize);
    CHECK(page.SelectedText(IDC_ORIENTATION) == L"Portrait");
}

TEST_CASE("the printer's defaults leave the request to store the job settings in place")
{
    const SettingsPrinter printer;
    OpenSheet sheet(printer);
    sheet.Page(IDD_JOB_TYPE).Tick(IDC_KEEP_JOB_SETTINGS);
    const DialogDriver page = sheet.Page(IDD_PAPER_LAYOUT);
    page.Choose(IDC_PAPER_SIZE, DMPAPER_A3);
    page.Click(IDC_RESTORE_DEFAULTS);
    CHECK(page.SelectedValue(IDC_PAPER_SIZE) == printer.Defaults().dmPaperSize);

    const DialogDriver job = sheet.Page(IDD_JOB_TYPE);
    CHECK(job.IsChecked(IDC_KEEP_JOB_SETTINGS));
    job.Type(IDC_JOB_NAME, L"Minutes");
    CHECK(sheet.Ok().pdOption936 == 0);
    CHECK(FieldText(printer.Merge(printer.Defaults()).pdJobName) == "Minutes");
}

TEST_CASE("the settings follow a user paper that is edited or deleted, and a standard paper stays")
{
    const SettingsPrinter printer;
    sheets::SaveUserPapers(printer, {sheets::MetricPaper("Card", 1000, 1480)});
    const DOCUMENTPROPERTYHEADER header{.cbSize = sizeof header, .hPrinter = printer.Handle()};
    const auto context = sheets::BuildSheetContext({.pHeader = &header, .dwSheetKind = SheetKind::Document});
    REQUIRE(context);

    DRIVER_DEVMODE onCard = context->dmWorking;
    DRIVER_DEVMODE fitted = context->dmWorking;
    sheets::ChoosePaper(*context, onCard, kFirstUserPaper);
    sheets::ChoosePaper(*context, fitted, DMPAPER_A5);
    sheets::SetOutputPaper(*context, fitted, kFirstUserPaper);
    fitted.pdLayoutMode = LayoutMode::FitToPaper;
    const auto follow = [&] {
        sheets::FollowUserPapers(*context, onCard);
        sheets::FollowUserPapers(*context, fitted);
    };

    context->pUserPapers->GetAt(0)->lengthMm = 1500;
    follow();
    CHECK(onCard.dmPaperLength == 1500);
    CHECK(fitted.pdOutputPaperLength == 1500);

    context->pUserPapers->RemoveAt(0);
    follow();
    CHECK(onCard.dmPaperSize == context->dmDefaults.dmPaperSize);
    CHECK(fitted.dmPaperSize == DMPAPER_A5);
    CHECK(fitted.pdOutputPaperSize == 0);
    CHECK(fitted.pdLayoutMode == LayoutMode::None);
}

TEST_CASE("a paper that cannot be fed is fitted to one that can, and margins may be entries of the 2-sided list")
{
    models::Model model = models::SampleModel();
    model.customPaper->maximumDots.width = 6000;
    model.duplex->unit.flags |= DuplexFlags::MarginInList;
    const Locale locale(Locale::Inches);
    const SettingsPrinter printer(model);
    OpenSheet sheet(printer);
    const DialogDriver page = sheet.Page(IDD_PAPER_LAYOUT);

    page.Choose(IDC_PAPER_SIZE, DMPAPER_A3);
    CHECK(!page.IsEnabled(IDC_LAYOUT_NONE));
    CHECK(!page.IsShown(IDC_MARGIN));
    CHECK(page.Values(IDC_DUPLEX) == std::vector{1, 2, 3, Packed(1, 2), Packed(1, 3)});
    page.Choose(IDC_DUPLEX, Packed(1, DMDUP_HORIZONTAL));
    CHECK(page.SelectedText(IDC_DUPLEX) == L"Flip on short edge, with margin");
    Inspect(page, L"paper_page_margins_in_list");
    DRIVER_DEVMODE dm = sheet.Apply();
    CHECK(dm.pdOutputPaperSize == DMPAPER_LETTER);
    CHECK(dm.pdLayoutMode == LayoutMode::FitToPaper);
    CHECK(dm.dmDuplex == DMDUP_HORIZONTAL);
    CHECK(dm.pdBindingMargin == 1200);

    page.Choose(IDC_DUPLEX, DMDUP_VERTICAL);
    page.Choose(IDC_PAPER_SIZE, DMPAPER_A4);
    dm = sheet.Ok();
    CHECK(dm.pdBindingMargin == 0);
    CHECK(dm.pdLayoutMode == LayoutMode::None);
}

TEST_CASE("the binding margin is clamped on leaving, and the 2-sided options follow the 2-sided setting")
{
    const Locale locale(Locale::Inches);
    const SettingsPrinter printer;
    OpenSheet sheet(printer);
    const DialogDriver page = sheet.Page(IDD_PAPER_LAYOUT);
    CHECK(!page.IsEnabled(IDC_MARGIN));
    CHECK(!page.IsEnabled(IDC_OPEN_OPTION_PAIR));
    CHECK(page.Text(IDC_MARGIN_RANGE) == L"(0,0 to 2,0 in)");

    page.Choose(IDC_DUPLEX, DMDUP_VERTICAL);
    page.Type(IDC_MARGIN, L"999");
    CHECK(page.Text(IDC_MARGIN) == L"999");
    page.Type(IDC_MARGIN, L"3");
    page.Leave();
    CHECK(page.Text(IDC_MARGIN) == L"2,0");
    CHECK(sheet.Apply().pdBindingMargin == 1200);
    page.Spin(IDC_MARGIN_SPIN, -3);
    CHECK(page.Text(IDC_MARGIN) == L"1,7");

    page.Click(IDC_OPEN_OPTION_PAIR, [](DialogDriver dialog) {
        Inspect(dialog, L"two_sided_options");
        dialog.ChooseText(IDC_DUPLEX_KIND, L"Manual");
        dialog.Tick(IDC_DUPLEX_OPTION);
        dialog.Ok();
    });
    CHECK(page.Text(IDC_DUPLEX_LABEL) == L"2-&sided (manual):");
    const DRIVER_DEVMODE dm = sheet.Ok();
    CHECK(dm.pdBindingMargin == 1020);
    CHECK(dm.pdFeature21 == 1);
    CHECK(dm.pdOption846 == 1);
}

TEST_CASE("a cover's choices wait for its check box, and Cancel takes back what the covers had ruled out")
{
    const SettingsPrinter printer;
    OpenSheet sheet(printer);
    const DialogDriver page = sheet.Page(IDD_PAPER_LAYOUT);
    const auto sources = page.Values(IDC_PAPER_SOURCE);

    page.Click(IDC_OPEN_COVER_SHEETS, [&](DialogDriver dialog) {
        dialog.Choose(IDC_BODY_MEDIA, models::kThickMedia);
        CHECK(dialog.Values(IDC_BODY_SOURCE).size() < sources.size());
    });
    CHECK(!sheet.IsModified());
    CHECK(page.Values(IDC_PAPER_SOURCE) == sources);

    page.Click(IDC_OPEN_COVER_SHEETS, [](DialogDriver dialog) {
        CHECK(!dialog.IsEnabled(IDC_BACK_SOURCE));
        dialog.Tick(IDC_BACK_COVER);
        dialog.Choose(IDC_BACK_PRINT, 0);
        CHECK(!dialog.IsEnabled(IDC_BACK_MEDIA));
        dialog.Choose(IDC_BACK_PRINT, 1);
        dialog.Choose(IDC_BACK_MEDIA, models::kThickMedia);
        dialog.Choose(IDC_BACK_SOURCE, DMBIN_MANUAL);
        dialog.Choose(IDC_BODY_SOURCE, DMBIN_LOWER);
        CHECK(!dialog.IsEnabled(IDC_FRONT_SOURCE));
        Inspect(dialog, L"cover_sheets");
        dialog.Ok();
    });
    CHECK(page.SelectedValue(IDC_PAPER_SOURCE) == DMBIN_LOWER);
    const DRIVER_DEVMODE dm = sheet.Ok();
    CHECK(dm.pdCoverFlags == CoverFlags::Cover2);
    CHECK(dm.pdCover2Media == models::kThickMedia);
    CHECK(dm.pdCover2Source == DMBIN_MANUAL);
}

TEST_CASE("without permission only the buttons that open a dialog are left, also after the dialog")
{
    const SettingsPrinter printer;
    DRIVER_DEVMODE start = printer.Defaults();
    start.dmDuplex = DMDUP_VERTICAL;
    OpenSheet sheet(printer, {.devmode = start, .flags = DM_NOPERMISSION});
    const auto look = [](DialogDriver dialog) {
        CHECK(dialog.UsableIds() == std::vector{IDOK, IDCANCEL, IDC_DIALOG_HELP});
        dialog.Ok();
    };

    const DialogDriver paper = sheet.Page(IDD_PAPER_LAYOUT);
    paper.Click(IDC_OPEN_COVER_SHEETS, look);
    paper.Click(IDC_OPEN_OPTION_PAIR, look);
    CHECK(paper.UsableIds() == std::vector{IDC_OPEN_COVER_SHEETS, IDC_OPEN_OPTION_PAIR});
    const DialogDriver copies = sheet.Page(IDD_COPIES_DUPLEX);
    copies.Click(IDC_OPEN_EXTRA_OPTIONS, look);
    CHECK(copies.UsableIds() == std::vector{IDC_OPEN_EXTRA_OPTIONS});
}

TEST_CASE("the pages of the simplest model close their gaps")
{
    const SettingsPrinter printer(models::MinimalModel());
    OpenSheet sheet(printer);
    const DialogDriver paper = sheet.Page(IDD_PAPER_LAYOUT);
    Inspect(paper, L"paper_page_minimal");
    for (const int id : {IDC_LAYOUT_BOOKLET, IDC_DUPLEX, IDC_MARGIN, IDC_OPEN_OPTION_PAIR, IDC_OPEN_COVER_SHEETS})
        CHECK_MESSAGE(!paper.IsShown(id), id);
    CHECK(paper.Item(IDC_LAYOUT_FIT).Bounds().left == paper.Item(IDC_LAYOUT_BOOKLET).Bounds().left);
    CHECK(paper.Values(IDC_ORIENTATION).size() == 2);

    const DialogDriver copies = sheet.Page(IDD_COPIES_DUPLEX);
    Inspect(copies, L"copies_page_minimal");
    CHECK(!copies.IsShown(IDC_OUTPUT_ORDER));
    CHECK(!copies.IsShown(IDC_STAPLE));
    copies.Click(IDC_OPEN_EXTRA_OPTIONS, [](DialogDriver dialog) {
        Inspect(dialog, L"more_options_minimal");
        CHECK(!dialog.IsShown(IDC_COLLATE_METHOD));
        CHECK(!dialog.IsEnabled(IDC_PRE_PRINT_CHECK));
    });

    // A sheet grows with its page, unless an application has put controls of its own into it.
    const DialogDriver frame = sheet.Frame();
    const int height = ui::Height(frame.Bounds());
    const int okTop = frame.Item(IDOK).Bounds().top;
    CHECK(sheets::GrowSheet(copies, 20));
    CreateWindowW(L"Static", L"", WS_CHILD, 0, 0, 1, 1, frame.Handle(), HMENU(77), nullptr, nullptr);
    CHECK(!sheets::GrowSheet(copies, 20));
    CHECK(ui::Height(frame.Bounds()) == height + 20);
    CHECK(frame.Item(IDOK).Bounds().top == okTop + 20);
}

TEST_CASE("a sheet that has grown moves up to stay clear of the task bar")
{
    const auto topAfter = [](int top, int bottom, const RECT& taskbar) {
        RECT sheet{100, top, 500, bottom};
        sheets::KeepRectAboveTaskbar(sheet, {0, 0, 800, 600}, taskbar);
        return sheet.top;
    };
    constexpr RECT kBelow{0, 570, 800, 600}, kAtTheSide{0, 0, 60, 600};
    CHECK(topAfter(100, 570, kBelow) == 100);
    CHECK(topAfter(100, 590, kBelow) == 78);
    CHECK(topAfter(10, 590, kBelow) == 0);
    CHECK(topAfter(100, 590, kAtTheSide) == 100);
    CHECK(topAfter(100, 610, {}) == 88);
}

TEST_CASE("two pages on a sheet start their order again when the sheet is turned, and only then")
{
    struct Case {
        uint16_t pages;
        int16_t orientation;
        bool upsideDown;
        uint16_t order;
    };
    constexpr Case kCases[] = {{2, DMORIENT_LANDSCAPE, false, 0},
                               {2, DMORIENT_PORTRAIT, true, 3},
                               {4, DMORIENT_LANDSCAPE, false, 3}};
    for (const Case& row : kCases) {
        CAPTURE(row.pages);
        CAPTURE(row.orientation);
        DRIVER_DEVMODE dm{};
        dm.dmOrientation = DMORIENT_PORTRAIT;
        dm.pdNupPages = row.pages;
        dm.pdNupOrder = 3;
        sheets::ChooseOrientation(dm, row.orientation, row.upsideDown);
        CHECK(dm.pdNupOrder == row.order);
        CHECK(dm.dmOrientation == row.orientation);
        CHECK(dm.pdFeature7 == row.upsideDown);
    }
}
