// Import redirection: how calls of the driver's modules reach the host, or a test, in place of Windows.
#pragma once

#include "common/system/handles.h"

#include <string>

namespace kt::host {

/// While it lives, every hosted module that imports or binds `name` calls `replacement`. The newest redirection of a
/// name wins. The replacement must have the calling convention of what it replaces; it can call the real function,
/// since the host's own imports are left alone.
class Redirection : Pinned {
public:
    template <class Function>
    Redirection(const char* name, Function* replacement) : Redirection(name, reinterpret_cast<void*>(replacement))
    {}
    Redirection(const char* name, void* replacement);
    ~Redirection();

private:
    const char* name_;
    void* replacement_;
};

/// A redirection for the rest of the process's life. It yields to every `Redirection`.
void RedirectForGood(const char* name, void* replacement);

template <class Function>
void RedirectForGood(const char* name, Function* replacement)
{
    RedirectForGood(name, reinterpret_cast<void*>(replacement));
}

/// Puts a loaded module under the redirections, and with it every module that it loads, those of Windows excepted.
void HostModule(HMODULE module);

/// What GetProcAddress gives a hosted module: the export, or its replacement. For a replacement of GetProcAddress.
FARPROC FindHostedExport(HMODULE module, LPCSTR name);

/// Loads a library and hosts it.
Library LoadHosted(const std::wstring& path);

} // namespace kt::host
