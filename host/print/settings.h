// The settings of a document: the printer's own, changed by the options of ./kt print and revised by the driver.
#pragma once

#include "common/settings/devmode.h"

#include <string>

namespace kt::host {

/// What the printer prints with when nothing else is asked for. Throws `Error`.
DRIVER_DEVMODE DefaultSettings(const std::wstring& printerName);

/// What the driver makes of `wanted`, as DocumentProperties gives it. Throws `Error`.
DRIVER_DEVMODE ReviseSettings(const std::wstring& printerName, const DRIVER_DEVMODE& wanted);

/// Sets the fields that NAME or NAME=VALUE stands for. Throws `Error` for an option or a value that is not known.
void ApplyOption(DRIVER_DEVMODE& settings, std::wstring_view option);

} // namespace kt::host
