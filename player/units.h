// The units in which papers, offsets and fonts are given.
#pragma once

namespace kt::player {

constexpr int kTenthsOfMmPerInch = 254;
constexpr int kPointsPerInch = 72;

} // namespace kt::player
