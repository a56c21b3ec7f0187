// What happens when a printer is installed, when its hardware changes and when its driver is upgraded.
#include "common/base/guard.h"
#include "common/interfaces/despool_request.h"
#include "common/interfaces/sheets_api.h"
#include "common/system/library.h"
#include "common/system/os_version.h"
#include "common/system/printer.h"
#include "common/system/spooler.h"
#include "sheets/core/detection/detection.h"
#include "sheets/core/events/incoming_devmode.h"
#include "sheets/core/events/printer_values.h"
#include "sheets/core/jobs/job_fields.h"
#include "sheets/core/model_info_query.h"
#include "sheets/device/presets/install_presets.h"

namespace kt::sheets {
namespace {

/// Only an administrator can write to the driver folder, so the caches there are rebuilt while one is at work.
void RefreshSiblingRcbFiles(const MODEL_BINDING& binding)
{
    for (const wchar_t* name : {kPlayerLibrary, kWebLinkTool}) {
        const Library library = LoadSiblingModule(binding.module, name);
        if (auto* update = FindExport<BOOL WINAPI(HMODULE)>(library, "UpdateRCBFile")) update(library.get());
    }
}

/// Each source overrides the one before: the model's defaults, the schema, then the device or else the set-up program.
void LearnInstalledOptions(HANDLE printer, const MODEL_BINDING& binding, const std::wstring& name)
{
    CInstalledOptions options(printer, binding);
    CFeatureAvailability availability(binding, options);
    options.LoadDefaults();
    if (IsVistaOrLater()) DetectOptionsFromSchema(availability, name);
    if (DetectOptionsFromDevice(availability, GetPrinterPortName(printer)) != DetectionResult::Done)
        ReadInstallerOptions(availability);
    DeleteInstallerOptions(binding);
    SaveInstalledOptions(printer, options.GetRecords());
}

/// The printer's defaults must not pass for the personal settings of whoever installed it.
void DisownDefaultSettings(HANDLE printer)
{
    auto defaults = LoadPrinterDevmode(printer);
    if (!defaults) return;
    ClearJobSettingsOwner(*defaults);
    StorePrinterDevmode(printer, *defaults);
}

void InitializePrinter(HANDLE printer, const MODEL_BINDING& binding, const std::wstring& name)
{
    LearnInstalledOptions(printer, binding, name);
    StorePrinterApiValues(printer, binding);
    ApplyPresetFilesAtInstall(printer, binding);
    DisownDefaultSettings(printer);
    StoreMetricCountry(printer);
    RefreshSiblingRcbFiles(binding);
}

void FollowConfigurationChange(HANDLE printer, const MODEL_BINDING& binding, const std::wstring& name,
                               const wchar_t* changedPath)
{
    CInstalledOptions options(printer, binding);
    CFeatureAvailability availability(binding, options);
    HandleConfigurationChange(availability, name, changedPath);
    SaveInstalledOptions(printer, options.GetRecords());
}

void UpgradePrinter(HANDLE printer, const MODEL_BINDING& binding)
{
    if (const auto stored = GetPrinterInfo<PRINTER_INFO_8W>(printer); stored && stored->pDevMode) {
        DRIVER_DEVMODE defaults = ReviseIncomingDevmode(printer, binding.data, stored->pDevMode);
        PRINTER_INFO_8W upgraded{&defaults};
        SetPrinterInfo(printer, upgraded);
    }
    RefreshSiblingRcbFiles(binding);
}

/// Calls `action(printer, binding)` if the printer can be administered and its model loaded.
void Administer(const wchar_t* name, auto action) noexcept
{
    Guarded([&] {
        const PrinterHandle printer = name ? OpenPrinterNamed(name, PRINTER_ALL_ACCESS) : nullptr;
        if (!printer) return;
        if (const CModelInfoQuery model(printer.get()); model.IsLoaded()) action(printer.get(), model.Binding());
    });
}

} // namespace
} // namespace kt::sheets

namespace kt {

using namespace sheets;

extern "C" BOOL WINAPI uiDrvPrinterEvent(LPWSTR printerName, int event, DWORD, LPARAM argument)
{
    if (event == PRINTER_EVENT_INITIALIZE) {
        Administer(printerName, [&](HANDLE printer, const MODEL_BINDING& binding) {
            InitializePrinter(printer, binding, printerName);
        });
    } else if (event == PRINTER_EVENT_CONFIGURATION_CHANGE && IsVistaOrLater()) {
        Administer(printerName, [&](HANDLE printer, const MODEL_BINDING& binding) {
            FollowConfigurationChange(printer, binding, printerName, reinterpret_cast<const wchar_t*>(argument));
        });
    }
    return TRUE;
}

extern "C" BOOL WINAPI uiDrvUpgradePrinter(DWORD level, BYTE* info)
{
    if (level == 1 && info) Administer(reinterpret_cast<DRIVER_UPGRADE_INFO_1*>(info)->pPrinterName, UpgradePrinter);
    return TRUE;
}

} // namespace kt
