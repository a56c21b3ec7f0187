#include "host/dc/despoolers.h"

#include "common/base/strings.h"
#include "common/interfaces/despool_request.h"
#include "common/system/files.h"
#include "common/system/library.h"
#include "host/system/redirect.h"

#include <cstring>
#include <vector>

namespace kt::host {
namespace {

std::vector<KernelHandle> despoolers;

bool IsDespooler(const wchar_t* program, const wchar_t* commandLine)
{
    return TextOrEmpty(program ? program : commandLine).find(kPlayerProgram) != std::wstring_view::npos;
}

/// Shows `bytes` to another process, and answers where. WriteProcessMemory would need a debugger's rights on Linux.
void* ShareWith(HANDLE process, ByteSpan bytes)
{
    const KernelHandle section(
        CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, bytes.size(), nullptr));
    const MappedView own(MapViewOfFile(section.get(), FILE_MAP_WRITE, 0, 0, 0));
    auto* map = FindExport<void * WINAPI(HANDLE, HANDLE, void*, ULONG64, SIZE_T, ULONG, ULONG, void*, ULONG)>(
        GetModuleHandleW(L"kernelbase.dll"), "MapViewOfFile3");
    if (!own || !map) return nullptr;
    std::memcpy(own.get(), bytes.data(), bytes.size());
    return map(section.get(), process, nullptr, 0, 0, 0, PAGE_READONLY, nullptr, 0);
}

/// The thread loads the library before it reaches the program's own code. Every program that links the host lies in
/// a folder beside the host's.
bool QueueHostLibrary(const PROCESS_INFORMATION& process)
{
    wchar_t path[MAX_PATH];
    SetField(path, FolderOf(ModulePath(ThisModule())) + L"..\\host\\KTHOSTED.DLL");
    void* remote = FileExists(path) ? ShareWith(process.hProcess, BytesOf(path)) : nullptr;
    auto* load = FindExport<PAPCFUNC>(GetModuleHandleW(L"kernel32.dll"), "LoadLibraryW");
    return remote && QueueUserAPC(load, process.hThread, reinterpret_cast<ULONG_PTR>(remote));
}

/// Takes over a despool program that was started suspended.
bool Adopt(const PROCESS_INFORMATION& process)
{
    HANDLE own = nullptr;
    if (QueueHostLibrary(process) && DuplicateHandle(GetCurrentProcess(), process.hProcess, GetCurrentProcess(), &own,
                                                     0, FALSE, DUPLICATE_SAME_ACCESS)) {
        despoolers.emplace_back(own);
        ResumeThread(process.hThread);
        return true;
    }
    const KernelHandle failed(process.hProcess), thread(process.hThread);
    TerminateProcess(failed.get(), EXIT_FAILURE);
    return false;
}

} // namespace

BOOL WINAPI HostedCreateProcessAsUser(HANDLE user, LPCWSTR program, LPWSTR commandLine,
                                      SECURITY_ATTRIBUTES* processAccess, SECURITY_ATTRIBUTES* threadAccess,
                                      BOOL inherit, DWORD flags, void* environment, LPCWSTR folder,
                                      STARTUPINFOW* startup, PROCESS_INFORMATION* process)
{
    const bool isDespooler = IsDespooler(program, commandLine);
    return CreateProcessAsUserW(user, program, commandLine, processAccess, threadAccess, inherit,
                                flags | (isDespooler ? CREATE_SUSPENDED : 0), environment, folder, startup, process) &&
           (!isDespooler || Adopt(*process));
}

/// To Wine, no user is the caller's own.
BOOL WINAPI HostedCreateProcess(LPCWSTR program, LPWSTR commandLine, SECURITY_ATTRIBUTES* processAccess,
                                SECURITY_ATTRIBUTES* threadAccess, BOOL inherit, DWORD flags, void* environment,
                                LPCWSTR folder, STARTUPINFOW* startup, PROCESS_INFORMATION* process)
{
    return HostedCreateProcessAsUser(nullptr, program, commandLine, processAccess, threadAccess, inherit, flags,
                                     environment, folder, startup, process);
}

void HostDespoolers()
{
    RedirectForGood("CreateProcessW", HostedCreateProcess);
    RedirectForGood("CreateProcessAsUserW", HostedCreateProcessAsUser);
}

bool WaitForDespoolers()
{
    bool allSucceeded = true;
    for (const KernelHandle& process : std::exchange(despoolers, {})) {
        DWORD status = EXIT_FAILURE;
        WaitForSingleObject(process.get(), INFINITE);
        GetExitCodeProcess(process.get(), &status);
        allSucceeded = allSucceeded && status == EXIT_SUCCESS;
    }
    return allSucceeded;
}

} // namespace kt::host
