// ./kt properties [--device]
#pragma once

#include "host/system/arguments.h"

namespace kt::host {

// These two show a sheet and answer whether the user has accepted it. They throw `Error` when it cannot be shown.

/// The printing preferences, whose result becomes the printer's default settings.
bool EditDefaultSettings(std::wstring printerName);
/// The printer's own properties, whose pages store their settings themselves.
bool EditDeviceProperties(std::wstring printerName);

void RunProperties(Arguments& arguments);

} // namespace kt::host
