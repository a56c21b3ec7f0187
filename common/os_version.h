// Which Windows this is. The driver runs on the NT family only.
#pragma once

#include "platform/win32.h"

namespace kt {

inline constexpr DWORD kWindowsNt4 = 4;
inline constexpr DWORD kWindows2000 = 5; ///< XP and Server 2003 too
inline constexpr DWORD kWindowsVista = 6;

/// 0 when this is not the NT family.
inline DWORD NtMajorVersion()
{
    OSVERSIONINFOW version{.dwOSVersionInfoSize = sizeof version};
    return GetVersionExW(&version) && version.dwPlatformId == VER_PLATFORM_WIN32_NT ? version.dwMajorVersion : 0;
}

inline bool IsVistaOrLater()
{
    return NtMajorVersion() >= kWindowsVista;
}

} // namespace kt
