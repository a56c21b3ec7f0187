#include "sheets/framework/help.h"

#include "common/base/strings.h"
#include "common/resources/framework.h"
#include "common/system/library.h"
#include "common/system/spooler.h"
#include "sheets/framework/resource_scope.h"

#include <commctrl.h>
#include <htmlhelp.h>

#include <cstring>

namespace kt::sheets {
namespace {

/// The topic that says that a control has no help of its own.
constexpr DWORD kNoHelpContext = 645;
constexpr int kPopupSize = 500;
constexpr int kPopupDrop = 10;

bool HasExtension(std::wstring_view file, std::wstring_view extension)
{
    return file.size() > extension.size() && EqualsIgnoringCase(file.substr(file.size() - extension.size()), extension);
}

HWND CallHtmlHelp(HWND caller, const wchar_t* path, UINT command, DWORD_PTR data)
{
    // The viewer is never unloaded: its window stays open after the property sheet has closed.
    const HMODULE viewer = LoadSystemLibrary(L"hhctrl.ocx").release();
    const auto htmlHelp = FindExport<decltype(HtmlHelpW)>(viewer, "HtmlHelpW");
    return htmlHelp ? htmlHelp(caller, path, command, data) : nullptr;
}

/// The smallest wins, so that a check box goes before the group box around it.
ui::Window ControlAt(ui::Window dialog, POINT point)
{
    POINT inDialog = point;
    ScreenToClient(dialog.Handle(), &inDialog);
    ui::Window best = ChildWindowFromPointEx(dialog.Handle(), inDialog, CWP_SKIPINVISIBLE);
    if (!best || best.Handle() == dialog.Handle()) return {};

    for (ui::Window next = best; (next = GetWindow(next.Handle(), GW_HWNDNEXT));) {
        const RECT rect = next.ScreenRect();
        const RECT bestRect = best.ScreenRect();
        if (next.IsShown() && PtInRect(&rect, point) && ui::Width(rect) <= ui::Width(bestRect) &&
            ui::Height(rect) <= ui::Height(bestRect))
            best = next;
    }
    return best;
}

/// OK, Cancel, Help and their kin explain themselves.
bool IsStandardButton(int id)
{
    return (id >= 0 && id <= IDCONTINUE) || id == IDC_DIALOG_HELP;
}

bool UserAsksForHelp(ui::Window owner, POINT cursor)
{
    constexpr UINT kHelpItem = 1;
    const Owned<HMENU, DestroyMenu> menu(CreatePopupMenu());
    AppendMenuW(menu.get(), MF_STRING, kHelpItem, LoadText(IDS_HELP_MENU_ITEM).c_str());
    return TrackPopupMenu(menu.get(), TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON, cursor.x, cursor.y, 0,
                          owner.Handle(), nullptr) == kHelpItem;
}

/// A HH_WINTYPE with room behind it for its strings.
using HelpWindowType = GlobalBlock<HH_WINTYPE>;

HelpWindowType BuildHelpWindowType(const std::wstring& name, const std::wstring& caption, POINT corner)
{
    const std::string ansiName = ToAnsi(name);
    const std::string ansiCaption = ToAnsi(caption);
    const size_t size = sizeof(HH_WINTYPE) + ansiName.size() + 1 + ansiCaption.size() + 1;
    HelpWindowType type = AllocateGlobal<HH_WINTYPE>(size);
    if (!type) return type;

    char* const nameField = reinterpret_cast<char*>(type.get() + 1);
    char* const captionField = nameField + ansiName.copy(nameField, ansiName.size()) + 1;
    ansiCaption.copy(captionField, ansiCaption.size());
    type->cbStruct = size;
    // With fUniCodeStrings clear the strings are ANSI, whatever the record's declaration says.
    type->pszType = reinterpret_cast<LPCTSTR>(nameField);
    type->pszCaption = reinterpret_cast<LPCTSTR>(captionField);
    type->fsValidMembers = HHWIN_PARAM_PROPERTIES | HHWIN_PARAM_STYLES | HHWIN_PARAM_EXSTYLES | HHWIN_PARAM_RECT |
                           HHWIN_PARAM_TB_FLAGS | HHWIN_PARAM_TABPOS | HHWIN_PARAM_TABORDER;
    type->fsWinProperties = HHWIN_PROP_CHANGE_TITLE;
    type->dwStyles = WS_DLGFRAME | WS_THICKFRAME;
    type->dwExStyles = WS_EX_TOOLWINDOW;
    type->rcWindowPos = {corner.x, corner.y, corner.x + kPopupSize, corner.y + kPopupSize};
    return type;
}

HelpWindowType CopyHelpWindowType(const HH_WINTYPE* known)
{
    if (!known || known->cbStruct <= 0) return {};
    HelpWindowType copy = AllocateGlobal<HH_WINTYPE>(std::max<size_t>(known->cbStruct, sizeof *known));
    if (copy) std::memcpy(copy.get(), known, known->cbStruct);
    return copy;
}

/// Just below the control's top edge, but never reaching below the work area.
void PlaceNear(RECT& popup, const RECT& control)
{
    OffsetRect(&popup, control.left - ui::Width(popup) / 2 - popup.left, control.top + kPopupDrop - popup.top);
    RECT workArea{};
    if (SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0) && workArea.bottom < popup.bottom)
        OffsetRect(&popup, 0, workArea.bottom - popup.bottom);
}

bool ShowHtmlPopup(ui::Window window, ui::Window control, const std::wstring& helpFile, POINT cursor)
{
    const std::wstring typeName = LoadText(IDS_HELP_WINDOW_TYPE);
    const std::wstring path = helpFile + L'>' + typeName;

    HH_WINTYPE* known = nullptr;
    const auto answer = reinterpret_cast<INT_PTR>(
        CallHtmlHelp(GetDesktopWindow(), path.c_str(), HH_GET_WIN_TYPE, reinterpret_cast<DWORD_PTR>(&known)));
    // Any other answer is the popup's window, which is open already and stays where the user has put it.
    constexpr INT_PTR kNotOpen = 0, kUnknownType = -1;
    HelpWindowType type;
    if (answer == kNotOpen || answer == kUnknownType) {
        type = answer == kNotOpen ? CopyHelpWindowType(known)
                                  : BuildHelpWindowType(typeName, LoadText(IDS_HELP_WINDOW_CAPTION), cursor);
        if (!type) return false;
        type->nShowState = SW_SHOW;
        type->hwndHelp = nullptr;
        type->hwndCaller = GetDesktopWindow();
        type->fsValidMembers |= HHWIN_PARAM_PROPERTIES | HHWIN_PARAM_RECT;
        PlaceNear(type->rcWindowPos, control.ScreenRect());
        CallHtmlHelp(GetDesktopWindow(), nullptr, HH_SET_WIN_TYPE, reinterpret_cast<DWORD_PTR>(type.get()));
    }

    const DWORD context = LookupHelpId(control.Id());
    return CallHtmlHelp(window.Handle(), path.c_str(), HH_HELP_CONTEXT, context ? context : kNoHelpContext);
}

} // namespace

