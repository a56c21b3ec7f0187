// The length of an inch in the units in which papers, pictures and fonts are measured.
#pragma once

namespace kt {

inline constexpr int kTenthsOfMmPerInch = 254;
inline constexpr int kMicronsPerInch = 25400;
inline constexpr int kPointsPerInch = 72;

} // namespace kt
