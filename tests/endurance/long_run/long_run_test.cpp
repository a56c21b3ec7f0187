// The driver lives in applications and in the spooler, which print for weeks without ending.
#include "common/base/bytes.h"
#include "common/system/handles.h"
#include "tests/endurance/usage.h"

#include <doctest.h>

namespace kt::test {

TEST_CASE("what a process holds is counted")
{
    const Usage before = CurrentUsage();
    const Bytes block(1000);
    const KernelHandle section(CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 1, nullptr));
    const MappedView view(MapViewOfFile(section.get(), FILE_MAP_READ, 0, 0, 0));
    const OwnedBrush brush(CreateSolidBrush(0));
    const Usage after = CurrentUsage();
    CHECK(after.heapBytes >= before.heapBytes + 1000);
    CHECK(after.mappedViews == before.mappedViews + 1);
    CHECK(after.handles == before.handles + 1);
    CHECK(after.gdiObjects == before.gdiObjects + 1);
}

// The same with 200 jobs is among the goals of ./kt bench.
TEST_CASE("job after job leaves memory, handles and GDI objects flat")
{
    const auto [before, after] = UsageAroundJobs(18);
    CHECK(after.heapBytes == before.heapBytes);
    CHECK(after.mappedViews == before.mappedViews);
    CHECK(after.handles == before.handles);
    CHECK(after.gdiObjects == before.gdiObjects);
}

} // namespace kt::test
