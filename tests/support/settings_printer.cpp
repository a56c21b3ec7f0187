/*
 * Calls the interface library's exports with the printer's handle and model image. `Revise` and
 * `Enumerate` hand back the library's code, while `Defaults` and `Merge` turn a failure into an
 * exception.
 */
#include "tests/support/settings_printer.h"

#include "common/system/files.h"
#include "common/system/user_folder.h"

#include <stdexcept>

namespace kt::test {

SettingsPrinter::SettingsPrinter(const models::Model& model) : InstalledPrinter(models::WriteModel(model)) {}

SettingsPrinter::~SettingsPrinter()
{
    // The members and the base are still alive while this body runs, so `Binding()` can be used to
    // find the folder.
    DeleteFileW(JoinPath(ResolveUserDataFolder(Binding()), L"UDPAPER.DAT").c_str());
}

DWORD SettingsPrinter::Revise(DEVMODEW* in, DEVMODEW* out, ReviseType type) const
{
    return Export<decltype(uiReviseDevmodeEx)>("uiReviseDevmodeEx")(Handle(), image_.get(), in, out, type);
}

DWORD SettingsPrinter::Enumerate(PrinterInfoList list, void* buffer, DWORD& bytes, DWORD& count) const
{
    const auto enumerate = Export<decltype(uiEnumMyPrinterInfo)>("uiEnumMyPrinterInfo");
    return enumerate(Handle(), image_.get(), list, buffer, &bytes, &count);
}

DRIVER_DEVMODE SettingsPrinter::Defaults() const
{
    DRIVER_DEVMODE defaults = BlankDevmode();
    Check(Revise(nullptr, &defaults, ReviseType::Defaults));
    return defaults;
}

DRIVER_DEVMODE SettingsPrinter::Merge(DRIVER_DEVMODE in) const
{
    // Starts as the defaults, because the library revises `in` against what `out` already holds.
    DRIVER_DEVMODE out = Defaults();
    Check(Revise(&in, &out, ReviseType::Revise));
    return out;
}

void SettingsPrinter::Check(DWORD result)
{
    if (result != ERROR_SUCCESS) throw std::runtime_error("the interface library answered " + std::to_string(result));
}

} // namespace kt::test
