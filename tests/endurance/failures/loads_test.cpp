// No job is lost in silence when a library cannot be loaded, or lacks an export.
#include "common/files.h"
#include "common/library.h"
#include "common/strings.h"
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

/// The exports of the companion libraries, which an older or a damaged copy may lack. The model and interface
/// libraries are asked by name for every question, and have their own sweep in their loads.
FARPROC WINAPI FailingCompanionExport(HMODULE module, LPCSTR name)
{
    const std::wstring library = FileNameOf(ModulePath(module));
    const bool isCompanion = library.starts_with(L"KT") && !EqualsIgnoringCase(library, L"KTMODEL.DLL") &&
                             !EqualsIgnoringCase(library, L"KTSHEETS2k.Dll");
    if (IS_INTRESOURCE(name) || !isCompanion || !IsTurnToFail(library + L" " + ToWide(name)))
        return host::FindHostedExport(module, name);
    SetLastError(ERROR_PROC_NOT_FOUND);
    return nullptr;
}

} // namespace

TEST_CASE("whichever library fails to load, the job is whole or reported")
{
    const host::Redirection load("LoadLibraryW", FailingFirstLoad);
    for (const JobKind kind : kJobKinds)
        FailEachCallInTurn(kind);
    for (const JobKind kind : kOtherJobKinds)
        FailEachCallInTurn(kind);
}

TEST_CASE("whichever export of a companion library is missing, the job is whole or reported")
{
    const host::Redirection bind("GetProcAddress", FailingCompanionExport);
    for (const JobKind kind : {JobKind::Raster, JobKind::Colour, JobKind::FourUpToFile})
        FailEachCallInTurn(kind);
}

TEST_CASE("whichever library fails to load again, the job is whole or reported")
{
    // Each job loads the model library again for nearly every question that it puts, some 170 times.
    const host::Redirection load("LoadLibraryW", FailingLoadAgain);
    for (const JobKind kind : kJobKinds)
        FailEachCallInTurn(kind, 7);
    for (const JobKind kind : kOtherJobKinds)
        FailEachCallInTurn(kind, 7);
}

} // namespace kt::test
