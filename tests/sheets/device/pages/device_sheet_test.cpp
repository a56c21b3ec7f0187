/*
 * Drives the sheet that an administrator sees for a printer: one page for the installed options,
 * one for the paper and media type in each tray. The tests make choices on the pages, press OK and
 * compare what the printer then has stored. The two pages depend on each other, as the tray count
 * typed on the options page decides which trays the other page offers and stores. Other cases
 * cover a query to the device, a user without permission and the height of the rows.
 */
#include "common/resources/device.h"
#include "common/resources/framework.h"
#include "common/resources/job_type.h"
#include "common/system/spooler.h"
#include "sheets/core/feature_availability.h"
#include "sheets/core/form_tray_table.h"
#include "tests/doubles/script.h"
#include "tests/sheets/core/fixtures.h"
#include "tests/support/detectable_model.h"
#include "tests/support/open_sheet.h"

using namespace kt;
using namespace kt::models;
using namespace kt::sheets;
using namespace kt::test;

namespace {

using Numbers = std::vector<int>;

const SheetOptions kDeviceSheet{.kind = SheetKind::Device};

// Replaces SetPrinterDataW in one test. That function reports failure through its return value, so
// no last error has to be set.
DWORD WINAPI DenyWriting(HANDLE, LPCWSTR, DWORD, BYTE*, DWORD)
{
    return ERROR_ACCESS_DENIED;
}

} // namespace

TEST_CASE("The options that the user installs are stored on OK")
{
    const SettingsPrinter printer;
    const int16_t duplexUnit = CInstalledOptions(nullptr, printer.Binding()).FindNth(OptionClass::Duplex, 1)->key;
    // Starts without the duplex unit, so that the choice on the page is what installs it.
    Fit(printer, OptionClass::Duplex, duplexUnit, OptionValue::None);
    DRIVER_DEVMODE personal = printer.Defaults();
    // Gives the user's personal settings a value that must be back at 0 after OK.
    personal.pdFeature21 = 1;
    PRINTER_INFO_9W user{&personal};
    REQUIRE(SetPrinterInfo(printer.Handle(), user));

    OpenSheet sheet(printer, kDeviceSheet);
    CHECK(sheet.PageIds() == Numbers{IDD_TRAY_PAPER, IDD_DEVICE_OPTIONS});
    const DialogDriver page = sheet.Page(IDD_DEVICE_OPTIONS);
    CHECK_FALSE(sheet.IsModified());
    CHECK_FALSE(page.IsEnabled(IDC_DEVICE_QUERY));
    CHECK_FALSE(page.IsEnabled(IDC_DEVICE_PUNCH));
    CHECK(page.Text(IDC_DEVICE_TRAYS_RANGE) == L"(2 to 4)");
    CHECK(page.Values(IDC_DEVICE_MEMORY) == Numbers{64, 192, 320, 448});
    // A count outside the range is corrected when the box loses the focus: 0 becomes 2 and 9
    // becomes 4. The page is left at 4 trays.
    for (const auto& [typed, shown] : {std::pair(L"0", L"2"), {L"9", L"4"}}) {
        page.Type(IDC_DEVICE_TRAYS, typed);
        page.Leave();
        CHECK(page.Text(IDC_DEVICE_TRAYS) == shown);
    }

    page.Choose(IDC_DEVICE_DUPLEX, true);
    page.Choose(IDC_DEVICE_SIDE_FEEDER, true);
    page.Choose(IDC_DEVICE_MEMORY, 320);
    page.Choose(IDC_DEVICE_FINISHER, kConsoleFinisher);
    page.Choose(IDC_DEVICE_PUNCH, true);
    page.Choose(IDC_DEVICE_TRAY_SWITCH, false);
    page.CheckConventions();
    page.Screenshot(L"device_options");
    // Steps from 4 trays to 3, so the third tray must be stored as installed and the fourth must
    // not.
    page.Spin(IDC_DEVICE_TRAYS_SPIN, -1);
    sheet.Ok();
    CHECK(sheet.OkReports() == 2);

    CInstalledOptions stored(printer.Handle(), printer.Binding());
    CHECK(stored.IsInstalled(OptionClass::Duplex, duplexUnit));
    CHECK(stored.IsInstalled(OptionClass::OptionalTrays, kTray3));
    CHECK_FALSE(stored.IsInstalled(OptionClass::OptionalTrays, kTray4));
    CHECK(stored.IsInstalled(OptionClass::OptionalTrays, kLargeCapacityTray));
    CHECK(Has(stored.Find(OptionClass::Finishers, kConsoleFinisher)->value, OptionValue::PunchUnit));
    CHECK(CFeatureAvailability(printer.Binding(), stored).GetTotalMemory() == 320);
    CHECK_FALSE(stored.GetChangePaperTray());
    CHECK(AsOwnDevmode(GetPrinterInfo<PRINTER_INFO_9W>(printer.Handle())->pDevMode)->pdFeature21 == 0);
}

TEST_CASE("The page asks the printer and goes back to the defaults")
{
    Script device{{"MPMakeSelPortInfo", "3,192.0.2.1"}, {"MPGetSysDescr", "!"}, {"MPGetMemSize", "262144"}};
    Model model = DetectableModelWithTools();
    model.memory->rows.at(2).fit = OptionFit::Standard;
    const SettingsPrinter printer(model);
    OpenSheet sheet(printer, kDeviceSheet);
    const DialogDriver page = sheet.Page(IDD_DEVICE_OPTIONS);
    // The standard module adds to the base and takes one of the two slots.
    CHECK(page.Values(IDC_DEVICE_MEMORY) == Numbers{128, 256, 384});
    // Takes the newest message, so a click that shows none would return the text of the one before
    // it.
    const auto ask = [&] {
        page.Click(IDC_DEVICE_QUERY);
        return printer.messages.shown.back().text;
    };

    // The other replies are already in place, but without a usable description nothing on the page
    // may change.
    CHECK(ask().starts_with(L"The printer did not report"));
    CHECK_FALSE(sheet.IsModified());
    device.Set("MPGetSysDescr", "KT-450");
    CHECK(ask() == L"The options on this page have been changed to match the printer.");
    CHECK(ask() == L"The options on this page already match the printer.");
    // The reported 262144 divided by 1024 is the 256 selected here.
    CHECK(page.SelectedValue(IDC_DEVICE_MEMORY) == 256);
    page.Click(IDC_DEVICE_DEFAULTS);
    CHECK(page.SelectedValue(IDC_DEVICE_MEMORY) == 128);
}

