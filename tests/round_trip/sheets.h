// Numbered pages, and the printed sheets read back as their numbers.
#pragma once

#include "tests/support/printing.h"

namespace kt::test {

using Sides = std::vector<std::string>;

/// The sample printer, installed once.
InstalledPrinter& SamplePrinter();

/// A5 at 300 dpi on one-bit bands and without frames or overlap, which is quick, with these options of ./kt print.
DRIVER_DEVMODE QuickSettings(const InstalledPrinter& printer, std::initializer_list<const wchar_t*> options = {});

inline constexpr int kBarHeight = 100;
inline constexpr POINT kBarCorner = {200, 200};

/// A bar that is `number` times as long as it is high.
host::DrawFunction NumberedPage(int number);
std::vector<host::DrawFunction> NumberedPages(int count);

/// For each side, the numbers in a grid of cells, row by row, with "-" for an empty cell.
Sides ReadSides(const PrintedJob& job, int columns = 1, int rows = 1);

} // namespace kt::test
