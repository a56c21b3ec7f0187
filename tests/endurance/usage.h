// What this process holds. Wine answers none of the calls that would tell, so everything is counted one by one.
#pragma once

#include <utility>

namespace kt::test {

struct Usage {
    int heapBytes = 0;   ///< In all heaps.
    int mappedViews = 0; ///< Of files and sections, libraries excepted.
    int handles = 0;
    int gdiObjects = 0;
};

Usage CurrentUsage();

/// Prints until all caches are full, and answers the usage before and after `count` more jobs of all kinds in turn.
std::pair<Usage, Usage> UsageAroundJobs(int count);

} // namespace kt::test
