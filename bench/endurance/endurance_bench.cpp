// What a process holds after a long run of raster, vector and 4-up jobs.
#include "bench/support/goals.h"
#include "tests/endurance/usage.h"

using namespace kt;
using namespace kt::bench;

int wmain()
{
    const auto [before, after] = test::UsageAroundJobs(200);
    Report("Heap in use after 200 jobs, against before them", after.heapBytes / 1024.0, before.heapBytes / 1024.0, 1,
           "KB");
    Report("Mapped views after 200 jobs, against before them", after.mappedViews, before.mappedViews, 1, "");
    Report("Handles after 200 jobs, against before them", after.handles, before.handles, 1, "");
    Report("GDI objects after 200 jobs, against before them", after.gdiObjects, before.gdiObjects, 1, "");
    return 0;
}
