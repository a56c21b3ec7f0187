#include "host/system/install.h"

#include "common/model/model_data.h"
#include "common/system/files.h"
#include "common/system/library.h"
#include "common/system/printer_ui.h"
#include "common/system/spooler.h"
#include "host/system/error.h"
#include "host/system/redirect.h"
#include "host/system/unix.h"

namespace kt::host {
namespace {

/// User-mode drivers are of this version, which is also the name of their folder.
constexpr DWORD kDriverModel = 3;

/// The folder from which the spooler takes the files of a new driver.
std::wstring StagingFolder()
{
    wchar_t folder[MAX_PATH] = {};
    DWORD needed = 0;
    if (!GetPrinterDriverDirectoryW(nullptr, nullptr, 1, reinterpret_cast<BYTE*>(folder), sizeof folder, &needed))
        throw SystemError("the spooler has no driver folder");
    return std::wstring(folder) + L'\\';
}

bool SameSizeAndTime(const std::wstring& a, const std::wstring& b)
{
    WIN32_FILE_ATTRIBUTE_DATA first, second;
    return GetFileAttributesExW(a.c_str(), GetFileExInfoStandard, &first) &&
           GetFileAttributesExW(b.c_str(), GetFileExInfoStandard, &second) &&
           first.nFileSizeLow == second.nFileSizeLow &&
           CompareFileTime(&first.ftLastWriteTime, &second.ftLastWriteTime) == 0;
}

/// A file that is up to date is left alone, for it may be loaded.
void InstallFile(const std::wstring& source)
{
    const std::wstring target = InstalledDriverFolder() + FileNameOf(source);
    if (!SameSizeAndTime(source, target) && !CopyFileW(source.c_str(), target.c_str(), FALSE))
        throw SystemError("cannot install " + ToUtf8(FileNameOf(source)));
}

} // namespace

std::wstring InstalledDriverFolder()
{
    return StagingFolder() + std::to_wstring(kDriverModel) + L'\\';
}

std::wstring FindDataFile(const std::wstring& folder)
{
    for (const std::wstring& path : FilesIn(folder)) {
        uint32_t magic = 0;
        DWORD read = 0;
        ReadFile(OpenForReading(path).get(), &magic, sizeof magic, &read, nullptr);
        if (magic == kModelDataMagic) return path;
    }
    return {};
}

void InstallDriver(const std::wstring& name, const std::wstring& folder, const std::wstring& dataFile)
{
    const std::wstring installed = InstalledDriverFolder();
    CreateFolders(installed);
    for (const std::wstring& path : FilesIn(folder))
        InstallFile(path);
    if (FileExists(dataFile)) InstallFile(dataFile);

    std::wstring driverName = name;
    std::wstring graphics = installed + kGraphicsLibrary;
    std::wstring data = installed + FileNameOf(dataFile);
    std::wstring configuration = installed + kInterfaceLibrary;
    wchar_t dataType[] = L"RAW";
    DRIVER_INFO_3W driver = {.cVersion = kDriverModel,
                             .pName = driverName.data(),
                             .pDriverPath = graphics.data(),
                             .pDataFile = data.data(),
                             .pConfigFile = configuration.data(),
                             .pDefaultDataType = dataType};
    if (!AddPrinterDriverExW(nullptr, kInfoLevel<DRIVER_INFO_3W>, reinterpret_cast<BYTE*>(&driver),
                             APD_COPY_NEW_FILES | APD_COPY_FROM_DIRECTORY))
        throw SystemError("cannot install the driver");
}

void InstallPrinter(const std::wstring& name, const std::wstring& driver, const std::wstring& port)
{
    std::wstring printerName = name, driverName = driver, portName = port;
    wchar_t processor[] = L"WinPrint";
    wchar_t dataType[] = L"RAW";
    PRINTER_INFO_2W printer = {.pPrinterName = printerName.data(),
                               .pPortName = portName.data(),
                               .pDriverName = driverName.data(),
                               .pPrintProcessor = processor,
                               .pDatatype = dataType,
                               .Attributes = PRINTER_ATTRIBUTE_LOCAL};
    // The spooler asks the interface library for the default settings.
    const Library configuration = LoadHosted(InstalledDriverFolder() + kInterfaceLibrary);
    if (!PrinterHandle(AddPrinterW(nullptr, kInfoLevel<PRINTER_INFO_2W>, reinterpret_cast<BYTE*>(&printer))))
        throw SystemError("cannot add the printer");
    if (!RaisePrinterEvent(name, PRINTER_EVENT_INITIALIZE)) {
        RemovePrinter(name);
        throw Error("the driver refused the new printer");
    }
}

void RemovePrinter(const std::wstring& name)
{
    RaisePrinterEvent(name, PRINTER_EVENT_DELETE);
    if (const PrinterHandle printer = OpenPrinterNamed(name, PRINTER_ALL_ACCESS)) DeletePrinter(printer.get());
}

Library LoadInterfaceLibrary(HANDLE printer)
{
    const auto driver = GetDriverInfo<DRIVER_INFO_2W>(printer);
    return driver ? LoadHosted(driver->pConfigFile) : Library();
}

bool RaisePrinterEvent(std::wstring printerName, int event)
{
    const Library library = LoadInterfaceLibrary(OpenPrinterNamed(printerName).get());
    auto* handler = FindExport<BOOL WINAPI(LPWSTR, int, DWORD, LPARAM)>(library, "DrvPrinterEvent");
    return !handler || handler(printerName.data(), event, PRINTER_EVENT_FLAG_NO_UI, 0);
}

} // namespace kt::host
