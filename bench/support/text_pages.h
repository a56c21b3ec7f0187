// Jobs of plain text pages, which the goals of the print path are measured with.
#pragma once

#include "tests/support/printing.h"

namespace kt::bench {

// The sample model renders drafts on bands of one bit, and halftones on bands of 24.
inline constexpr wchar_t kOneBitBands[] = L"render=2", kColorBands[] = L"render=1";

/// Prints Letter pages. The page is recorded beforehand: that is the application's time.
void PrintPages(const test::InstalledPrinter& printer, const DEVMODEW& settings, int count);

/// Reports the peak memory of 200 pages against that of `few`. It must come first, because a peak is never forgotten.
void MeasureMemory(const test::InstalledPrinter& printer, const char* goal, const DEVMODEW& settings, int few);

} // namespace kt::bench
