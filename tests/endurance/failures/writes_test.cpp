// No job is lost in silence when the spooler or the disk refuses a write.
#include "common/files.h"
#include "common/strings.h"
#include "tests/endurance/failures/sweep.h"

#include <doctest.h>

namespace kt::test {
namespace {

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

} // namespace

TEST_CASE("whichever WritePrinter fails, the job is whole or reported")
{
    const host::Redirection write("WritePrinter", FailingWritePrinter);
    for (const JobKind kind : kJobKinds)
        FailEachCallInTurn(kind);
    for (const JobKind kind : {JobKind::Colour, JobKind::FourUpToFile})
        FailEachCallInTurn(kind);
}

TEST_CASE("whichever write to a job file fails, the job is whole or reported")
{
    const host::Redirection create("CreateFileW", FailingCreateFile), write("WriteFile", FailingWriteFile),
        profile("WritePrivateProfileStringW", FailingWriteProfile), copy("CopyFileW", FailingCopyFile);
    // Recorded jobs write the files: pages, their index and fonts, the slot of a job to a file, the information
    // for the despool program.
    for (const JobKind kind : {JobKind::FourUp, JobKind::FourUpToFile, JobKind::Despooled})
        FailEachCallInTurn(kind);
}

} // namespace kt::test
