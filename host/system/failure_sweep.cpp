#include "host/system/failure_sweep.h"

#include "common/base/format.h"
#include "common/base/strings.h"
#include "common/system/files.h"
#include "common/system/library.h"
#include "host/dc/despoolers.h"
#include "host/system/error.h"

#include <cwchar>

namespace kt::host {
namespace {

/// Where the application and its despool programs keep count. The programs run while the application waits.
struct SharedRun {
    LONG failingCall;
    LONG calls;
    FailingCalls failing;
    wchar_t failed[MAX_PATH];
};

/// Names the shared count for the despool programs.
constexpr wchar_t kVariable[] = L"KT_FAILURE_SWEEP";

SharedRun* run = nullptr;

bool IsTurnToFail(const std::wstring& what)
{
    if (!run || ++run->calls != run->failingCall) return false;
    SetField(run->failed, what);
    return true;
}

BOOL FailWith(DWORD error)
{
    SetLastError(error);
    return FALSE;
}

BOOL WINAPI FailingWritePrinter(HANDLE printer, void* bytes, DWORD size, DWORD* written)
{
    return IsTurnToFail(L"WritePrinter") ? FailWith(ERROR_PRINT_CANCELLED)
                                         : WritePrinter(printer, bytes, size, written);
}

BOOL WINAPI FailingWriteFile(HANDLE file, const void* bytes, DWORD size, DWORD* written, OVERLAPPED* overlapped)
{
    return IsTurnToFail(L"WriteFile") ? FailWith(ERROR_DISK_FULL) : WriteFile(file, bytes, size, written, overlapped);
}

HANDLE WINAPI FailingCreateFile(LPCWSTR path, DWORD access, DWORD sharing, SECURITY_ATTRIBUTES* security,
                                DWORD disposition, DWORD flags, HANDLE model)
{
    if (!(access & GENERIC_WRITE) || !IsTurnToFail(path))
        return CreateFileW(path, access, sharing, security, disposition, flags, model);
    SetLastError(ERROR_DISK_FULL);
    return INVALID_HANDLE_VALUE;
}

/// The slots of jobs that are printed to a file. A slot whose clearing fails stays taken, for the file offers no
/// other clean-up; that loses no job, and leaves 9,999 slots.
BOOL WINAPI FailingWriteProfile(LPCWSTR section, LPCWSTR key, LPCWSTR value, LPCWSTR path)
{
    return value && IsTurnToFail(FileNameOf(path) + L" " + key) ? FailWith(ERROR_DISK_FULL)
                                                                : WritePrivateProfileStringW(section, key, value, path);
}

/// The copy of a finished job to the file that the application has named.
BOOL WINAPI FailingCopyFile(LPCWSTR source, LPCWSTR target, BOOL failIfExists)
{
    return IsTurnToFail(L"copy to " + FileNameOf(target)) ? FailWith(ERROR_DISK_FULL)
                                                          : CopyFileW(source, target, failIfExists);
}

HMODULE LoadUnlessTurnToFail(LPCWSTR path, const std::wstring& what)
{
    if (!IsTurnToFail(what)) return LoadHosted(path).release();
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
}

HMODULE WINAPI FailingFirstLoad(LPCWSTR path)
{
    return GetModuleHandleW(path) ? LoadHosted(path).release() : LoadUnlessTurnToFail(path, FileNameOf(path));
}

/// The despool program and the prompt program, which are started as the user at the console when there is one.
BOOL WINAPI FailingCreateProcessAsUser(HANDLE user, LPCWSTR program, LPWSTR commandLine,
                                       SECURITY_ATTRIBUTES* processAccess, SECURITY_ATTRIBUTES* threadAccess,
                                       BOOL inherit, DWORD flags, void* environment, LPCWSTR folder,
                                       STARTUPINFOW* startup, PROCESS_INFORMATION* process)
{
    if (IsTurnToFail(L"start of " + FileNameOf(TextOrEmpty(program)))) return FailWith(ERROR_NOT_ENOUGH_MEMORY);
    return HostedCreateProcessAsUser(user, program, commandLine, processAccess, threadAccess, inherit, flags,
                                     environment, folder, startup, process);
}

BOOL WINAPI FailingCreateProcess(LPCWSTR program, LPWSTR commandLine, SECURITY_ATTRIBUTES* processAccess,
                                 SECURITY_ATTRIBUTES* threadAccess, BOOL inherit, DWORD flags, void* environment,
                                 LPCWSTR folder, STARTUPINFOW* startup, PROCESS_INFORMATION* process)
{
    return FailingCreateProcessAsUser(nullptr, program, commandLine, processAccess, threadAccess, inherit, flags,
                                      environment, folder, startup, process);
}

/// Windows hardly ever fails this, but nothing promises it.
HMODULE WINAPI FailingLoadAgain(LPCWSTR path)
{
    return GetModuleHandleW(path) ? LoadUnlessTurnToFail(path, FileNameOf(path) + L" again")
                                  : LoadHosted(path).release();
}

/// An older or a damaged copy of a companion may lack an export. The model and interface libraries are asked by name
/// for every question, and are swept in their loads.
FARPROC WINAPI FailingCompanionExport(HMODULE module, LPCSTR name)
{
    const std::wstring library = FileNameOf(ModulePath(module));
    const bool isCompanion = library.starts_with(L"KT") && !EqualsIgnoringCase(library, L"KTMODEL.DLL") &&
                             !EqualsIgnoringCase(library, L"KTSHEETS2k.Dll");
    if (IS_INTRESOURCE(name) || !isCompanion || !IsTurnToFail(library + L" " + ToWide(name)))
        return FindHostedExport(module, name);
    SetLastError(ERROR_PROC_NOT_FOUND);
    return nullptr;
}

struct Replacement {
    const char* name;
    void* function;
};

std::vector<Replacement> ReplacementsFor(FailingCalls calls)
{
    const auto of = [](const char* name, auto* function) {
        return Replacement{name, reinterpret_cast<void*>(function)};
    };
    switch (calls) {
    case FailingCalls::PrinterWrites: return {of("WritePrinter", FailingWritePrinter)};
    case FailingCalls::FileWrites:
        return {of("CreateFileW", FailingCreateFile), of("WriteFile", FailingWriteFile),
                of("WritePrivateProfileStringW", FailingWriteProfile), of("CopyFileW", FailingCopyFile)};
    case FailingCalls::FirstLoads:
        return {of("LoadLibraryW", FailingFirstLoad), of("CreateProcessW", FailingCreateProcess),
                of("CreateProcessAsUserW", FailingCreateProcessAsUser)};
    case FailingCalls::LoadsAgain: return {of("LoadLibraryW", FailingLoadAgain)};
    case FailingCalls::CompanionExports: return {of("GetProcAddress", FailingCompanionExport)};
    }
    return {};
}

std::vector<std::unique_ptr<Redirection>> Redirect(FailingCalls calls)
{
    std::vector<std::unique_ptr<Redirection>> redirections;
    for (const Replacement& replacement : ReplacementsFor(calls))
        redirections.push_back(std::make_unique<Redirection>(replacement.name, replacement.function));
    return redirections;
}

} // namespace

FailureSweep::FailureSweep(FailingCalls calls)
{
    const std::wstring name = Format(L"Local\\kt-failure-sweep-%lu", GetCurrentProcessId());
    section_.reset(
        CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, sizeof(SharedRun), name.c_str()));
    view_.reset(section_ ? MapViewOfFile(section_.get(), FILE_MAP_WRITE, 0, 0, 0) : nullptr);
    if (!view_) throw SystemError("cannot share the count of a failure sweep");
    run = static_cast<SharedRun*>(view_.get());
    *run = {.failing = calls};
    SetEnvironmentVariableW(kVariable, name.c_str());
    redirections_ = Redirect(calls);
}

FailureSweep::~FailureSweep()
{
    redirections_.clear();
    SetEnvironmentVariableW(kVariable, nullptr);
    run = nullptr;
}

void FailureSweep::BeginRun(int failingCall)
{
    run->failingCall = failingCall;
    run->calls = 0;
    run->failed[0] = L'\0';
}

std::string FailureSweep::Failed() const
{
    return ToUtf8(run->failed);
}

void JoinFailureSweep()
{
    wchar_t name[MAX_PATH]{};
    const DWORD length = GetEnvironmentVariableW(kVariable, name, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return;
    const KernelHandle section(OpenFileMappingW(FILE_MAP_WRITE, FALSE, name));
    // The view and the redirections stay for the rest of the program.
    run = section ? static_cast<SharedRun*>(MapViewOfFile(section.get(), FILE_MAP_WRITE, 0, 0, 0)) : nullptr;
    if (run) new std::vector(Redirect(run->failing));
}

} // namespace kt::host
