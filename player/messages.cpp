/*
 * Shows the player's message boxes and loads its strings. A table gives each JobMessage its text,
 * caption and style, and ShowJobMessage looks up the row and answers the button.
 */
#include "player/messages.h"

#include "common/base/strings.h"
#include "common/system/library.h"
#include "common/ui/rcb_file.h"
#include "player/resource_ids.h"

namespace kt::player {
namespace {

struct MessageRow {
    JobMessage message;
    UINT text;
    UINT caption;
    UINT style;
};

// No is the default button, so pressing Enter by reflex replaces nothing.
constexpr UINT kQuestion = MB_ICONWARNING | MB_YESNO | MB_DEFBUTTON2;

// Every JobMessage needs a row here, because ShowJobMessage uses the result of its search without
// checking for the end.
constexpr MessageRow kMessages[] = {
    {JobMessage::OutOfMemory, IDS_OUT_OF_MEMORY, IDS_ERROR_CAPTION, MB_ICONHAND},
    {JobMessage::JobUnreadable, IDS_JOB_UNREADABLE, IDS_ERROR_CAPTION, MB_ICONHAND},
    {JobMessage::PrintFailed, IDS_PRINT_FAILED, IDS_ERROR_CAPTION, MB_ICONHAND},
    {JobMessage::OverlayNotMade, IDS_OVERLAY_NOT_MADE, IDS_MAKE_OVERLAY_CAPTION, MB_ICONHAND},
    {JobMessage::ReplaceOverlay, IDS_REPLACE_OVERLAY, IDS_MAKE_OVERLAY_CAPTION, kQuestion},
    {JobMessage::PrintWithoutOverlay, IDS_PRINT_WITHOUT_OVERLAY, IDS_PRINT_OVERLAY_CAPTION, kQuestion},
    {JobMessage::ReplaceFile, IDS_REPLACE_FILE, IDS_MAKE_OVERLAY_CAPTION, kQuestion},
    {JobMessage::OverlayUnreadable, IDS_OVERLAY_UNREADABLE, IDS_PRINT_OVERLAY_CAPTION, MB_ICONWARNING},
};

} // namespace

std::string LoadText(UINT id)
{
    return CRcbFileA(ThisModule()).LoadString(id);
}

int ShowJobMessage(JobMessage message, std::string_view overlayName)
{
    const MessageRow& row = *std::ranges::find(kMessages, message, &MessageRow::message);
    // The box has no owner window. The temporary strings live until the call returns, which is
    // after the user has answered.
    return MessageBoxA(nullptr, ReplacePlaceholder(LoadText(row.text), overlayName).c_str(),
                       LoadText(row.caption).c_str(), row.style | MB_SETFOREGROUND | MB_SYSTEMMODAL);
}

// Drops the button, so it suits only messages that ask nothing.
bool Fail(JobMessage message)
{
    ShowJobMessage(message);
    return false;
}

} // namespace kt::player
