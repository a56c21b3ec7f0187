// Installs the driver and a printer through the spooler, as a setup program would.
#pragma once

#include "common/interfaces/driver_modules.h"
#include "common/system/handles.h"

#include <string>

namespace kt::host {

/// Where the spooler keeps the installed files, with a closing backslash.
std::wstring InstalledDriverFolder();

/// The driver data file among the files of `folder`; empty when there is none.
std::wstring FindDataFile(const std::wstring& folder);

/// Brings the installed files up to date with those of `folder`, and registers them with `dataFile`, which can lie
/// anywhere, as the driver `name`. Throws `Error`.
void InstallDriver(const std::wstring& name, const std::wstring& folder, const std::wstring& dataFile);

/// Adds a printer whose port is the file `port`, and tells the driver about it. Throws `Error`.
void InstallPrinter(const std::wstring& name, const std::wstring& driver, const std::wstring& port);

/// Tells the driver, and deletes the printer.
void RemovePrinter(const std::wstring& name);

/// The printer's interface library, hosted. While it is held, the spooler's own calls of it are redirected too.
Library LoadInterfaceLibrary(HANDLE printer);

/// Calls the driver's DrvPrinterEvent, which Wine's spooler never does. True when the driver has no objection.
bool RaisePrinterEvent(std::wstring printerName, int event);

} // namespace kt::host
