// Recording and play-back, from an application's calls to the port.
#include "bench/support/goals.h"
#include "bench/support/text_pages.h"

using namespace kt;
using namespace kt::bench;

int wmain()
{
    const test::InstalledPrinter printer;
    const auto settings = [&](const wchar_t* bands, const wchar_t* layout) {
        return test::Settings(printer, {L"media=Letter", L"mode=raster", bands, layout});
    };
    // At four pages to a sheet, 8 pages fill two sheets and 200 fill 50.
    MeasureMemory(printer, "Peak memory for 200 pages 4-up, against that for 8", settings(kOneBitBands, L"number-up=4"),
                  8);

    // The page count stays at 20 for both layouts, so 4-up fills 5 sheets where single pages fill
    // 20.
    const auto time = [&](const DRIVER_DEVMODE& job) {
        return BestMilliseconds(2, [&] { PrintPages(printer, job, 20); });
    };
    // Naming std::pair in the first element fixes the type of the list, with the texts as
    // pointers; the second pair of braces is converted to it.
    for (const auto& [goal, bands] : {std::pair{"20 pages 4-up on 1-bit bands, against the same singly", kOneBitBands},
                                      {"20 pages 4-up on 24-bit bands, against the same singly", kColorBands}})
        Report(goal, time(settings(bands, L"number-up=4")), time(settings(bands, L"number-up=1")), 1);
    return 0;
}
