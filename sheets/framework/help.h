// Help for pages, dialogs and controls, from an HTML Help file or a WinHelp file.
// Without a help file nothing is shown and every function answers false.
#pragma once

#include "platform/ui/window.h"

#include <span>
#include <string>

namespace kt::sheets {

struct HELP_ID_PAIR {
    DWORD id; ///< Of a control or a dialog template.
    DWORD context;
};

/// Ends with a row of zeros, as WinHelp wants it.
std::span<const HELP_ID_PAIR> HelpIdTable();
/// 0 for an id that has no topic.
DWORD LookupHelpId(UINT id);

/// The help file that was installed with the printer's driver; empty when there is none.
std::wstring FindHelpFile(HANDLE printer);
bool IsChmFile(std::wstring_view file);

bool ShowHelpTopic(ui::Window owner, const std::wstring& helpFile, UINT command, DWORD context);

/// Explains a control, or the control under the cursor when `window` is the dialog itself.
/// `command` is HELP_WM_HELP, or HELP_CONTEXTMENU to offer the help in a menu first.
bool ShowContextHelp(ui::Window window, const std::wstring& helpFile, UINT command);

} // namespace kt::sheets
