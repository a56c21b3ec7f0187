#include "player/windows_version.h"

#include "common/system/os_version.h"

namespace kt::player {
namespace {

OSVERSIONINFOA Version()
{
    OSVERSIONINFOA version{.dwOSVersionInfoSize = sizeof version};
    GetVersionExA(&version);
    return version;
}

} // namespace

SystemKind RunningSystem()
{
    const OSVERSIONINFOA version = Version();
    if (version.dwMajorVersion < kWindowsNt4) return SystemKind::Unsupported;
    if (version.dwPlatformId == VER_PLATFORM_WIN32_WINDOWS) return SystemKind::Windows9x;
    if (version.dwPlatformId != VER_PLATFORM_WIN32_NT) return SystemKind::Unsupported;
    if (version.dwMajorVersion == kWindowsNt4) return SystemKind::Nt4;
    const bool is2000 = version.dwMajorVersion == kWindows2000 && version.dwMinorVersion == 0;
    return is2000 ? SystemKind::Windows2000 : SystemKind::WindowsXp;
}

uint32_t GetOsVersionWord()
{
    constexpr uint32_t kNtFamily = 0x80000000;
    const OSVERSIONINFOA version = Version();
    const uint32_t number = MAKELONG(version.dwMinorVersion, version.dwMajorVersion);
    switch (version.dwPlatformId) {
    case VER_PLATFORM_WIN32_NT: return kNtFamily | number;
    case VER_PLATFORM_WIN32_WINDOWS: return number;
    default: return 0;
    }
}

} // namespace kt::player
