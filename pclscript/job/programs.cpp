/*
 * Starts a program as the user at the console when a token for that user can be had, and otherwise
 * as the caller. Both ways share one command line and answer the process handle, which the caller
 * owns.
 */
#include "pclscript/job/programs.h"

#include "common/system/library.h"
#include "common/system/os_version.h"

namespace kt::render {
namespace {

DWORD GetConsoleSessionId()
{
    auto* query = FindExport<DWORD WINAPI()>(GetModuleHandleW(L"kernel32.dll"), "WTSGetActiveConsoleSessionId");
    return query ? query() : 0;
}

} // namespace

KernelHandle GetConsoleUserToken()
{
    const DWORD session = IsVistaOrLater() ? GetConsoleSessionId() : 0;
    // Session 0 doubles as the answer for older systems and for a missing export, and leads to no
    // token.
    if (session == 0) return {};
    const Library terminalServices = LoadSystemLibrary(L"wtsapi32.dll");
    auto* query = FindExport<BOOL WINAPI(ULONG, HANDLE*)>(terminalServices, "WTSQueryUserToken");
    HANDLE token = nullptr;
    return KernelHandle(query && query(session, &token) ? token : nullptr);
}

KernelHandle StartProgram(const std::wstring& path, const std::wstring& arguments, STARTUPINFOW startup,
                          DWORD consoleUserFlags)
{
    if (path.empty()) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return {};
    }
    // Kept in a writable string, since CreateProcessW may modify its command line.
    std::wstring commandLine = L'"' + path + L"\" " + arguments;
    const KernelHandle user = GetConsoleUserToken();
    PROCESS_INFORMATION started{};
    const bool asUser = user && CreateProcessAsUserW(user.get(), path.c_str(), commandLine.data(), nullptr, nullptr,
                                                     FALSE, consoleUserFlags, nullptr, nullptr, &startup, &started);
    // Also reached when starting as the user fails, and then without consoleUserFlags.
    if (!asUser && !CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                                   &startup, &started))
        return {};
    CloseHandle(started.hThread);
    return KernelHandle(started.hProcess);
}

} // namespace kt::render
