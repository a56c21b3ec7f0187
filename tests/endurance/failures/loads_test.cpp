// No job is lost in silence when a library cannot be loaded.
#include "common/files.h"
#include "tests/endurance/failures/sweep.h"

#include <doctest.h>

namespace kt::test {
namespace {

HMODULE WINAPI FailingLoadLibrary(LPCWSTR path)
{
    // Loading what is loaded already only counts a reference, which cannot fail.
    if (GetModuleHandleW(path) || !IsTurnToFail(FileNameOf(path))) return host::LoadHosted(path).release();
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
}

} // namespace

TEST_CASE("whichever library fails to load, the job is whole or reported")
{
    const host::Redirection load("LoadLibraryW", FailingLoadLibrary);
    for (const JobKind kind : kJobKinds)
        FailEachCallInTurn(kind);
}

} // namespace kt::test
