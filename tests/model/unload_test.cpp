#include "common/system/library.h"
#include "tests/support/paths.h"

#include <doctest.h>

#include <malloc.h>

namespace kt::test {
namespace {

size_t BytesInUse()
{
    size_t total = 0;
    for (_HEAPINFO block{}; _heapwalk(&block) == _HEAPOK;)
        if (block._useflag == _USEDENTRY) total += block._size;
    return total;
}

} // namespace

// The spooler loads and frees the driver's libraries for nearly every call, for as long as the machine runs.
TEST_CASE("a library that is freed leaves nothing on the heap")
{
    // A copy, since the other tests keep the library itself loaded.
    const std::wstring folder = NewScratchFolder();
    REQUIRE(CopyFileW(DriverFile(L"KTMODEL.DLL").c_str(), (folder + L"COPY.DLL").c_str(), FALSE));
    REQUIRE(LoadLibraryIn(folder, L"COPY.DLL"));

    const size_t before = BytesInUse();
    for (int i = 0; i < 10; ++i)
        LoadLibraryIn(folder, L"COPY.DLL");
    const size_t after = BytesInUse();
    CHECK(after == before);
}

} // namespace kt::test
