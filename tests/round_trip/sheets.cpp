/*
 * Draws pages that carry their number in the shape of a bar, prepares printer settings for such
 * tests, and turns printed sides back into text. NumberedPage and ReadSides are tied together by
 * that shape alone: the number is the ratio of the bar's long edge to its short one, so even
 * scaling or a quarter turn on the sheet does not change what is read.
 */
#include "tests/round_trip/sheets.h"

#include "models/sample.h"

#include <cmath>

namespace kt::test {
namespace {

std::string NumberIn(const host::PageImage& side, const RECT& cell)
{
    const RECT ink = side.InkBounds(cell);
    const double width = ink.right - ink.left, height = ink.bottom - ink.top;
    // The larger ratio counts, so a bar of 300 by 100 reads as 3 whether it lies or stands. The
    // width is tested first because a cell without ink would divide zero by zero.
    return width == 0 ? "-" : std::to_string(std::lround(std::max(width / height, height / width)));
}

} // namespace

InstalledPrinter& SamplePrinter()
{
    static InstalledPrinter printer;
    return printer;
}

DRIVER_DEVMODE QuickSettings(const InstalledPrinter& printer, std::initializer_list<const wchar_t*> options)
{
    DRIVER_DEVMODE settings = host::DefaultSettings(printer.Name());
    settings.pdResolutionKind = models::k300Dpi;
    settings.dmPrintQuality = settings.dmYResolution = 300;
    settings.pdNupOption264 = 0;
    settings.pdPosterOverlap = 0;
    for (const wchar_t* option : {L"media=A5", L"mode=raster", L"render=2"})
        host::ApplyOption(settings, option);
    // The caller's options come after the presets, so that "media=A4", say, can replace the A5
    // above.
    for (const wchar_t* option : options)
        host::ApplyOption(settings, option);
    return host::ReviseSettings(printer.Name(), settings);
}

host::DrawFunction NumberedPage(int number)
{
    return [=](HDC dc) {
        FillBox(dc, {kBarCorner.x, kBarCorner.y, kBarCorner.x + number * kBarHeight, kBarCorner.y + kBarHeight});
    };
}

std::vector<host::DrawFunction> NumberedPages(int count)
{
    std::vector<host::DrawFunction> pages;
    for (int number = 1; number <= count; ++number)
        pages.push_back(NumberedPage(number));
    return pages;
}

Sides ReadSides(const PrintedJob& job, int columns, int rows)
{
    Sides sides;
    for (const host::JobPage& page : job.pages) {
        const host::PageImage side = page.image.empty() ? host::PageImage() : page.Decode();
        // Whole-number division: 1001 pixels in 2 columns give cells of 500, and the last pixel
        // column is not read.
        const int width = side.width / columns, height = side.height / rows;
        std::string numbers;
        for (int cell = 0; cell < columns * rows; ++cell) {
            const int left = cell % columns * width, top = cell / columns * height;
            numbers += NumberIn(side, {left, top, left + width, top + height});
        }
        sides.push_back(numbers);
    }
    return sides;
}

} // namespace kt::test
