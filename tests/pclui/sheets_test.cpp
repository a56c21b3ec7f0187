// The sheets as an application opens them: through the printer interface library.
#include "common/resources/device.h"
#include "common/resources/paper_layout.h"
#include "host/print/properties_command.h"
#include "sheets/core/form_tray_table.h"
#include "tests/pclui/front_printer.h"
#include "tests/support/dialog_driver.h"

using namespace kt;
using namespace kt::test;

namespace {

DialogDriver FrontPage(DialogDriver sheet)
{
    return reinterpret_cast<HWND>(sheet.Send(PSM_GETCURRENTPAGEHWND));
}

LONG_PTR CALLBACK RefusePages(HANDLE, UINT, LPARAM, LPARAM)
{
    return 0;
}

} // namespace

TEST_CASE("What the user accepts in the printing preferences holds for the next print")
{
    const FrontPrinter printer;
    for (const int button : {IDCANCEL, IDOK}) {
        WithModalDialog([&] { CHECK(host::EditDefaultSettings(printer.Name()) == (button == IDOK)); },
                        [&](DialogDriver sheet) {
                            FrontPage(sheet).Choose(IDC_PAPER_SIZE, DMPAPER_A3);
                            sheet.Screenshot(L"printing_preferences");
                            sheet.Click(button);
                        });
        CHECK((printer.Settings().dmPaperSize == DMPAPER_A3) == (button == IDOK));
    }
    CHECK_FALSE(GetModuleHandleW(L"KTRES.DLL"));
}

TEST_CASE("DocumentProperties shows the pages with the caller's settings")
{
    FrontPrinter printer;
    DRIVER_DEVMODE dm = ForeignDevmode(sizeof(DEVMODEW));
    WithModalDialog(
        [&] {
            DocumentPropertiesW(nullptr, printer.Handle(), printer.name.data(), &dm, &dm, DM_IN_PROMPT | DM_IN_BUFFER);
        },
        [](DialogDriver sheet) {
            CHECK(FrontPage(sheet).SelectedValue(IDC_PAPER_SIZE) == DMPAPER_A5);
            sheet.Cancel();
        });
}

TEST_CASE("The printer's properties open on the trays")
{
    const FrontPrinter printer;
    WithModalDialog([&] { CHECK(host::EditDeviceProperties(printer.Name())); },
                    [](DialogDriver sheet) {
                        FrontPage(sheet).Choose(IDC_TRAY_PAPER, DMPAPER_A5);
                        sheet.Ok();
                    });
    sheets::CFormTrayTable trays(printer.Handle());
    REQUIRE(trays.Load());
    CHECK(trays.Records().front().paper == DMPAPER_A5);
}

TEST_CASE("A sheet that fails to open leaves no context behind")
{
    FrontPrinter printer;
    const auto serve = printer.Entry<decltype(DrvDevicePropertySheets)>("DrvDevicePropertySheets");
    DEVICEPROPERTYHEADER header{sizeof header, 0, printer.Handle(), printer.name.data()};
    PROPSHEETUI_INFO info{.Reason = PROPSHEETUI_REASON_INIT,
                          .pfnComPropSheet = RefusePages,
                          .lParamInit = reinterpret_cast<LPARAM>(&header)};
    CHECK(serve(&info, 0) == -1);
    CHECK(info.UserData == 0);
    info.Reason = PROPSHEETUI_REASON_DESTROY;
    CHECK(serve(&info, 0) == -1);
}
