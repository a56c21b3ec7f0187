/*
 * Drives a print job from its settings to its parsed output. `Settings` applies options to the
 * printer's defaults, `Submit` draws the pages on a printer DC, and `TakeJob` collects and parses
 * what came out; `Print` runs the last two in that order.
 */
#include "tests/support/printing.h"

#include "common/base/strings.h"
#include "host/dc/despoolers.h"

#include <ostream>

namespace kt::test {

DRIVER_DEVMODE Settings(const InstalledPrinter& printer, std::initializer_list<const wchar_t*> options)
{
    DRIVER_DEVMODE settings = host::DefaultSettings(printer.Name());
    for (const wchar_t* option : options)
        host::ApplyOption(settings, option);
    return host::ReviseSettings(printer.Name(), settings);
}

PrintedJob Print(const InstalledPrinter& printer, const DEVMODEW& settings,
                 const std::vector<host::DrawFunction>& pages, const std::wstring& title)
{
    Submit(printer.Name(), settings, pages, title);
    return TakeJob(printer);
}

void Submit(const std::wstring& printer, const DEVMODEW& settings, const std::vector<host::DrawFunction>& pages,
            const std::wstring& title, const std::wstring& outputFile)
{
    host::PrinterDc dc(printer, &settings);
    dc.BeginDocument(title, outputFile);
    for (const host::DrawFunction& page : pages) {
        dc.BeginPage();
        dc.Draw(page);
        dc.FinishPage();
    }
    dc.FinishDocument();
}

PrintedJob TakeJob(const InstalledPrinter& printer)
{
    // Comes before the output is taken, since a despool program may still be writing to the port.
    host::WaitForDespoolers();
    Bytes bytes = printer.TakeOutput();
    // A braced list is evaluated from left to right, so the bytes are parsed before they are moved
    // away.
    return {bytes.empty() ? host::Job() : host::ParseJob(bytes), std::move(bytes)};
}

void FillBox(HDC dc, const RECT& box, COLORREF color)
{
    FillRect(dc, &box, OwnedBrush(CreateSolidBrush(color)).get());
}

void WriteText(HDC dc, POINT position, int height, std::wstring_view text, const wchar_t* face)
{
    // A negative height asks GDI for the em's height, not the cell's. Without antialiasing no
    // blended shades appear at the edges.
    LOGFONTW description = {.lfHeight = -height, .lfQuality = NONANTIALIASED_QUALITY};
    SetField(description.lfFaceName, face);
    const OwnedFont font(CreateFontIndirectW(&description));
    const SelectedObject selected(dc, font.get());
    SetBkMode(dc, TRANSPARENT);
    SetTextAlign(dc, TA_BASELINE);
    TextOutW(dc, position.x, position.y, text.data(), text.size());
}

} // namespace kt::test

// Global like RECT itself, so that argument-dependent lookup finds it from inside doctest.
bool operator==(const RECT& a, const RECT& b)
{
    return EqualRect(&a, &b);
}

std::ostream& operator<<(std::ostream& stream, const RECT& rect)
{
    return stream << '{' << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << '}';
}
