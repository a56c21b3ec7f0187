/*
 * Opens the property sheet on a sample printer and checks the driver information page: the texts
 * it shows and the addresses its buttons open. No browser starts, because ShellExecuteW is
 * redirected to a function that collects addresses in a shared list. A case must empty that list
 * as it checks it, or the next one would find old entries. The first case takes the sample model
 * as it is, and the second removes and distorts its data to see what the page falls back to.
 */
#include "common/resources/driver_info.h"
#include "common/resources/framework.h"
#include "sheets/framework/pages.h"
#include "sheets/framework/web_links.h"
#include "tests/doubles/requests.h"
#include "tests/support/open_sheet.h"
#include "tests/support/settings_printer.h"

#include <doctest.h>

namespace kt::test {
namespace {

std::vector<std::wstring> opened;

HINSTANCE WINAPI RecordOpening(HWND, LPCWSTR, LPCWSTR address, LPCWSTR, LPCWSTR, int)
{
    opened.push_back(address);
    return nullptr;
}

// Lets the real function fill the buffer and then swaps the dependent files in a level 3 answer. A
// call that fails, such as one that only asks for the size, passes through unchanged.
BOOL WINAPI DriverWithMoreFiles(HANDLE printer, LPWSTR environment, DWORD level, BYTE* info, DWORD size, DWORD* needed)
{
    // Static because the caller reads the list after the return. Such a list ends with two zeros:
    // one is written here and the literal adds the other.
    static wchar_t files[] = L"C:\\nowhere\\model.spc\0C:\\nowhere\\gone.txt\0";
    if (!GetPrinterDriverW(printer, environment, level, info, size, needed)) return FALSE;
    if (level == 3) reinterpret_cast<DRIVER_INFO_3W*>(info)->pDependentFiles = files;
    return TRUE;
}

bool Contains(const std::wstring& text, std::wstring_view part)
{
    return text.find(part) != text.npos;
}

TEST_CASE("the page names the driver and leads to the model's web pages")
{
    const host::Redirection browser("ShellExecuteW", RecordOpening);
    const SettingsPrinter printer;
    InstalledPrinter::AddDouble(L"KTWEBJMP.DLL");
    OpenSheet sheet(printer);
    CHECK(sheet.PageIds() == std::vector{IDD_PAPER_LAYOUT, IDD_COPIES_DUPLEX, IDD_JOB_TYPE, IDD_QUALITY_COLOR,
                                         IDD_WATERMARK_OVERLAY, IDD_PRESETS, IDD_DRIVER_INFO});
    const DialogDriver page = sheet.Page(IDD_DRIVER_INFO);
    page.CheckConventions();
    page.Screenshot(L"information");
    CHECK(page.Text(IDC_ABOUT_TEXT).starts_with(L"KT Sample KT-450 Series\nVersion 5.01.111.001\n"));
    CHECK(Contains(page.Text(IDC_DRIVER_FILES), L"\r\nKTRENDER.DLL\t1."));
    CHECK_FALSE(page.IsEnabled(IDC_PRINTER_WEB_PAGE));

    for (const int button : {IDC_LOGO, IDC_SUPPORT_SITE, IDC_DRIVER_WEB_LINKS})
        page.Click(button);
    // Three clicks give two addresses, because the links button goes to UrlJumpDialog, whose
    // request is checked next.
    CHECK(std::exchange(opened, {}) ==
          std::vector<std::wstring>{L"http://www.example.com/kt-450/", L"http://www.example.com/kt-450/support/"});
    CHECK(TakeRequest<sheets::URL_JUMP_REQUEST>("UrlJumpDialog").value().kind == sheets::WebLinks::DriverInformation);
    CHECK_FALSE(sheet.IsModified());
}

TEST_CASE("the page copes with odd texts, files and addresses")
{
    models::Model model = models::SampleModel();
    model.dataVersion = 0x01020304;
    model.longTexts.clear();
    model.texts.erase(ModelInfo::DisplayName);
    // Only the first %s is filled in. The other marks must come out as written, which they would
    // not if the text were used as a format.
    model.texts[ModelInfo::Copyright] = "%s is 100%s ours%n";
    std::erase_if(model.files, [](const auto& file) { return file.id == ModelFile::VersionIni; });
    model.files.push_back({ModelFile::PortTool, FileNameKind::Library, "KTPORT.DLL"});
    InstalledPrinter::AddDouble(L"KTPORT.DLL");
    const Script script{{"MPMakeSelPortInfo", "3,2001:db8::1"}};
    const host::Redirection browser("ShellExecuteW", RecordOpening);
    const host::Redirection spooler("GetPrinterDriverW", DriverWithMoreFiles);

    const SettingsPrinter printer(model);
    OpenSheet sheet(printer);
    const DialogDriver page = sheet.Page(IDD_DRIVER_INFO);
    CHECK(page.Text(IDC_ABOUT_TEXT) ==
          L"KT Sample KT-450\nVersion 5.1.5.1.113\n\nKT Printer Driver is 100%s ours%n\n ");
    // The data version 0x01020304 is shown byte by byte with widths of 1, 2, 3 and 3 digits. The
    // other file has no version to show, so its line has no tab either.
    CHECK(page.Text(IDC_DRIVER_FILES).ends_with(L"\r\nMODEL.SPC\t1.02.003.004\r\nGONE.TXT"));
    page.Click(IDC_LOGO);
    page.Click(IDC_PRINTER_WEB_PAGE);
    // The logo has opened nothing, as its address went with the long texts. An IPv6 address needs
    // brackets in a URL.
    CHECK(std::exchange(opened, {}) == std::vector<std::wstring>{L"http://[2001:db8::1]"});
}

} // namespace
} // namespace kt::test
