// How pages share a sheet. The player lays them out by these rules, and the recorders reckon with them.
#pragma once

#include "common/jobs/nup_grid.h"
#include "common/settings/devmode.h"

#include <algorithm>
#include <cmath>

namespace kt {

/// Pages that share a side lose a few points of their scale, which leaves a white border between them.
template <class Number>
Number LessBorder(Number percent)
{
    constexpr int kBorderPoints = 4;
    return std::abs(percent - 100) < 0.001 ? percent : percent - kBorderPoints;
}

/// A gutter, an overlap or a margin of the settings, in dots at `resolution`.
inline int LayoutLengthInDots(int length, const PRIVATE_DEVMODE& dm, int resolution)
{
    constexpr int kDefaultLayoutResolution = 600;
    return length * resolution / (dm.pdLayoutResolution != 0 ? dm.pdLayoutResolution : kDefaultLayoutResolution);
}

} // namespace kt
