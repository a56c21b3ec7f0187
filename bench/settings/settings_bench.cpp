// Every CreateDC pays for one merge of its DEVMODE.
#include "bench/support/goals.h"
#include "tests/support/settings_printer.h"

int wmain()
{
    using namespace kt;
    constexpr double kBudgetMilliseconds = 5;

    const test::SettingsPrinter printer;
    DRIVER_DEVMODE in = printer.Defaults();
    DRIVER_DEVMODE out = in;
    // Results are OR-ed together: ERROR_SUCCESS is 0, so one failed merge leaves its bits set and
    // the exit code becomes 1, even if later merges succeed.
    DWORD result = ERROR_SUCCESS;
    const auto merge = [&] { result |= printer.Revise(&in, &out, ReviseType::Revise); };
    bench::Report("One DEVMODE merge / its budget", bench::BestMilliseconds(30, merge), kBudgetMilliseconds, 1);
    return result == ERROR_SUCCESS ? 0 : 1;
}
