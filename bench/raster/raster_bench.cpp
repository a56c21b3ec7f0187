// The raster road from an application's calls to the port, host included.
#include "bench/support/goals.h"
#include "bench/support/yardstick.h"
#include "tests/support/printing.h"

#include <psapi.h>

using namespace kt;
using namespace kt::bench;

namespace {

// The sample model renders line art on bands of one bit, and halftones on bands of 24.
constexpr wchar_t kOneBitBands[] = L"render=2", kColorBands[] = L"render=1";

void TextPage(HDC dc)
{
    constexpr std::wstring_view kText =
        L"The quick brown fox jumps over the lazy dog, and five boxing wizards jump quickly. "
        L"Pack my box with five dozen liquor jugs! How vexingly quick daft zebras jump.";
    for (int y = 500; y < 6000; y += 110)
        test::WriteText(dc, {400, y}, 92, kText.substr(y % 47, 105), L"Liberation Serif");
}

/// The page is recorded beforehand: that is the application's time.
void PrintPages(const test::InstalledPrinter& printer, const DEVMODEW& settings, int count)
{
    constexpr SIZE kPage = {4900, 6400};
    static const OwnedMetafile page = host::RecordMetafile(kPage, TextPage);
    host::PrinterDc dc(printer.Name(), &settings);
    dc.BeginDocument(L"Pages of text");
    for (int number = 0; number < count; ++number) {
        dc.BeginPage();
        dc.Play(page.get(), {0, 0, kPage.cx, kPage.cy});
        dc.FinishPage();
    }
    dc.FinishDocument();
}

double PeakMegabytes()
{
    PROCESS_MEMORY_COUNTERS counters = {};
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return counters.PeakWorkingSetSize / 1048576.0;
}

/// Comes first, because a peak is never forgotten.
void MeasureMemory(const test::InstalledPrinter& printer)
{
    const DRIVER_DEVMODE settings = test::Settings(printer, {L"media=Letter", L"mode=raster", kOneBitBands});
    // An emulator translates a library anew each time that it is loaded, and never gives that memory back.
    std::vector<Library> held;
    for (const std::wstring& path : host::FilesIn(printer.File(L""), L"*.DLL"))
        held.push_back(host::LoadHosted(path));
    PrintPages(printer, settings, 2);
    const double few = PeakMegabytes();
    printer.TakeOutput();
    PrintPages(printer, settings, 200);
    Report("Peak memory for 200 pages of text, against that for 2", PeakMegabytes(), few, 1.1, "MB");
    printer.TakeOutput();
}

void MeasureSpeed(const test::InstalledPrinter& printer, const char* goal, const wchar_t* bands, double limit)
{
    constexpr int kPages = 20;
    const DRIVER_DEVMODE settings = test::Settings(printer, {L"media=Letter", L"mode=raster", bands});
    const double time = BestMilliseconds(2, [&] { PrintPages(printer, settings, kPages); });
    Report(goal, time / kPages, ReferenceEncoderMilliseconds(test::TakeJob(printer).pages.front().Decode()), limit);
}

} // namespace

int wmain()
{
    const test::InstalledPrinter printer;
    MeasureMemory(printer);
    MeasureSpeed(printer, "A page of text on 1-bit bands, against pbmtojbg85 alone", kOneBitBands, 1);
    MeasureSpeed(printer, "A page of text on 24-bit bands, against pbmtojbg85 alone", kColorBands, 2);
    return 0;
}
