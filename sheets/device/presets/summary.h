// Settings in words: what the page of saved settings lists for the chosen entry.
#pragma once

#include "sheets/framework/sheet_context.h"

#include <string>
#include <vector>

namespace kt::sheets {

/// One line for each setting in which `shown` differs from `other`: its label, a tab, a colon and the value in `shown`.
std::vector<std::wstring> DescribeDifferences(const DRIVER_DEVMODE& shown, const DRIVER_DEVMODE& other,
                                              const SHEET_CONTEXT& context);

} // namespace kt::sheets
