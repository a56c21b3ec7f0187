#include "host/print/settings.h"

#include "common/library.h"
#include "common/sheets_api.h"
#include "common/spooler.h"
#include "host/system/error.h"
#include "host/system/install.h"

namespace kt::host {
namespace {

/// Stands in for DocumentProperties where the printer interface library is not installed.
bool ReviseWithoutInterfaceLibrary(HANDLE printer, DEVMODEW* wanted, DRIVER_DEVMODE& settings)
{
    const ModelImage model = LoadModelData(printer);
    const Library sheets = LoadDriverModule(printer, model.get(), DriverModule::Interface);
    auto* revise = FindExport<decltype(uiReviseDevmodeEx)>(sheets, "uiReviseDevmodeEx");
    return revise && revise(printer, model.get(), nullptr, &settings, ReviseType::Defaults) == ERROR_SUCCESS &&
           (!wanted || revise(printer, model.get(), wanted, &settings, ReviseType::Revise) == ERROR_SUCCESS);
}

DRIVER_DEVMODE AskDriver(std::wstring printerName, DEVMODEW* wanted)
{
    const PrinterHandle printer = OpenPrinterNamed(printerName);
    const Library hosted = LoadInterfaceLibrary(printer.get());
    DRIVER_DEVMODE settings = BlankDevmode();
    if (!hosted && ReviseWithoutInterfaceLibrary(printer.get(), wanted, settings)) return settings;
    const DWORD mode = DM_OUT_BUFFER | (wanted ? DM_IN_BUFFER : 0);
    if (!hosted || DocumentPropertiesW(nullptr, printer.get(), printerName.data(), &settings, wanted, mode) != IDOK)
        throw Error("the driver gives no settings");
    return settings;
}

} // namespace

DRIVER_DEVMODE DefaultSettings(const std::wstring& printerName)
{
    const auto info = GetPrinterInfo<PRINTER_INFO_2W>(OpenPrinterNamed(printerName).get());
    return AskDriver(printerName, info ? AsOwnDevmode(info->pDevMode) : nullptr);
}

DRIVER_DEVMODE ReviseSettings(const std::wstring& printerName, const DRIVER_DEVMODE& wanted)
{
    DRIVER_DEVMODE copy = wanted;
    return AskDriver(printerName, &copy);
}

} // namespace kt::host