TEST_CASE("Each installed tray is given a paper and a media type that suit it")
{
    const SettingsPrinter printer;
    SaveUserPapers(printer, {MetricPaper("Card", 1000, 1480), MetricPaper("Banner", 2100, 9000)});
    OpenSheet sheet(printer, kDeviceSheet);
    const DialogDriver page = sheet.Page(IDD_TRAY_PAPER);
    CHECK(page.Values(IDC_TRAY_LIST) == Numbers{DMBIN_MANUAL, DMBIN_UPPER, DMBIN_LOWER});

    page.Choose(IDC_TRAY_MEDIA, DMMEDIA_TRANSPARENCY);
    // This envelope does not go with transparencies, so choosing it clears the media type.
    page.Choose(IDC_TRAY_PAPER, DMPAPER_ENV_10);
    CHECK(page.SelectedText(IDC_TRAY_MEDIA) == L"Not set");
    page.ChooseText(IDC_TRAY_PAPER, L"Banner");
    page.Choose(IDC_TRAY_MEDIA, kThickMedia);
    page.Choose(IDC_TRAY_LIST, DMBIN_UPPER);
    // Card is the last entry although Banner was saved after it: the 900 mm paper is offered for
    // manual feeding, but not for this tray.
    CHECK(page.Texts(IDC_TRAY_PAPER).back() == L"Card");
    CHECK(page.Values(IDC_TRAY_MEDIA) == Numbers{0, DMMEDIA_STANDARD});
    page.Choose(IDC_TRAY_PAPER, DMPAPER_A4);

    sheet.Page(IDD_DEVICE_OPTIONS).Type(IDC_DEVICE_TRAYS, L"3");
    sheet.Page(IDD_TRAY_PAPER).Choose(IDC_TRAY_LIST, kTray3);
    page.Choose(IDC_TRAY_PAPER, DMPAPER_A3);
    page.CheckConventions();
    page.Screenshot(L"tray_paper");
    // Tray 3 has just been given A3. Taking the tray away must drop that choice too, so the
    // expected table has no record for it.
    sheet.Page(IDD_DEVICE_OPTIONS).Type(IDC_DEVICE_TRAYS, L"2");
    {
        // While writing is denied, OK must fail with one message and leave the sheet open. The
        // redirection ends with the block, so the next OK can store the same choices.
        const host::Redirection denied("SetPrinterDataW", DenyWriting);
        CHECK_FALSE(sheet.TryOk());
        CHECK(printer.messages.shown.size() == 1);
    }
    sheet.Ok();

    // Banner was the second paper saved, hence the first user id plus 1. The lower tray was never
    // given a paper, and its record holds zeros.
    const FORM_TRAY_RECORD expected[] = {
        {7, DMBIN_MANUAL, kFirstUserPaper + 1, kThickMedia}, {7, DMBIN_UPPER, DMPAPER_A4}, {7, DMBIN_LOWER}};
    CHECK(std::ranges::equal(ReadPrinterData(printer.Handle(), L"FormTrayEx").value(), BytesOf(expected)));
}

TEST_CASE("A plain printer has few rows, and a user without permission stores none")
{
    const SettingsPrinter printer(MinimalModel());
    OpenSheet sheet(printer, {.kind = SheetKind::Device, .flags = DPS_NOPERMISSION});
    const DialogDriver page = sheet.Page(IDD_DEVICE_OPTIONS);
    CHECK_FALSE(page.IsShown(IDC_DEVICE_TRAYS));
    CHECK_FALSE(page.IsShown(IDC_DEVICE_FINISHER));
    CHECK(page.UsableIds().empty());
    sheet.Ok();
    CHECK_FALSE(ReadPrinterData(printer.Handle(), L"FormTrayEx"));
}

TEST_CASE("A label of two lines makes the disk's row taller, and the finisher's label keeps its size")
{
    // Builds a printer and a sheet of its own for each call, so that two models can be compared. A
    // null name takes no screenshot.
    const auto heights = [](const Model& model, const wchar_t* screenshot) {
        const SettingsPrinter printer(model);
        OpenSheet sheet(printer, kDeviceSheet);
        const DialogDriver page = sheet.Page(IDD_DEVICE_OPTIONS);
        if (screenshot) page.Screenshot(screenshot);
        const auto height = [&](int id) { return ui::Height(page.Item(id).Bounds()); };
        return std::pair(height(IDC_DEVICE_DISK_LABEL), height(IDC_DEVICE_FINISHER_LABEL));
    };
    const auto [disk, finisher] = heights(SampleModel(), nullptr);

    Model model = SampleModel();
    model.resources = {{Raw(ResourceKey::OptionLabel1), IDS_COMBINED_BOX_LABEL},
                       {Raw(ResourceKey::OptionLabel2), IDS_COMBINED_BOX_LABEL}};
    // Both labels get the same long text, yet only the disk's may grow, to exactly two lines.
    CHECK(heights(model, L"device_options-long-labels") == std::pair(2 * disk, finisher));
}
