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
    const auto measure = [&](const char* goal) {
        const auto merge = [&] { result |= printer.Revise(&in, &out, ReviseType::Revise); };
        bench::Report(goal, bench::BestMilliseconds(30, merge), kBudgetMilliseconds, 1);
    };

    // The shell knows where the user's papers are. An application with windows has it loaded already.
    measure("One DEVMODE merge that must load the shell / its budget");
    const Library shell = LoadSystemLibrary(L"shell32.dll");
    measure("One DEVMODE merge / its budget");
    return result == ERROR_SUCCESS ? 0 : 1;
}
