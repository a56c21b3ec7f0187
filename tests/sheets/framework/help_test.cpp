#include "tests/sheets/framework/sample_sheet.h"

#include "sheets/framework/help.h"

#include <commctrl.h>
#include <htmlhelp.h>

using namespace kt;
using namespace kt::test;

namespace {

/// Gives the driver a help file, and records the help calls in place of making them.
struct RecordedHelp : SampleSheet {
    RecordedHelp() { shown.clear(); }

    static BOOL WINAPI DriverWithHelp(HANDLE printer, LPWSTR environment, DWORD level, BYTE* buffer, DWORD size,
                                      DWORD* needed)
    {
        if (!GetPrinterDriverW(printer, environment, level, buffer, size, needed)) return FALSE;
        if (level == 3) reinterpret_cast<DRIVER_INFO_3W*>(buffer)->pDependentFiles = files.data();
        return TRUE;
    }

    static HWND WINAPI ModernHelp(HWND, LPCWSTR path, UINT command, DWORD_PTR data)
    {
        if (command == HH_GET_WIN_TYPE) return HWND(-1);
        if (command == HH_SET_WIN_TYPE) popup = reinterpret_cast<HH_WINTYPE*>(data)->rcWindowPos;
        if (command == HH_HELP_CONTEXT) shown.emplace_back(path, data);
        return GetDesktopWindow();
    }

    static BOOL WINAPI ClassicHelp(HWND, LPCWSTR path, UINT, ULONG_PTR data)
    {
        shown.emplace_back(path, data);
        return TRUE;
    }

    static BOOL WINAPI ChooseFirstItem(HMENU menu, UINT, int, int, int, HWND, const RECT*)
    {
        return GetMenuItemID(menu, 0);
    }
    static BOOL WINAPI CursorPosition(POINT* point) { return *point = cursor, TRUE; }

    /// The topics that `action` shows.
    static std::vector<DWORD> Topics(const std::function<void()>& action)
    {
        shown.clear();
        action();
        std::vector<DWORD> topics;
        for (const auto& [path, topic] : shown)
            topics.push_back(topic);
        return topics;
    }

    static std::vector<DWORD> PressF1On(DialogDriver dialog, int id)
    {
        HELPINFO info{sizeof info, HELPINFO_WINDOW, id, dialog.Item(id).Handle()};
        return Topics([&] { dialog.Send(WM_HELP, 0, &info); });
    }

    /// As when the control is disabled: the click goes to the page.
    static std::vector<DWORD> RightClickOver(DialogDriver page, int id)
    {
        const RECT control = page.Item(id).ScreenRect();
        cursor = {control.left + 2, control.top + 2};
        return Topics([&] { page.Send(WM_CONTEXTMENU, page.Handle(), MAKELPARAM(cursor.x, cursor.y)); });
    }

    static inline std::wstring files;
    static inline std::vector<std::pair<std::wstring, DWORD>> shown;
    static inline RECT popup;
    static inline POINT cursor;

    host::Redirection redirections[5] = {{"GetPrinterDriverW", DriverWithHelp},
                                         {"HtmlHelpW", ModernHelp},
                                         {"WinHelpW", ClassicHelp},
                                         {"TrackPopupMenu", ChooseFirstItem},
                                         {"GetCursorPos", CursorPosition}};
};

using namespace std::string_literals;
using Topic = std::vector<DWORD>;

} // namespace

TEST_CASE_FIXTURE(RecordedHelp, "HTML Help explains the page, the dialog and the control that is meant")
{
    files = L"KTRES.DLL\0.CHM\0Guide.chm\0Older.hlp\0"s;
    OpenSheet sheet = Open();
    const DialogDriver page = sheet.Page(IDD_PAPER_LAYOUT);
    CHECK(Topics([&] { sheet.Frame().Click(IDHELP); }) == Topic{2});

    CHECK(PressF1On(page, IDC_SAMPLE_PAPER) == Topic{501});
    CHECK(shown.at(0).first == L"Guide.chm>context");
    CHECK(popup.left == page.Item(IDC_SAMPLE_PAPER).ScreenRect().left - 250);
    CHECK(RightClickOver(page, IDC_SAMPLE_COLLATE) == Topic{sheets::LookupHelpId(IDC_SAMPLE_COLLATE)});
    CHECK(RightClickOver(page, IDC_PRINTER_STATUS) == Topic{sheets::LookupHelpId(IDC_PRINTER_STATUS)});

    page.Click(IDC_OPEN_COVER_SHEETS, [](DialogDriver dialog) {
        CHECK(Topics([&] { dialog.Click(IDC_DIALOG_HELP); }) == Topic{9});
        CHECK(PressF1On(dialog, IDC_SAMPLE_SCROLL) == Topic{645});
        CHECK(PressF1On(dialog, IDOK).empty());
    });
}

TEST_CASE_FIXTURE(RecordedHelp, "WinHelp gets the whole table, and without a help file nothing is called")
{
    files = L"Older.HLP\0Guide.chm\0"s;
    OpenSheet sheet = Open();
    const auto* table =
        reinterpret_cast<const sheets::HELP_ID_PAIR*>(PressF1On(sheet.Page(IDD_PAPER_LAYOUT), IDC_SAMPLE_PAPER).at(0));
    CHECK(shown.at(0).first == L"Older.HLP");
    CHECK(table[0].id == IDD_PAPER_LAYOUT);
    CHECK(table[sheets::HelpIdTable().size() - 1].id == 0);

    files = L"KTRES.DLL\0"s;
    CHECK(PressF1On(Open().Page(IDD_PAPER_LAYOUT), IDC_SAMPLE_PAPER).empty());
}
