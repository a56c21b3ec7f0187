// Loading libraries and binding their exports. Nothing is ever loaded by its bare name: the search path belongs to
// the application that prints.
#pragma once

#include "common/system/handles.h"

#include <string>

namespace kt {

/// The library or program that this code is linked into.
HMODULE ThisModule();

/// Empty when the path cannot be had whole.
std::wstring ModulePath(HMODULE module);

Library LoadLibraryIn(std::wstring_view folder, std::wstring_view name);
Library LoadSiblingModule(HMODULE module, std::wstring_view name);
Library LoadSystemLibrary(std::wstring_view name);

/// An export as a pointer to `Function`, such as `decltype(SHGetFolderPathW)`. Null without the module or the export.
template <class Function>
auto* FindExport(HMODULE module, const char* name)
{
    void* address = module ? reinterpret_cast<void*>(GetProcAddress(module, name)) : nullptr;
    return reinterpret_cast<std::remove_pointer_t<Function>*>(address);
}

template <class Function>
auto* FindExport(const Library& library, const char* name)
{
    return FindExport<Function>(library.get(), name);
}

} // namespace kt
