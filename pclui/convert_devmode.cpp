// DEVMODEs for the spooler: in another version's sizes, in those of Windows NT 3.51, and the driver's defaults.
#include "common/base/guard.h"
#include "common/system/spooler.h"
#include "pclui/driver_files.h"
#include "pclui/forms.h"

namespace kt::front {
namespace {

// What the driver's DEVMODE looks like to Windows NT 3.51.
constexpr WORD kDriverVersion351 = 0x350;
constexpr WORD kPrivateSize351 = 112;

bool Fail(DWORD error)
{
    SetLastError(error);
    return false;
}

/// Replaces the size of the caller's buffer by the size that is needed, and answers whether that fits.
bool Reserve(const DEVMODEW* out, LONG& size, LONG needed)
{
    return (std::exchange(size, needed) >= needed && out) || Fail(ERROR_INSUFFICIENT_BUFFER);
}

/// `out` says in its header which sizes are wanted.
bool Convert(const DEVMODEW* in, DEVMODEW* out, LONG& size)
{
    if (!in || !out) return Fail(ERROR_INVALID_PARAMETER);
    const LONG needed = out->dmSize + out->dmDriverExtra;
    if (size < needed || CopyDevmodeWithSpecVersion(*in, *out).value_or(0) == 0) return Fail(ERROR_INVALID_PARAMETER);
    size = needed;
    return true;
}

bool ConvertTo351(const DEVMODEW* in, DEVMODEW* out, LONG& size)
{
    if (!Reserve(out, size, kDevmodeSize351 + kPrivateSize351)) return false;
    out->dmSize = kDevmodeSize351;
    out->dmDriverVersion = kDriverVersion351;
    out->dmDriverExtra = kPrivateSize351;
    return Convert(in, out, size);
}

bool GiveDefaults(const wchar_t* printerName, DEVMODEW* out, LONG& size)
{
    if (!Reserve(out, size, sizeof(DRIVER_DEVMODE))) return false;
    const PrinterHandle printer = OpenPrinterNamed(std::wstring(TextOrEmpty(printerName)));
    if (!printer) return false;
    if (!CheckDriverFiles(printer.get(), FileCheck::Light)) return Fail(ERROR_FILE_NOT_FOUND);
    const auto driver = GetDriverInfo<DRIVER_INFO_2W>(printer.get());
    if (!driver) return false;

    const DriverModules modules = BindDriverModules(printer.get());
    auto& defaults = *static_cast<DRIVER_DEVMODE*>(out);
    if (!QueryDefaultDevmode(modules, defaults, driver->pName)) return Fail(ERROR_INVALID_DATA);
    MatchFormToDevmode(modules, defaults);
    return true;
}

} // namespace
} // namespace kt::front

using namespace kt;
using namespace kt::front;

BOOL WINAPI DrvConvertDevMode(LPWSTR printerName, DEVMODEW* in, DEVMODEW* out, LONG* size, DWORD mode)
{
    if (!size) return Fail(ERROR_INVALID_PARAMETER);
    switch (mode) {
    case CDM_CONVERT: return Convert(in, out, *size);
    case CDM_CONVERT351: return ConvertTo351(in, out, *size);
    case CDM_DRIVER_DEFAULT: return Guarded(false, [&] { return GiveDefaults(printerName, out, *size); });
    default: return FALSE;
    }
}
