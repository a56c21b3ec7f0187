// How the graphics library and the printer interface library reach the printer model: through the driver data file
// and the interface library, which they load from the driver directory.
//
// Whatever is missing is not an error. Its questions just go unanswered, and the caller uses its own defaults.
// A model that was there and then cannot be asked is another matter: its defaults would print another job.
#pragma once

#include "common/interfaces/sheets_api.h"
#include "common/model/model_query.h"

#include <vector>

namespace kt {

/// The files by which the spooler knows the driver. Both lie in the driver directory.
inline constexpr wchar_t kGraphicsLibrary[] = L"KTRENDER.DLL";
inline constexpr wchar_t kInterfaceLibrary[] = L"KTFRONT.DLL";

/// A ModelSource that asks through the interface library: `QueryOne<PAPER_RECORD>(modules, DMPAPER_A4)`.
struct DriverModules {
    HANDLE printer = nullptr; ///< Not owned.
    ModelImage modelData;
    Library interfaceModule;
    Library modelModule;

    /// Set when the interface library could not reach the model for a question that it was asked. The answer was
    /// then no answer at all, which a caller must not take for the model's own "no such row".
    mutable bool modelLost = false;

    MODEL_BINDING Binding() const { return {modelModule.get(), modelData.get()}; }

    DWORD operator()(ModelInfo info, int16_t item, DWORD mode, void* buffer, DWORD* size, DWORD* count) const;

    /// Calls uiEnumMyPrinterInfo; ERROR_PROC_NOT_FOUND when a module or the export is missing.
    DWORD Enumerate(PrinterInfoList list, void* buffer, DWORD* size, DWORD* count) const;
};

DriverModules BindDriverModules(HANDLE printer);

/// One of the interface library's lists; empty when it cannot be had.
template <class Item>
std::vector<Item> EnumModelInfo(const DriverModules& modules, PrinterInfoList list)
{
    DWORD size = 0;
    DWORD count = 0;
    if (modules.Enumerate(list, nullptr, &size, &count) != ERROR_SUCCESS) return {};

    std::vector<Item> items(size / sizeof(Item));
    size = items.size() * sizeof(Item);
    if (items.empty() || modules.Enumerate(list, items.data(), &size, &count) != ERROR_SUCCESS) return {};
    items.resize(std::min<size_t>(count, items.size()));
    return items;
}

/// Fills `out` with the printer's defaults. Even when that fails, `out` has its header and `deviceName`, and without
/// the interface library a resolution and a scale to print with.
bool QueryDefaultDevmode(const DriverModules& modules, DRIVER_DEVMODE& out, const wchar_t* deviceName);

/// Merges `source`, which may be null or `settings` itself, into `settings` and makes the result valid.
bool ReviseDevmodeWithModel(const DriverModules& modules, DRIVER_DEVMODE& settings, const DEVMODEW* source);

/// The size of the public part in Windows NT 3.51 and in NT 4.0.
inline constexpr WORD kDevmodeSize351 = 188;
inline constexpr WORD kDevmodeSize400 = 212;

/// The version that a DEVMODE's size stands for; for an unknown size, the version that it claims.
WORD DevmodeSpecVersionOf(const DEVMODEW& devmode);

/// CopyDevmodeAdapting, after which the target has the version of its size. Answers the number of bytes copied, or
/// nothing when either DEVMODE has no version.
std::optional<size_t> CopyDevmodeWithSpecVersion(const DEVMODEW& source, DEVMODEW& target);

} // namespace kt
