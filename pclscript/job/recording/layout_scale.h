// How much play-back will shrink or enlarge a recorded page. The recorders have to know while they record: thin
// shapes must not vanish, and turned images must not outgrow the memory.
#pragma once

#include "common/settings/devmode.h"

namespace kt::render {

struct PDEV;

/// The layout of a job is that of its first page.
struct LayoutSnapshot {
    DRIVER_DEVMODE firstPage{};
    bool bookletKeepsSize = false;
};

LayoutSnapshot TakeLayoutSnapshot(const PDEV& pdev);

/// In percent, for the PDEV's current page.
int ComputeLayoutScale(PDEV& pdev, const LayoutSnapshot& layout);

/// The same for a page with these settings. The sizes are printable areas, upright and at 600 dpi.
int ComputeLayoutScale(const LayoutSnapshot& layout, const DRIVER_DEVMODE& settings, SIZEL page, SIZEL sheet);

/// Whether N-up or a booklet will give a page with these settings a quarter turn.
bool IsPageTurned(const LayoutSnapshot& layout, const DRIVER_DEVMODE& settings);

} // namespace kt::render
