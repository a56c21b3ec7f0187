// How long the user waits for the document sheet, and for it to answer an edit.
#include "bench/support/goals.h"
#include "common/resources/framework.h"
#include "common/resources/paper_layout.h"
#include "tests/support/open_sheet.h"

#define DOCTEST_CONFIG_IMPLEMENT
#include <doctest.h>

#include <algorithm>

int wmain()
{
    using namespace kt;
    constexpr double kOpenBudgetMilliseconds = 200;
    constexpr double kEditBudgetMilliseconds = 16;

    // The fixture reports its failures as a test would.
    doctest::Context failures;
    failures.setAsDefaultForAssertsOutOfTestCases();

    const test::InstalledPrinter printer;
    // Each sheet loads the driver's libraries anew and is painted before its constructor returns.
    std::optional<test::OpenSheet> sheet;
    double opening = HUGE_VAL;
    for (int run = 0; run < 5; ++run) {
        sheet.reset();
        opening = std::min(opening, bench::BestMilliseconds(1, [&] { sheet.emplace(printer); }));
    }
    bench::Report("The document sheet on screen / its budget", opening, kOpenBudgetMilliseconds, 1);

    const test::DialogDriver page = sheet->Page(IDD_PAPER_LAYOUT);
    int paper = 0;
    const auto edit = [&] {
        page.ChooseAt(IDC_PAPER_SIZE, paper ^= 1);
        test::PumpMessages();
    };
    bench::Report("Another paper size resolved and redrawn / its budget", bench::BestMilliseconds(30, edit),
                  kEditBudgetMilliseconds, 1);
    return 0;
}
