// No job is lost in silence when the spooler or the disk refuses a write.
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

} // namespace

TEST_CASE("whichever WritePrinter fails, the job is whole or reported")
{
    const host::Redirection write("WritePrinter", FailingWritePrinter);
    for (const JobKind kind : kJobKinds)
        FailEachCallInTurn(kind);
}

TEST_CASE("whichever write to a job file fails, the job is whole or reported")
{
    const host::Redirection create("CreateFileW", FailingCreateFile), write("WriteFile", FailingWriteFile);
    FailEachCallInTurn(JobKind::FourUp);
}

} // namespace kt::test
