// The raster road from an application's calls to the port, host included.
#include "bench/support/goals.h"
#include "bench/support/text_pages.h"
#include "bench/support/yardstick.h"

using namespace kt;
using namespace kt::bench;

namespace {

// `limit` applies to one page, not to the job.
void MeasureSpeed(const test::InstalledPrinter& printer, const char* goal, const wchar_t* bands, double limit)
{
    constexpr int kPages = 20;
    const DRIVER_DEVMODE settings = test::Settings(printer, {L"media=Letter", L"mode=raster", bands});
    // The whole job is timed and then divided by its pages, which spreads the cost of opening and
    // closing it: 400 ms would count as 20 ms a page.
    const double time = BestMilliseconds(2, [&] { PrintPages(printer, settings, kPages); });
    // The yardstick encodes the first page decoded from the printer's output, so a job must have
    // been printed before this line.
    Report(goal, time / kPages, ReferenceEncoderMilliseconds(test::TakeJob(printer).pages.front().Decode()), limit);
}

} // namespace

int wmain()
{
    const test::InstalledPrinter printer;
    MeasureMemory(printer, "Peak memory for 200 pages of text, against that for 2",
                  test::Settings(printer, {L"media=Letter", L"mode=raster", kOneBitBands}), 2);
    MeasureSpeed(printer, "A page of text on 1-bit bands, against pbmtojbg85 alone", kOneBitBands, 1);
    MeasureSpeed(printer, "A page of text on 24-bit bands, against pbmtojbg85 alone", kColorBands, 2);
    return 0;
}
