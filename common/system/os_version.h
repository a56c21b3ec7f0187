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

/// The classes of system that preset files record.
enum class OsClass : DWORD { Windows9x = 0x20000, WindowsNt4 = 0x80000, Windows2000 = 0x100000, Other = 0x400000 };

inline OsClass GetOsClass()
{
    OSVERSIONINFOW version{.dwOSVersionInfoSize = sizeof version};
    GetVersionExW(&version);
    const bool nt = version.dwPlatformId == VER_PLATFORM_WIN32_NT;
    if (version.dwMajorVersion == kWindowsNt4) return nt ? OsClass::WindowsNt4 : OsClass::Windows9x;
    const bool first2000 = nt && version.dwMajorVersion == kWindows2000 && version.dwMinorVersion == 0;
    return first2000 ? OsClass::Windows2000 : OsClass::Other;
}

} // namespace kt
