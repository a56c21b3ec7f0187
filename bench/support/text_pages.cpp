/*
 * Prints jobs of identical text pages and compares the peak memory of the process after a short
 * job with the peak after 200 pages. The page is drawn once into a metafile, which PrintPages then
 * plays for every page of every job.
 */
#include "bench/support/text_pages.h"

#include "bench/support/goals.h"
#include "common/system/files.h"

#include <psapi.h>

namespace kt::bench {
namespace {

void TextPage(HDC dc)
{
    constexpr std::wstring_view kText =
        L"The quick brown fox jumps over the lazy dog, and five boxing wizards jump quickly. "
        L"Pack my box with five dozen liquor jugs! How vexingly quick daft zebras jump.";
    // Gives 50 lines, from y = 500 to 5890. The remainder shifts where each begins, at characters
    // 30, 46 and 15 for the first three, so neighbours differ. It is at most 46, and 46 + 105
    // stays within the 160 characters of the text.
    for (int y = 500; y < 6000; y += 110)
        test::WriteText(dc, {400, y}, 92, kText.substr(y % 47, 105), L"Liberation Serif");
}

double PeakMegabytes()
{
    PROCESS_MEMORY_COUNTERS counters = {};
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return counters.PeakWorkingSetSize / 1048576.0;
}

} // namespace

void PrintPages(const test::InstalledPrinter& printer, const DEVMODEW& settings, int count)
{
    constexpr SIZE kPage = {4900, 6400};
    // Static, so only the first call in a process records the page.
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

void MeasureMemory(const test::InstalledPrinter& printer, const char* goal, const DEVMODEW& settings, int few)
{
    // An emulator translates a library anew each time that it is loaded, and never gives that memory back.
    std::vector<Library> held;
    for (const std::wstring& path : FilesIn(printer.File(L""), L"*.DLL"))
        held.push_back(host::LoadHosted(path));
    PrintPages(printer, settings, few);
    // Must be read before the long job, since the counter only rises. A peak of 50 MB here and 54
    // MB afterwards gives 1.08, within the limit of 1.1.
    const double peakOfFew = PeakMegabytes();
    printer.TakeOutput();
    PrintPages(printer, settings, 200);
    Report(goal, PeakMegabytes(), peakOfFew, 1.1, "MB");
    printer.TakeOutput();
}

} // namespace kt::bench
