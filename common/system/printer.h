// What the spooler knows about a printer: its port and its stored settings.
#pragma once

#include "common/settings/devmode.h"

#include <optional>
#include <string>

namespace kt {

/// The port's name, behind the server's name and a backslash for a remote printer. Nothing when the printer cannot be
/// read or names no port.
std::optional<std::wstring> FindPrinterPortName(HANDLE printer);

/// The same, empty when there is none.
std::wstring GetPrinterPortName(HANDLE printer);

/// The printer's default settings in the driver's sizes, not revised.
std::optional<DRIVER_DEVMODE> LoadPrinterDevmode(HANDLE printer);
bool StorePrinterDevmode(HANDLE printer, const DRIVER_DEVMODE& dm);

/// Has the spooler bring the printer's entry in the directory service up to date.
bool PublishPrinterInDirectory(HANDLE printer);

} // namespace kt
