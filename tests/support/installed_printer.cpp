/*
 * Gives a test its own printer, and removes that printer at the end. Install registers the driver
 * first, then the printer that refers to it, and opens a handle last. The port is a file in a
 * scratch folder, so printed output can be read back as bytes.
 */
#include "tests/support/installed_printer.h"

#include "common/system/files.h"
#include "common/system/spooler.h"
#include "host/system/error.h"
#include "host/system/install.h"
#include "tests/support/paths.h"

namespace kt::test {
namespace {

std::wstring NextNumber()
{
    // Counts within this process, for printer names and model files alike, so the numbers of
    // printers may have gaps.
    static int count = 0;
    return std::to_wstring(++count);
}

} // namespace

InstalledPrinter::InstalledPrinter()
{
    Install(host::FindDataFile(DriverFile(L"")));
}

InstalledPrinter::InstalledPrinter(ByteSpan modelData)
{
    const std::wstring dataFile = NewScratchFolder() + L"MODEL" + NextNumber() + L".DAT";
    ReplaceWholeFile(dataFile, modelData);
    Install(dataFile);
}

InstalledPrinter::~InstalledPrinter()
{
    // Closed by hand, because the member itself would be destroyed after the printer has been
    // removed.
    handle_.reset();
    host::RemovePrinter(name_);
}

void InstalledPrinter::Install(const std::wstring& dataFile)
{
    const std::wstring number = NextNumber();
    const std::wstring driver = L"KT Test Driver " + number;
    name_ = L"KT Test Printer " + number;
    port_ = NewScratchFolder() + L"port.prn";
    host::InstallDriver(driver, DriverFile(L""), dataFile);
    host::InstallPrinter(name_, driver, port_);
    handle_ = OpenPrinterNamed(name_, PRINTER_ALL_ACCESS);
}

std::wstring InstalledPrinter::File(std::wstring_view name)
{
    return host::InstalledDriverFolder() + std::wstring(name);
}

Library InstalledPrinter::Load(std::wstring_view name)
{
    return host::LoadHosted(File(name));
}

void InstalledPrinter::AddDouble(std::wstring_view name)
{
    CreateFolders(host::InstalledDriverFolder());
    // A file already there is kept, even if it differs from the one in the test folder.
    if (!FileExists(File(name)) && !CopyFileW(TestFile(name).c_str(), File(name).c_str(), FALSE))
        throw host::SystemError("cannot install " + host::ToUtf8(name));
}

void InstalledPrinter::ChangePort(std::wstring port) const
{
    const auto info = GetPrinterInfo<PRINTER_INFO_2W>(Handle());
    // Points into the parameter, which lives until SetPrinterInfo has returned.
    if (info) info->pPortName = port.data();
    if (!info || !SetPrinterInfo(Handle(), *info)) throw host::SystemError("cannot change the port");
}

Bytes InstalledPrinter::TakeOutput() const
{
    // No file means no output. Deleting it afterwards keeps these bytes out of the next call.
    Bytes output = ReadWholeFile(port_).value_or(Bytes());
    DeleteFileW(port_.c_str());
    return output;
}

} // namespace kt::test
