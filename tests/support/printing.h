// Prints GDI drawings through the real driver, and gives back what reached the port.
#pragma once

#include "host/dc/printer_dc.h"
#include "host/print/settings.h"
#include "host/show/job.h"
#include "tests/support/installed_printer.h"

#include <iosfwd>

namespace kt::test {

/// A job with its commands parsed. `pages[n].Decode()` gives the dots of a raster page.
struct PrintedJob : host::Job {
    Bytes bytes;
};

/// The printer's defaults, changed by options of ./kt print such as L"media=A5" and revised by the driver.
DRIVER_DEVMODE Settings(const InstalledPrinter& printer, std::initializer_list<const wchar_t*> options = {});

/// Prints one page for each function, which draws in pixels of the printable area. Throws `host::Error` when a step
/// fails. For anything less regular, work a `host::PrinterDc` and call `TakeJob`.
PrintedJob Print(const InstalledPrinter& printer, const DEVMODEW& settings,
                 const std::vector<host::DrawFunction>& pages, const std::wstring& title = L"Test document");

/// `Print` without `TakeJob`, and to a file if one is named.
void Submit(const std::wstring& printer, const DEVMODEW& settings, const std::vector<host::DrawFunction>& pages,
            const std::wstring& title = L"Test document", const std::wstring& outputFile = {});

/// Waits for any despool program, and parses what has reached the port. No output is a job without items.
PrintedJob TakeJob(const InstalledPrinter& printer);

/// Fills a rectangle with a solid colour.
void FillBox(HDC dc, const RECT& box, COLORREF color = RGB(0, 0, 0));

/// Writes with the baseline's left end at `position` and an em of `height` pixels.
void WriteText(HDC dc, POINT position, int height, std::wstring_view text, const wchar_t* face = L"Arial");

} // namespace kt::test

/// So that a failed check shows the rectangles that it compared.
bool operator==(const RECT& a, const RECT& b);
std::ostream& operator<<(std::ostream& stream, const RECT& rect);