bool IsChmFile(std::wstring_view file)
{
    return HasExtension(file, L".CHM");
}

std::wstring FindHelpFile(HANDLE printer)
{
    const auto driver = GetDriverInfo<DRIVER_INFO_3W>(printer);
    if (!driver) return {};
    if (!TextOrEmpty(driver->pHelpFile).empty()) return driver->pHelpFile;

    for (const wchar_t* file = driver->pDependentFiles; file && *file; file += std::wcslen(file) + 1) {
        if (IsChmFile(file) || HasExtension(file, L".HLP")) return file;
    }
    return {};
}

bool ShowHelpTopic(ui::Window owner, const std::wstring& helpFile, UINT command, DWORD context)
{
    if (helpFile.empty()) return false;
    if (IsChmFile(helpFile)) return CallHtmlHelp(GetDesktopWindow(), helpFile.c_str(), HH_HELP_CONTEXT, context);
    return WinHelpW(owner.Handle(), helpFile.c_str(), command, context);
}

bool ShowContextHelp(ui::Window window, const std::wstring& helpFile, UINT command)
{
    if (helpFile.empty() || (command != HELP_WM_HELP && command != HELP_CONTEXTMENU)) return false;
    if (!IsChmFile(helpFile))
        return WinHelpW(window.Handle(), helpFile.c_str(), command, reinterpret_cast<ULONG_PTR>(HelpIdTable().data()));

    POINT cursor{};
    GetCursorPos(&cursor);
    const ui::Window control = window.Id() != 0 ? window : ControlAt(window, cursor);
    if (!control || IsStandardButton(control.Id())) return false;
    if (command == HELP_CONTEXTMENU && !UserAsksForHelp(window, cursor)) return false;
    return ShowHtmlPopup(window, control, helpFile, cursor);
}

} // namespace kt::sheets
