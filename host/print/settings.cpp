/*
 * Gets a printer's settings through DocumentPropertiesW, either from the printer's stored ones or
 * from those a caller wants.
 */
#include "host/print/settings.h"

#include "common/system/spooler.h"
#include "host/system/error.h"
#include "host/system/install.h"

namespace kt::host {
namespace {

DRIVER_DEVMODE AskDriver(std::wstring printerName, DEVMODEW* wanted)
{
    // The name is taken by value because DocumentPropertiesW wants a writable string.
    const PrinterHandle printer = OpenPrinterNamed(printerName);
    const Library hosted = LoadInterfaceLibrary(printer.get());
    DRIVER_DEVMODE settings = BlankDevmode();
    const DWORD mode = DM_OUT_BUFFER | (wanted ? DM_IN_BUFFER : 0);
    // Without the library the driver is not asked at all.
    if (!hosted || DocumentPropertiesW(nullptr, printer.get(), printerName.data(), &settings, wanted, mode) != IDOK)
        throw Error("the driver gives no settings");
    return settings;
}

} // namespace

DRIVER_DEVMODE DefaultSettings(const std::wstring& printerName)
{
    // `info` must outlive the call, which may read settings through its pointer.
    const auto info = GetPrinterInfo<PRINTER_INFO_2W>(OpenPrinterNamed(printerName).get());
    return AskDriver(printerName, info ? AsOwnDevmode(info->pDevMode) : nullptr);
}

DRIVER_DEVMODE ReviseSettings(const std::wstring& printerName, const DRIVER_DEVMODE& wanted)
{
    DRIVER_DEVMODE copy = wanted;
    return AskDriver(printerName, &copy);
}

} // namespace kt::host
