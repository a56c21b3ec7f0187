// Speed and memory goals. Each is a ratio to a yardstick, measured in the same run wherever there is one to measure.
#pragma once

#include <functional>
#include <vector>

namespace kt::bench {

/// The best of `runs` runs, which is the one that the rest of the machine disturbed least.
double BestMilliseconds(int runs, const std::function<void()>& work);

/// The best time of each of `turns`, which take their turns `rounds` times over: a machine whose speed changes from
/// moment to moment then slows a goal and its yardstick alike. Each turn answers the milliseconds that it took.
std::vector<double> BestInTurns(int rounds, const std::vector<std::function<double()>>& turns);

/// Prints one line of the table. The goal is met when measured / yardstick is at most `limit`.
void Report(const char* goal, double measured, double yardstick, double limit, const char* unit = "ms");

} // namespace kt::bench
