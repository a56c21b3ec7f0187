#include "common/system/user_folder.h"

#include "common/model/model_query.h"
#include "common/system/files.h"
#include "common/system/identity.h"
#include "common/system/library.h"
#include "common/system/os_version.h"
#include "common/system/registry.h"

#include <shlobj.h>

namespace kt {
namespace {

constexpr GUID kLocalAppDataLow = {0xA520A1A4, 0x1780, 0x4FF6, {0xBD, 0x18, 0x16, 0x73, 0x43, 0xC5, 0xAF, 0x16}};

std::wstring WithoutBackslash(std::wstring path)
{
    if (path.ends_with(L'\\')) path.pop_back();
    return path;
}

// These three answer a path without its closing backslash, or nothing.

std::wstring KnownLocalLowFolder()
{
    const Library shell = LoadSystemLibrary(L"shell32.dll");
    const Library ole = LoadSystemLibrary(L"ole32.dll");
    const auto getPath = FindExport<decltype(SHGetKnownFolderPath)>(shell, "SHGetKnownFolderPath");
    const auto release = FindExport<decltype(CoTaskMemFree)>(ole, "CoTaskMemFree");
    if (!getPath || !release) return {};

    wchar_t* path = nullptr;
    const ScopeExit releasePath([&] { release(path); });
    return SUCCEEDED(getPath(kLocalAppDataLow, 0, nullptr, &path)) && path ? WithoutBackslash(path) : L"";
}

std::wstring ShellFolder(int folder)
{
    const Library shell = LoadSystemLibrary(L"shfolder.dll");
    const auto getPath = FindExport<decltype(SHGetFolderPathW)>(shell, "SHGetFolderPathW");
    wchar_t path[MAX_PATH] = {};
    return getPath && getPath(nullptr, folder, nullptr, SHGFP_TYPE_CURRENT, path) == S_OK ? WithoutBackslash(path)
                                                                                          : L"";
}

std::wstring QueryShellDataFolder(DWORD version)
{
    if (version >= kWindowsVista) {
        if (std::wstring known = KnownLocalLowFolder(); !known.empty()) return known;
        if (const std::wstring local = ShellFolder(CSIDL_LOCAL_APPDATA); !local.empty())
            return FolderOf(local) + L"LocalLow";
    }
    return version >= kWindows2000 ? ShellFolder(CSIDL_APPDATA) : L"";
}

std::wstring WindowsFolder(DWORD version)
{
    if (version == kWindowsNt4) {
        const RegistryKey key = OpenKey(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion");
        if (const auto root = ReadText(key.get(), L"SystemRoot")) return WithoutBackslash(*root);
    }
    wchar_t path[MAX_PATH];
    const UINT length = GetWindowsDirectoryW(path, MAX_PATH);
    return length > 0 && length < MAX_PATH ? WithoutBackslash(path) : L"C:";
}

/// Where a default installation of that Windows keeps the user's profile.
std::wstring UsualProfileFolder(DWORD version)
{
    const std::wstring windows = WindowsFolder(version);
    const std::wstring user = CurrentUserName();
    if (version == 0 || user.empty()) return windows;
    if (version < kWindows2000) return windows + L"\\Profiles\\" + user;
    const std::wstring drive = windows.substr(0, 2);
    return drive + L"\\Documents and Settings\\" + user;
}

} // namespace

std::wstring GetUserDataFolder()
{
    const DWORD version = NtMajorVersion();
    const std::wstring folder = QueryShellDataFolder(version);
    return (folder.empty() ? UsualProfileFolder(version) + L"\\Application Data" : folder) + L'\\';
}

std::wstring GetMyDocumentsPath()
{
    if (std::wstring folder = ShellFolder(CSIDL_PERSONAL); !folder.empty()) return folder;
    const DWORD version = NtMajorVersion();
    return version == 0 ? L"" : UsualProfileFolder(version) + L"\\My Documents\\";
}

std::wstring ResolveUserDataFolder(const MODEL_BINDING& binding)
{
    std::wstring folder = GetUserDataFolder();
    for (const ModelInfo level : {ModelInfo::Vendor, ModelInfo::ModelName, ModelInfo::Product})
        if (const std::string name = QueryText(binding, level); !name.empty()) folder += ToWide(name) + L'\\';
    return folder.size() < MAX_PATH ? folder : L"";
}

} // namespace kt
