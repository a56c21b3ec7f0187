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
    DWORD result = ERROR_SUCCESS;
    const double merging = bench::BestMilliseconds(30, [&] { result = printer.Revise(&in, &out, ReviseType::Revise); });
    if (result != ERROR_SUCCESS) return 1;
    bench::Report("One DEVMODE merge / its budget", merging, kBudgetMilliseconds, 1);
    return 0;
}
