// Finds leaks of GDI objects. GetGuiResources answers nothing under Wine.
#pragma once

#include "common/system/handles.h"

#include <algorithm>
#include <vector>

namespace kt::test {

/// The highest slot of the handle table that a batch of new objects reaches. It rises by one with each object leaked.
inline WORD GdiHighWaterMark()
{
    std::vector<OwnedBrush> brushes;
    WORD highest = 0;
    for (int count = 0; count < 200; ++count)
        highest = std::max(highest, LOWORD(brushes.emplace_back(CreateSolidBrush(count)).get()));
    return highest;
}

} // namespace kt::test
