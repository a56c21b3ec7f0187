// No job is lost in silence when a library cannot be loaded.
#include "common/files.h"
#include "tests/endurance/failures/sweep.h"

#include <doctest.h>

namespace kt::test {
namespace {

HMODULE LoadUnlessTurnToFail(LPCWSTR path, const std::wstring& what)
{
    if (!IsTurnToFail(what)) return host::LoadHosted(path).release();
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
}

HMODULE WINAPI FailingFirstLoad(LPCWSTR path)
{
    return GetModuleHandleW(path) ? host::LoadHosted(path).release() : LoadUnlessTurnToFail(path, FileNameOf(path));
}

/// Loading what is loaded already only counts a reference. Windows hardly ever fails that, but nothing promises it.
HMODULE WINAPI FailingLoadAgain(LPCWSTR path)
{
    return GetModuleHandleW(path) ? LoadUnlessTurnToFail(path, FileNameOf(path) + L" again")
                                  : host::LoadHosted(path).release();
}

} // namespace

TEST_CASE("whichever library fails to load, the job is whole or reported")
{
    const host::Redirection load("LoadLibraryW", FailingFirstLoad);
    for (const JobKind kind : kJobKinds)
        FailEachCallInTurn(kind);
}

TEST_CASE("whichever library fails to load again, the job is whole or reported")
{
    // Each job loads the model library again for nearly every question that it puts, some 170 times.
    const host::Redirection load("LoadLibraryW", FailingLoadAgain);
    for (const JobKind kind : kJobKinds)
        FailEachCallInTurn(kind, 7);
}

} // namespace kt::test
