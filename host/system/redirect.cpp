#include "host/system/redirect.h"

#include "common/base/strings.h"
#include "common/system/files.h"
#include "common/system/library.h"

#include <map>
#include <vector>

namespace kt::host {
namespace {

HMODULE WINAPI HostedLoadLibraryExW(LPCWSTR path, HANDLE file, DWORD flags);
HMODULE WINAPI HostedLoadLibraryW(LPCWSTR path);
HMODULE WINAPI HostedLoadLibraryA(LPCSTR path);
FARPROC WINAPI HostedGetProcAddress(HMODULE module, LPCSTR name);

struct Registry {
    /// For each name its replacements, the one in force last. A name stays when its last replacement goes, so that
    /// the real function is put back.
    std::map<std::string_view, std::vector<void*>> replacements = {
        {"LoadLibraryExW", {reinterpret_cast<void*>(HostedLoadLibraryExW)}},
        {"LoadLibraryW", {reinterpret_cast<void*>(HostedLoadLibraryW)}},
        {"LoadLibraryA", {reinterpret_cast<void*>(HostedLoadLibraryA)}},
        {"GetProcAddress", {reinterpret_cast<void*>(HostedGetProcAddress)}},
    };
    /// With their paths, which tell a module from a later one at the same address.
    std::map<HMODULE, std::wstring> modules;
};

/// Never destroyed: libraries still call in while the process ends.
Registry& TheRegistry()
{
    static Registry& registry = *new Registry;
    return registry;
}

template <class T>
T* At(HMODULE module, DWORD relativeAddress)
{
    return reinterpret_cast<T*>(reinterpret_cast<BYTE*>(module) + relativeAddress);
}

void Overwrite(DWORD& entry, void* function)
{
    const auto address = reinterpret_cast<DWORD>(function);
    DWORD protection = 0;
    if (!address || entry == address || !VirtualProtect(&entry, sizeof entry, PAGE_READWRITE, &protection)) return;
    entry = address;
    VirtualProtect(&entry, sizeof entry, protection, &protection);
}

void RewriteImportsFrom(HMODULE module, const IMAGE_IMPORT_DESCRIPTOR& library)
{
    const auto& replacements = TheRegistry().replacements;
    auto* entry = At<IMAGE_THUNK_DATA>(module, library.FirstThunk);
    for (auto* import = At<IMAGE_THUNK_DATA>(module, library.OriginalFirstThunk); import->u1.Ordinal;
         ++import, ++entry) {
        if (IMAGE_SNAP_BY_ORDINAL(import->u1.Ordinal)) continue;
        const char* name = At<char>(module, import->u1.AddressOfData + offsetof(IMAGE_IMPORT_BY_NAME, Name));
        const auto found = replacements.find(name);
        if (found == replacements.end()) continue;
        if (found->second.empty())
            Overwrite(entry->u1.Function, FindExport<void>(GetModuleHandleA(At<char>(module, library.Name)), name));
        else
            Overwrite(entry->u1.Function, found->second.back());
    }
}

void RewriteImports(HMODULE module)
{
    const auto* headers = At<IMAGE_NT_HEADERS>(module, At<IMAGE_DOS_HEADER>(module, 0)->e_lfanew);
    const DWORD imports = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
    if (!imports) return;
    for (auto* library = At<IMAGE_IMPORT_DESCRIPTOR>(module, imports); library->OriginalFirstThunk; ++library)
        RewriteImportsFrom(module, *library);
}

void RewriteAllModules()
{
    const KeptLastError keptError;
    auto& modules = TheRegistry().modules;
    std::erase_if(modules, [](const auto& module) { return ModulePath(module.first) != module.second; });
    for (const auto& [module, path] : modules)
        RewriteImports(module);
}

bool BelongsToWindows(const std::wstring& path)
{
    wchar_t system[MAX_PATH] = {};
    GetSystemDirectoryW(system, MAX_PATH);
    return EqualsIgnoringCase(FolderOf(path), std::wstring(system) + L'\\') || path.find(L"\\winsxs\\") != path.npos;
}

HMODULE WINAPI HostedLoadLibraryExW(LPCWSTR path, HANDLE file, DWORD flags)
{
    const HMODULE module = LoadLibraryExW(path, file, flags);
    if (module) HostModule(module);
    return module;
}

HMODULE WINAPI HostedLoadLibraryW(LPCWSTR path)
{
    return HostedLoadLibraryExW(path, nullptr, 0);
}

HMODULE WINAPI HostedLoadLibraryA(LPCSTR path)
{
    return HostedLoadLibraryW(ToWide(TextOrEmpty(path)).c_str());
}

FARPROC WINAPI HostedGetProcAddress(HMODULE module, LPCSTR name)
{
    const FARPROC real = GetProcAddress(module, name);
    if (!real || IS_INTRESOURCE(name)) return real;
    const auto& replacements = TheRegistry().replacements;
    const auto found = replacements.find(name);
    if (found == replacements.end() || found->second.empty()) return real;
    return reinterpret_cast<FARPROC>(found->second.back());
}

} // namespace

Redirection::Redirection(const char* name, void* replacement) : name_(name), replacement_(replacement)
{
    TheRegistry().replacements[name].push_back(replacement);
    RewriteAllModules();
}

Redirection::~Redirection()
{
    auto& replacements = TheRegistry().replacements[name_];
    replacements.erase(std::prev(std::find(replacements.rbegin(), replacements.rend(), replacement_).base()));
    RewriteAllModules();
}

void RedirectForGood(const char* name, void* replacement)
{
    auto& replacements = TheRegistry().replacements[name];
    if (!replacements.empty() && replacements.front() == replacement) return;
    replacements.insert(replacements.begin(), replacement);
    RewriteAllModules();
}

void HostModule(HMODULE module)
{
    const KeptLastError keptError;
    // A library that was loaded as a data file has no path, and no imports to speak of.
    const std::wstring path = ModulePath(module);
    if (path.empty() || BelongsToWindows(path)) return;
    TheRegistry().modules[module] = path;
    RewriteImports(module);
}

FARPROC FindHostedExport(HMODULE module, LPCSTR name)
{
    return HostedGetProcAddress(module, name);
}

Library LoadHosted(const std::wstring& path)
{
    return Library(HostedLoadLibraryW(path.c_str()));
}

} // namespace kt::host
