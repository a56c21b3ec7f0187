/*
 * Writes a page's metafile to an overlay file, after settling the name with the user where that is
 * wanted. MakeOverlayFile starts from the name in the DEVMODE and, if the user will not replace an
 * existing file, has AskForName run a dialog for another. The dialog works directly on the
 * caller's string, which changes only when a name is accepted.
 */
#include "player/overlay_maker.h"

#include "common/base/guard.h"
#include "common/base/strings.h"
#include "common/jobs/overlay_file.h"
#include "common/system/files.h"
#include "common/system/library.h"
#include "common/ui/rcb_file.h"
#include "player/messages.h"
#include "player/page_settings.h"
#include "player/resource_ids.h"
#include "player/windows_version.h"

namespace kt::player {
namespace {

using NameField = decltype(PRIVATE_DEVMODE::pdOverlayMakeName);

void RefuseName(HWND dialog, UINT reason)
{
    MessageBoxA(dialog, LoadText(reason).c_str(), LoadText(IDS_MAKE_OVERLAY_CAPTION).c_str(), MB_ICONWARNING);
    // Selects the whole name, so that typing replaces it. The dialog stays open for another try.
    SendDlgItemMessageA(dialog, IDC_OVERLAY_NAME, EM_SETSEL, 0, -1);
}

void AcceptName(HWND dialog, std::string& name)
{
    NameField typed{};
    GetDlgItemTextA(dialog, IDC_OVERLAY_NAME, typed, std::size(typed));

    // Compared in UTF-16, where half a double-byte character cannot pass for a backslash.
    const std::wstring wide = ToWide(typed);
    if (wide.empty()) return RefuseName(dialog, IDS_NAME_MISSING);
    // The forbidden characters come from a string resource, so a change to that text changes which
    // names are accepted.
    if (wide.find_first_of(ToWide(LoadText(IDS_FORBIDDEN_CHARACTERS))) != wide.npos)
        return RefuseName(dialog, IDS_NAME_HAS_FORBIDDEN_CHARACTERS);

    // Written only after both checks, so a refused or cancelled entry leaves the old name.
    name = typed;
    EndDialog(dialog, IDOK);
}

/// The parameter of the dialog is the string that holds the name.
INT_PTR CALLBACK OverlayNameDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        // Keeps the pointer to the string for the later IDOK, whose message does not carry it.
        SetWindowLongPtrA(dialog, DWLP_USER, lParam);
        // One less than the field, which leaves room for the terminating null.
        SendDlgItemMessageA(dialog, IDC_OVERLAY_NAME, EM_LIMITTEXT, sizeof(NameField) - 1, 0);
        SetDlgItemTextA(dialog, IDC_OVERLAY_NAME, reinterpret_cast<std::string*>(lParam)->c_str());
    } else if (message == WM_COMMAND && LOWORD(wParam) == IDOK) {
        // AcceptName builds strings and may throw, and an exception must not unwind through the
        // dialog code of Windows.
        Guarded([&] { AcceptName(dialog, *reinterpret_cast<std::string*>(GetWindowLongPtrA(dialog, DWLP_USER))); });
    } else if (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL) {
        EndDialog(dialog, IDCANCEL);
    } else if (message == WM_SYSCOMMAND && wParam == SC_CLOSE) {
        EndDialog(dialog, 0);
    } else {
        return FALSE;
    }
    return TRUE;
}

bool AskForName(std::string& name)
{
    const CRcbFileA resources(ThisModule());
    const DLGTEMPLATE* dialog = resources.LoadDialog(IDD_OVERLAY_NAME);
    // A missing template, a failure to open the dialog and any button but OK all answer false.
    // `resources` stays alive until the dialog has closed.
    return dialog && DialogBoxIndirectParamA(ThisModule(), dialog, nullptr, OverlayNameDlgProc,
                                             reinterpret_cast<LPARAM>(&name)) == IDOK;
}

} // namespace

OverlayOutcome MakeOverlayFile(const std::wstring& workingFolder, const ANSI_DEVMODE& page, HENHMETAFILE metafile,
                               bool askBeforeReplacing)
{
    std::string name(FieldText(page.pdOverlayMakeName));
    if (name.empty()) return OverlayOutcome::Cancelled;
    // Built anew at each call, since the name can change in the loop below.
    const auto path = [&] { return OverlayPath(workingFolder, ToWide(name)); };

    const JobMessage question = HasCurrentPrivatePart(page) ? JobMessage::ReplaceOverlay : JobMessage::ReplaceFile;
    // Each new name is tested again. If A exists and the user declines, then types B, the question
    // returns only if B exists too. The order of the conditions matters: nothing is asked when
    // replacing needs no consent or the file is not there.
    while (askBeforeReplacing && FileExists(path()) && ShowJobMessage(question, name) != IDYES) {
        if (!AskForName(name)) return OverlayOutcome::Cancelled;
    }

    const OVERLAY_FILE_HEADER header{.osVersion = GetOsVersionWord(),
                                     .paperSize = page.dmPaperSize,
                                     .paperWidth = page.dmPaperWidth,
                                     .paperLength = page.dmPaperLength,
                                     .orientation = page.dmOrientation};
    // A null metafile is noticed only here, after any questions, and ends in the same message as a
    // failed write.
    if (metafile && WriteOverlayFile(path(), header, metafile)) return OverlayOutcome::Made;
    ShowJobMessage(JobMessage::OverlayNotMade);
    return OverlayOutcome::Failed;
}

} // namespace kt::player
