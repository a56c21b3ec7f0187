/*
 * Times work with the performance counter, keeps the smallest figure and prints it beside its
 * yardstick as a row of a fixed-width table. BestInTurns reads no clock itself: it compares what
 * its turns return, so a turn can be a BestMilliseconds call or a figure from elsewhere.
 */
#include "bench/support/goals.h"

#include "platform/win32.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace kt::bench {

double BestMilliseconds(int runs, const std::function<void()>& work)
{
    LARGE_INTEGER frequency, start, end;
    QueryPerformanceFrequency(&frequency);
    double best = HUGE_VAL;
    for (int run = 0; run < runs; ++run) {
        QueryPerformanceCounter(&start);
        work();
        QueryPerformanceCounter(&end);
        // At 10,000,000 ticks a second, 25,000 ticks come to 2.5 ms.
        best = std::min(best, 1000.0 * double(end.QuadPart - start.QuadPart) / double(frequency.QuadPart));
    }
    return best;
}

std::vector<double> BestInTurns(int rounds, const std::vector<std::function<double()>>& turns)
{
    std::vector<double> best(turns.size(), HUGE_VAL);
    for (int round = 0; round < rounds; ++round)
        for (size_t turn = 0; turn < turns.size(); ++turn)
            best[turn] = std::min(best[turn], turns[turn]());
    return best;
}

void Report(const char* goal, double measured, double yardstick, double limit, const char* unit)
{
    const double ratio = measured / yardstick;
    std::printf("%-66s %9.1f %-2s %9.1f %-2s %7.2f %7.2f  %s\n", goal, measured, unit, yardstick, unit, ratio, limit,
                ratio <= limit ? "met" : "MISSED");
    // Shows each row at once, even when output is buffered and the next measurement is long.
    std::fflush(stdout);
}

} // namespace kt::bench
