// What the player tells and asks the user. It has no window, so its boxes come to the front by themselves.
#pragma once

#include "common/system/win32.h"

#include <string>

namespace kt::player {

enum class JobMessage {
    OutOfMemory,
    JobUnreadable,
    PrintFailed,
    OverlayNotMade,
    ReplaceOverlay,      ///< Yes or no
    PrintWithoutOverlay, ///< Yes or no

    // The wording for the DEVMODEs of the older driver
    ReplaceFile, ///< Yes or no
    OverlayUnreadable,
};

/// Answers the button that was pressed. `overlayName` goes into the texts that have a place for it.
int ShowJobMessage(JobMessage message, std::string_view overlayName = {});

/// Shows the message and answers false, for the caller to return.
bool Fail(JobMessage message);

/// One of the player's own strings, in the user's language.
std::string LoadText(UINT id);

} // namespace kt::player
