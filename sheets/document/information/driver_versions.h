// What the information page says about the driver and its files.
#pragma once

#include "sheets/framework/sheet_context.h"

#include <optional>
#include <string>

namespace kt::sheets {

/// The model's names and the driver's version.
std::wstring BuildDriverInfoText(const SHEET_CONTEXT& context);

/// The driver's folder, and a line for each file with a tab between its name and its version. Nothing when the
/// spooler does not know the driver.
std::optional<std::wstring> BuildDriverFileList(const SHEET_CONTEXT& context);

} // namespace kt::sheets
