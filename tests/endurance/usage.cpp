#include "tests/endurance/usage.h"

#include "tests/endurance/small_jobs.h"

#include <cstdint>
#include <span>

namespace kt::test {
namespace {

int HeapBytes()
{
    HANDLE heaps[64];
    int bytes = 0;
    for (const HANDLE heap : std::span(heaps, GetProcessHeaps(std::size(heaps), heaps))) {
        for (PROCESS_HEAP_ENTRY block{}; HeapWalk(heap, &block);)
            if (block.wFlags & PROCESS_HEAP_ENTRY_BUSY) bytes += block.cbData;
    }
    return bytes;
}

int MappedViews()
{
    int count = 0;
    MEMORY_BASIC_INFORMATION region;
    for (const char* at = nullptr; VirtualQuery(at, &region, sizeof region); at += region.RegionSize)
        count += region.State != MEM_FREE && region.Type == MEM_MAPPED && region.AllocationBase == at;
    return count;
}

/// Handles are multiples of four, and the lowest free one is given out first.
int Handles()
{
    constexpr uintptr_t kStep = 4, kHighest = 1000 * kStep;
    int count = 0;
    DWORD flags = 0;
    for (uintptr_t handle = kStep; handle <= kHighest; handle += kStep)
        count += GetHandleInformation(reinterpret_cast<HANDLE>(handle), &flags);
    return count;
}

/// GDI takes the index in its table for a handle, as it did in 16 bits.
int GdiObjects()
{
    int count = 0;
    for (uintptr_t index = 1; index <= UINT16_MAX; ++index)
        count += GetObjectType(reinterpret_cast<HGDIOBJ>(index)) != 0;
    return count;
}

} // namespace

Usage CurrentUsage()
{
    return {HeapBytes(), MappedViews(), Handles(), GdiObjects()};
}

std::pair<Usage, Usage> UsageAroundJobs(int count)
{
    const SmallJob raster(JobKind::Raster), vector(JobKind::Vector), fourUp(JobKind::FourUp);
    const auto print = [](std::initializer_list<const SmallJob*> jobs, int count) {
        for (int i = 0; i < count; ++i) {
            jobs.begin()[i % jobs.size()]->Print();
        }
        return CurrentUsage();
    };
    // Wine remembers the last ten searches for an INI file that does not exist, and the player makes one for each job.
    print({&raster, &vector}, 2);
    const Usage before = print({&fourUp}, 10);
    return {before, print({&raster, &vector, &fourUp}, count)};
}

} // namespace kt::test
