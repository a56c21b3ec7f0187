/*
 * Fetches the names of the current user and computer into fixed buffers and returns them as
 * strings.
 */
#include "common/system/identity.h"

#include "platform/win32.h"

#include <lmcons.h>

namespace kt {

std::wstring CurrentUserName()
{
    wchar_t name[UNLEN + 1];
    // Counts characters, the terminating null included.
    DWORD size = std::size(name);
    return GetUserNameW(name, &size) ? name : L"";
}

std::wstring CurrentComputerName()
{
    wchar_t name[MAX_COMPUTERNAME_LENGTH + 1];
    DWORD size = std::size(name);
    return GetComputerNameW(name, &size) ? name : L"";
}

} // namespace kt
