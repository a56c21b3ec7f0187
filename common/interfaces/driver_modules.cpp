#include "common/interfaces/driver_modules.h"

#include "common/settings/devmode_copy.h"
#include "common/system/library.h"

namespace kt {
namespace {

constexpr short kFallbackResolution = 600;

/// What the interface library answers when it cannot load the model library, or it lacks the export.
bool IsModelUnreachable(DWORD error)
{
    return error == ERROR_DLL_NOT_FOUND || error == ERROR_PROC_NOT_FOUND;
}

bool Revise(const DriverModules& modules, DEVMODEW* in, DRIVER_DEVMODE& out, ReviseType type)
{
    if (!modules.modelData) return false;
    if (!modules.interfaceModule) {
        if (out.dmPrintQuality <= 0) out.dmPrintQuality = kFallbackResolution;
        out.dmScale = 100;
        return false;
    }
    auto* revise = FindExport<decltype(uiReviseDevmodeEx)>(modules.interfaceModule, "uiReviseDevmodeEx");
    if (!revise) return false;
    const DWORD error = revise(modules.printer, modules.modelData.get(), in, &out, type);
    if (IsModelUnreachable(error)) modules.modelLost = true;
    return error == ERROR_SUCCESS;
}

} // namespace

DWORD DriverModules::operator()(ModelInfo info, int16_t item, DWORD mode, void* buffer, DWORD* size, DWORD* count) const
{
    auto* query = FindExport<decltype(uiGetMyPrinterInfo)>(interfaceModule, "uiGetMyPrinterInfo");
    if (!query) return ERROR_PROC_NOT_FOUND;
    const DWORD error = query(printer, modelData.get(), info, item, mode, buffer, size, count);
    if (IsModelUnreachable(error)) modelLost = true;
    return error;
}

DWORD DriverModules::Enumerate(PrinterInfoList list, void* buffer, DWORD* size, DWORD* count) const
{
    auto* enumerate = FindExport<decltype(uiEnumMyPrinterInfo)>(interfaceModule, "uiEnumMyPrinterInfo");
    if (!enumerate || !modelModule) return ERROR_PROC_NOT_FOUND;
    return enumerate(printer, modelData.get(), list, buffer, size, count);
}

DriverModules BindDriverModules(HANDLE printer)
{
    DriverModules modules{printer};
    if (!printer) return modules;
    modules.modelData = LoadModelData(printer);
    modules.interfaceModule = LoadDriverModule(printer, modules.modelData.get(), DriverModule::Interface);
    modules.modelModule = LoadDriverModule(printer, modules.modelData.get(), DriverModule::Model);
    return modules;
}

bool QueryDefaultDevmode(const DriverModules& modules, DRIVER_DEVMODE& out, const wchar_t* deviceName)
{
    out = BlankDevmode();
    SetField(out.dmDeviceName, TextOrEmpty(deviceName));
    return Revise(modules, nullptr, out, ReviseType::Defaults);
}

bool ReviseDevmodeWithModel(const DriverModules& modules, DRIVER_DEVMODE& settings, const DEVMODEW* source)
{
    if (!source) return true;
    DRIVER_DEVMODE wanted = settings;
    return CopyDevmodeWithSpecVersion(*source, wanted) > 0u && Revise(modules, &wanted, settings, ReviseType::Revise);
}

WORD DevmodeSpecVersionOf(const DEVMODEW& devmode)
{
    switch (devmode.dmSize) {
    case kDevmodeSize351: return 0x320;
    case kDevmodeSize400: return 0x400;
    case sizeof(DEVMODEW): return kSpecVersion;
    default: return devmode.dmSpecVersion;
    }
}

std::optional<size_t> CopyDevmodeWithSpecVersion(const DEVMODEW& source, DEVMODEW& target)
{
    const WORD version = DevmodeSpecVersionOf(target);
    if (version == 0 || DevmodeSpecVersionOf(source) == 0) return std::nullopt;
    target.dmSpecVersion = version;
    return CopyDevmodeAdapting(source, target);
}

} // namespace kt
