/*
 * Plays the part of the program that hosts a driver's property pages. AddPages calls the library's
 * MFCPropPage, which hands its pages back through Serve, and Show puts them into a real modeless
 * sheet on the test's thread. The order in pages_ is the order of the tabs, so a position in one
 * serves as an index into the other. The request carries the address of result_, which Ok and
 * Apply return. The library has to stay loaded for as long as the sheet exists.
 */
#include "tests/support/open_sheet.h"

#include "common/system/library.h"
#include "common/system/printer.h"
#include "sheets/framework/pages.h"

#include <doctest.h>

namespace kt::test {
namespace {

constexpr int kApplyButton = 0x3021;

int lastTemplateId = 0;

/// A page's handle does not tell its template, so the id is noted on the way.
HPROPSHEETPAGE WINAPI CreatePageAndNoteTemplate(const PROPSHEETPAGEW* description)
{
    // The page object travels in lParam. Serve reads the id when the page is added, so a page must
    // be added before the next one is created.
    lastTemplateId = reinterpret_cast<const sheets::CPropPage*>(description->lParam)->TemplateId();
    return CreatePropertySheetPageW(description);
}

} // namespace

OpenSheet::OpenSheet(const InstalledPrinter& printer, SheetOptions options)
    : options_(std::move(options)), library_(InstalledPrinter::Load(options_.library))
{
    if (AddPages(printer))
        Show();
    else
        library_.reset();
}

OpenSheet::~OpenSheet()
{
    Close();
}

bool OpenSheet::AddPages(const InstalledPrinter& printer)
{
    const auto mfcPropPage = FindExport<MFCPropPageFunction>(library_, "MFCPropPage");
    if (!mfcPropPage) FAIL("MFCPropPage cannot be bound");

    const std::wstring port = GetPrinterPortName(printer.Handle());
    const DOCUMENTPROPERTYHEADER document{.cbSize = sizeof document, .hPrinter = printer.Handle()};
    const DEVICEPROPERTYHEADER device{.cbSize = sizeof device, .hPrinter = printer.Handle()};
    // The headers, the port name and the request are locals, valid for the duration of the call.
    // The sheet passes itself as the handle, which Serve turns back into an object.
    PROPPAGE_REQUEST request{
        .pdmIn = options_.devmode ? &*options_.devmode : nullptr,
        .pdmResult = &result_,
        .pszPrinterName = printer.Name().c_str(),
        .pszPortName = port.c_str(),
        .pfnComPropSheet = Serve,
        .hComPropSheet = this,
        .pHeader = options_.kind == SheetKind::Device ? static_cast<const void*>(&device) : &document,
        .dwFlags = options_.flags,
        .dwSheetKind = options_.kind,
    };
    // The replacement is in force until this function returns, so pages created elsewhere are not
    // noted.
    const host::Redirection noting("CreatePropertySheetPageW", CreatePageAndNoteTemplate);
    return mfcPropPage(&request);
}

LONG_PTR CALLBACK OpenSheet::Serve(HANDLE handle, UINT function, LPARAM first, LPARAM second)
{
    OpenSheet& sheet = *static_cast<OpenSheet*>(handle);
    const auto page = reinterpret_cast<HPROPSHEETPAGE>(first);
    const auto known = std::ranges::find(sheet.pages_, page, &AddedPage::handle);
    switch (function) {
    case CPSFUNC_ADD_HPROPSHEETPAGE:
        // Compares with the number of pages so far. With a value of 1 the first page is accepted
        // and the second refused; the count then stays at 1, so later ones are refused too.
        if (sheet.options_.refusedPage == sheet.pages_.size()) return 0;
        sheet.pages_.push_back({page, lastTemplateId});
        return first;
    case CPSFUNC_DELETE_HCOMPROPSHEET:
        if (known == sheet.pages_.end()) return 0;
        sheet.pages_.erase(known);
        return DestroyPropertySheetPage(page);
    // Adds one when the report names a page held here and says OK. The running total is the return
    // value, so it is zero until the first such report.
    case CPSFUNC_SET_RESULT: return sheet.okReports_ += known != sheet.pages_.end() && second == CPSUI_OK;
    default: return 0;
    }
}

void OpenSheet::Show()
{
    std::vector<HPROPSHEETPAGE> handles;
    for (const AddedPage& page : pages_)
        handles.push_back(page.handle);
    REQUIRE(!handles.empty());

    PROPSHEETHEADERW header{};
    header.dwSize = PROPSHEETHEADERW_V1_SIZE;
    // A modeless sheet returns its window at once instead of running a loop of its own, which lets
    // the test go on and drive it.
    header.dwFlags = PSH_MODELESS | PSH_PROPTITLE;
    header.pszCaption = L"Printer";
    header.nPages = handles.size();
    header.phpage = handles.data();
    frame_ = reinterpret_cast<HWND>(PropertySheetW(&header));
    REQUIRE(IsWindow(frame_.Handle()));
    SetForegroundWindow(frame_.Handle());
    PumpMessages();
}

void OpenSheet::Close()
{
    // The window goes before the library, whose code still serves the pages while they are
    // destroyed. A second call finds no frame and does nothing.
    if (frame_) DestroyWindow(frame_.Handle());
    frame_ = {};
    library_.reset();
}

std::vector<int> OpenSheet::PageIds() const
{
    std::vector<int> ids;
    for (const AddedPage& page : pages_)
        ids.push_back(page.templateId);
    return ids;
}

bool OpenSheet::TryPage(int templateId)
{
    const auto page = std::ranges::find(pages_, templateId, &AddedPage::templateId);
    if (!IsOpen() || page == pages_.end()) FAIL("the sheet shows no page ", templateId);
    const ui::Window tabs = reinterpret_cast<HWND>(frame_.Send(PSM_GETTABCONTROL));
    const int index = page - pages_.begin();
    // The page in front may refuse to be left, so the selection is read back afterwards. A message
    // box or dialog that opens on the way fails the test.
    if (tabs.Send(TCM_GETCURSEL) != index) WithModalDialog([&] { frame_.Send(PSM_SETCURSEL, index); }, {});
    return tabs.Send(TCM_GETCURSEL) == index;
}

DialogDriver OpenSheet::Page(int templateId)
{
    if (!TryPage(templateId)) FAIL("the page in front refuses to give way to page ", templateId);
    return reinterpret_cast<HWND>(frame_.Send(PSM_GETCURRENTPAGEHWND));
}

bool OpenSheet::IsModified() const
{
    return frame_.IsEnabled(kApplyButton);
}

void OpenSheet::Press(int button)
{
    REQUIRE(IsOpen());
    // As with Enter, the focus stays where it is: the page has to commit what is being typed.
    WithModalDialog([&] { frame_.Send(PSM_PRESSBUTTON, button); }, {});
    // A modeless sheet does not destroy itself. It reports no current page once OK or Cancel has
    // gone through, and its owner then has to close it.
    if (!frame_.Send(PSM_GETCURRENTPAGEHWND)) Close();
}

bool OpenSheet::TryOk()
{
    Press(PSBTN_OK);
    return !IsOpen();
}

DRIVER_DEVMODE OpenSheet::Ok()
{
    if (!TryOk()) FAIL("the sheet refuses OK");
    return result_;
}

DRIVER_DEVMODE OpenSheet::Apply()
{
    // The sheet stays open, so this can be repeated. Unlike Ok, it does not check whether a page
    // refused.
    Press(PSBTN_APPLYNOW);
    return result_;
}

void OpenSheet::Cancel()
{
    Press(PSBTN_CANCEL);
}

} // namespace kt::test
