// The sheets as an application opens them: through the printer interface library.
#include "common/interfaces/proppage_request.h"
#include "common/resources/copies.h"
#include "common/resources/device.h"
#include "common/resources/paper_layout.h"
#include "host/print/properties_command.h"
#include "host/system/common_sheet.h"
#include "host/system/redirect.h"
#include "sheets/core/form_tray_table.h"
#include "tests/pclui/front_printer.h"
#include "tests/support/dialog_driver.h"

#include <cstring>
#include <optional>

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

const wchar_t* scriptedPort;
std::optional<std::wstring> portHandedOn;

BOOL WINAPI GetPrinterOnScriptedPort(HANDLE printer, DWORD level, BYTE* buffer, DWORD size, DWORD* needed)
{
    if (!GetPrinterW(printer, level, buffer, size, needed)) return FALSE;
    if (level == 2 && buffer) reinterpret_cast<PRINTER_INFO_2W*>(buffer)->pPortName = const_cast<LPWSTR>(scriptedPort);
    return TRUE;
}

BOOL WINAPI NotePort(PROPPAGE_REQUEST* request)
{
    portHandedOn = request->pszPortName ? std::optional<std::wstring>(request->pszPortName) : std::nullopt;
    return FALSE;
}

/// The pages are not made: their request only shows what the interface library would have been told.
FARPROC WINAPI FindNotePort(HMODULE module, const char* name)
{
    if (HIWORD(name) != 0 && std::strcmp(name, "MFCPropPage") == 0)
        return reinterpret_cast<FARPROC>(reinterpret_cast<void*>(NotePort));
    return GetProcAddress(module, name);
}

} // namespace

TEST_CASE("The pages are told the printer's port, and that it has none when the spooler names none")
{
    FrontPrinter printer;
    const auto serve = printer.Entry<decltype(DrvDevicePropertySheets)>("DrvDevicePropertySheets");
    const host::Redirection finding("GetProcAddress", FindNotePort);
    const host::Redirection reading("GetPrinterW", GetPrinterOnScriptedPort);
    for (const wchar_t* port : {L"LPT1:", L"", static_cast<const wchar_t*>(nullptr)}) {
        scriptedPort = port;
        portHandedOn = L"unset";
        DEVICEPROPERTYHEADER header{sizeof header, 0, printer.Handle(), printer.name.data()};
        PROPSHEETUI_INFO info{.Reason = PROPSHEETUI_REASON_INIT,
                              .pfnComPropSheet = RefusePages,
                              .lParamInit = reinterpret_cast<LPARAM>(&header)};
        CHECK(serve(&info, 0) == -1);
        CHECK(portHandedOn == (port ? std::optional<std::wstring>(port) : std::nullopt));
    }
}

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

TEST_CASE("Accepting the document sheet keeps its result, and decides afresh whether the job is composed")
{
    FrontPrinter printer;
    constexpr uint32_t kResult = 0x12345678;
    for (const bool reverse : {true, false}) {
        CAPTURE(reverse);
        DRIVER_DEVMODE in = printer.Defaults();
        in.pdFeature15 = !reverse;
        in.pdSheetResult = kResult;
        DRIVER_DEVMODE out = BlankDevmode();
        DOCUMENTPROPERTYHEADER header{.cbSize = sizeof header,
                                      .hPrinter = printer.Handle(),
                                      .pszPrinterName = printer.name.data(),
                                      .pdmIn = &in,
                                      .pdmOut = &out,
                                      .cbOut = sizeof out,
                                      .fMode = DM_IN_PROMPT | DM_IN_BUFFER | DM_OUT_BUFFER};
        const auto entry = printer.Entry<host::SheetEntry>("DrvDocumentPropertySheets");
        WithModalDialog([&] { CHECK(host::ShowCommonSheet(entry, &header)); },
            [&](DialogDriver sheet) {
                sheet.Send(PSM_SETCURSEL, 1);
                FrontPage(sheet).Tick(IDC_REVERSE_ORDER, reverse);
                sheet.Ok();
            });
        CHECK(out.pdFeature15 == reverse);
        CHECK(Has(out.pdJobFlags, JobFlags::NeedsComposition) == reverse);
        CHECK(out.pdSheetResult == kResult);
        CHECK(out.pdAcceptedSheetResult == kResult);
    }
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
