/*
 * Loads libraries by full path and finds the paths of loaded modules. Each load goes through
 * LoadLibraryIn, which fails without trying when no path could be built.
 */
#include "common/system/library.h"

#include "common/system/files.h"

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace kt {

HMODULE ThisModule()
{
    return reinterpret_cast<HMODULE>(&__ImageBase);
}

std::wstring ModulePath(HMODULE module)
{
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(module, path, MAX_PATH);
    // A cut-off path reports length MAX_PATH and becomes empty.
    return {path, length < MAX_PATH ? length : 0};
}

Library LoadLibraryIn(std::wstring_view folder, std::wstring_view name)
{
    const std::wstring path = JoinPath(folder, name);
    if (path.empty()) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return {};
    }
    return Library(LoadLibraryW(path.c_str()));
}

Library LoadSiblingModule(HMODULE module, std::wstring_view name)
{
    // A null module would otherwise yield the program's own folder.
    return LoadLibraryIn(module ? FolderOf(ModulePath(module)) : std::wstring(), name);
}

Library LoadSystemLibrary(std::wstring_view name)
{
    wchar_t folder[MAX_PATH];
    const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
    return LoadLibraryIn({folder, length < MAX_PATH ? length : 0}, name);
}

} // namespace kt
