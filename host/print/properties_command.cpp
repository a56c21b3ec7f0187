#include "host/print/properties_command.h"

#include "common/library.h"
#include "common/printer.h"
#include "common/spooler.h"
#include "host/print/print_command.h"
#include "host/print/settings.h"
#include "host/system/console.h"
#include "host/system/install.h"
#include "platform/printer_ui.h"

namespace kt::host {

bool EditDefaultSettings(std::wstring printerName)
{
    DRIVER_DEVMODE settings = DefaultSettings(printerName);
    const PrinterHandle printer = OpenPrinterNamed(printerName, PRINTER_ALL_ACCESS);
    const Library hosted = LoadInterfaceLibrary(printer.get());
    const LONG result = DocumentPropertiesW(nullptr, printer.get(), printerName.data(), &settings, &settings,
                                            DM_IN_PROMPT | DM_IN_BUFFER | DM_OUT_BUFFER);
    if (result < 0) throw Error("the driver cannot show its settings");
    if (result == IDOK && !StorePrinterDevmode(printer.get(), settings)) throw SystemError("cannot store the settings");
    return result == IDOK;
}

// Wine has no PrinterProperties, so this does what that does on Windows.
bool EditDeviceProperties(std::wstring printerName)
{
    const PrinterHandle printer = OpenPrinterNamed(printerName, PRINTER_ALL_ACCESS);
    const Library hosted = LoadInterfaceLibrary(printer.get());
    const Library commonSheets = LoadSystemLibrary(L"compstui.dll");
    auto* pages = FindExport<PFNPROPSHEETUI>(hosted, "DrvDevicePropertySheets");
    auto* show = FindExport<decltype(CommonPropertySheetUIW)>(commonSheets, "CommonPropertySheetUIW");

    DEVICEPROPERTYHEADER header{.cbSize = sizeof header, .hPrinter = printer.get(), .pszPrinterName = printerName.data()};
    DWORD result = CPSUI_CANCEL;
    if (!pages || !show || show(nullptr, pages, reinterpret_cast<LPARAM>(&header), &result) < 0)
        throw Error("the driver cannot show the printer's properties");
    return result == CPSUI_OK;
}

void RunProperties(Arguments& arguments)
{
    const bool device = arguments.Accept(L"--device");
    if (!arguments.AtEnd()) throw Error("unexpected argument " + ToUtf8(arguments.Operand()));
    PreparePrinter();
    const bool accepted = device ? EditDeviceProperties(kPrinterName) : EditDefaultSettings(kPrinterName);
    PrintLine(accepted ? "settings stored" : "nothing changed");
}

} // namespace kt::host
