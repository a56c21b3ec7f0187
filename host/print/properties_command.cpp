/*
 * Shows the property sheets of the installed driver by calling its interface library directly.
 * `RunProperties` prepares the printer and picks one of two editors; each fills the header that
 * its entry point expects and hands it to `ShowSheet`. Only the editor of the default settings
 * stores a result itself, and only after the user has accepted the sheet.
 */
#include "host/print/properties_command.h"

#include "common/system/library.h"
#include "common/system/printer.h"
#include "common/system/spooler.h"
#include "host/print/print_command.h"
#include "host/print/settings.h"
#include "host/system/common_sheet.h"
#include "host/system/console.h"
#include "host/system/install.h"

namespace kt::host {
namespace {

bool ShowSheet(HANDLE printer, const char* entry, void* header)
{
    // Must stay loaded until the sheet is closed, since the entry point lies in it.
    const Library library = LoadInterfaceLibrary(printer);
    return ShowCommonSheet(FindExport<SheetEntry>(library, entry), header);
}

} // namespace

bool EditDefaultSettings(std::wstring printerName)
{
    // Serves as input and output alike, so after acceptance it holds what the user chose.
    DRIVER_DEVMODE settings = DefaultSettings(printerName);
    // Changing a printer's defaults takes more than the right to print.
    const PrinterHandle printer = OpenPrinterNamed(printerName, PRINTER_ALL_ACCESS);
    // The header wants a writable name, which is why the function takes its own copy of the
    // string.
    DOCUMENTPROPERTYHEADER header{.cbSize = sizeof header,
                                  .hPrinter = printer.get(),
                                  .pszPrinterName = printerName.data(),
                                  .pdmIn = &settings,
                                  .pdmOut = &settings,
                                  .cbOut = sizeof settings,
                                  .fMode = DM_IN_PROMPT | DM_IN_BUFFER | DM_OUT_BUFFER};
    if (!ShowSheet(printer.get(), "DrvDocumentPropertySheets", &header)) return false;
    if (!StorePrinterDevmode(printer.get(), settings)) throw SystemError("cannot store the settings");
    return true;
}

bool EditDeviceProperties(std::wstring printerName)
{
    const PrinterHandle printer = OpenPrinterNamed(printerName, PRINTER_ALL_ACCESS);
    DEVICEPROPERTYHEADER header{
        .cbSize = sizeof header, .hPrinter = printer.get(), .pszPrinterName = printerName.data()};
    return ShowSheet(printer.get(), "DrvDevicePropertySheets", &header);
}

void RunProperties(Arguments& arguments)
{
    const bool device = arguments.Accept(L"--device");
    // Checked before the printer is prepared, so a mistyped command installs nothing.
    if (!arguments.AtEnd()) throw Error("unexpected argument " + ToUtf8(arguments.Operand()));
    PreparePrinter();
    const bool accepted = device ? EditDeviceProperties(kPrinterName) : EditDefaultSettings(kPrinterName);
    PrintLine(accepted ? "settings stored" : "nothing changed");
}

} // namespace kt::host
