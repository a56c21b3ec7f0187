/*
 * Reads a printer's port and default settings from the spooler, and stores settings or a directory
 * update there.
 */
#include "common/system/printer.h"

#include "common/base/strings.h"
#include "common/settings/devmode_copy.h"
#include "common/system/spooler.h"

namespace kt {

std::optional<std::wstring> FindPrinterPortName(HANDLE printer)
{
    const auto info = GetPrinterInfo<PRINTER_INFO_2W>(printer);
    if (!info || !info->pPortName) return std::nullopt;
    std::wstring name(TextOrEmpty(info->pServerName));
    // Server \\srv and port LPT1: become \\srv\LPT1:.
    if (!name.empty()) name += L'\\';
    return name.append(info->pPortName);
}

std::wstring GetPrinterPortName(HANDLE printer)
{
    return FindPrinterPortName(printer).value_or(L"");
}

std::optional<DRIVER_DEVMODE> LoadPrinterDevmode(HANDLE printer)
{
    const auto info = GetPrinterInfo<PRINTER_INFO_2W>(printer);
    if (!info || !info->pDevMode) return std::nullopt;
    return AdaptDevmode(*info->pDevMode);
}

bool StorePrinterDevmode(HANDLE printer, const DRIVER_DEVMODE& dm)
{
    // The current record is read first, so that storing changes the settings and hands the other
    // fields back as they were.
    const auto info = GetPrinterInfo<PRINTER_INFO_2W>(printer);
    if (!info) return false;
    // The record takes a pointer to a writable DEVMODE, and dm is const.
    DRIVER_DEVMODE stored = dm;
    info->pDevMode = &stored;
    return SetPrinterInfo(printer, *info);
}

bool PublishPrinterInDirectory(HANDLE printer)
{
    PRINTER_INFO_7W update{.dwAction = DSPRINT_UPDATE};
    return SetPrinterInfo(printer, update);
}

} // namespace kt
