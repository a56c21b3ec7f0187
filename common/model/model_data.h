// The driver data file, which holds all that differs between printer models, and the modules it names.
#pragma once

#include "common/base/bytes.h"
#include "common/model/model_info.h"
#include "common/system/handles.h"

#include <optional>
#include <string>

namespace kt {

inline constexpr uint32_t kModelDataMagic = FourCc("MDTB");

/// The header of a data file's image in memory; the rest of the file follows it.
struct MODEL_DATA {
    uint32_t magic;
    uint32_t size; ///< Of the whole file.
    uint32_t tableEnd;
    uint32_t tableOffset; ///< Of the section offsets, the first of which is that of ModelInfo 1.
    uint32_t dataVersion; ///< Four bytes for the user to read, the most significant first.
    uint16_t formatRevision;
    uint16_t formatVersion;
};
static_assert(sizeof(MODEL_DATA) == 24);

inline ByteSpan ImageBytes(const MODEL_DATA& data)
{
    return {reinterpret_cast<const uint8_t*>(&data), data.size};
}

enum class ReviseType : int { Defaults = 1, Revise = 2 };

// The exports of the model library. Other libraries bind them at run time, with `FindExport<decltype(...)>`.
extern "C" {

/// Copies the records of an info into `buffer`, whose capacity is `*size`; without a buffer only sets `*size`.
DWORD WINAPI mdGetMyPrinterInfo(const MODEL_DATA* data, ModelInfo info, int16_t item, DWORD mode, void* buffer,
                                DWORD* size, DWORD* count);

/// Fills `out` with the model's defaults, or takes into it what the model supports of `in`.
DWORD WINAPI mdReviseDevmode(const MODEL_DATA* data, const DEVMODEA* in, DEVMODEA* out, ReviseType type);
}

/// A loaded model library and the image to ask it about. Owns neither. Questions are put through model_query.h.
struct MODEL_BINDING {
    HMODULE module;
    const MODEL_DATA* data;

    /// Calls mdGetMyPrinterInfo; ERROR_PROC_NOT_FOUND without the library or the export.
    DWORD operator()(ModelInfo info, int16_t item, DWORD mode, void* buffer, DWORD* size, DWORD* count) const;
};
static_assert(sizeof(MODEL_BINDING) == 8);

/// Owns an image, which stays in its place when the owner is moved. Empty when the image could not be had.
using ModelImage = GlobalBlock<MODEL_DATA>;

/// A copy of `file` if its header fits it.
ModelImage ModelImageFrom(ByteSpan file);
ModelImage CopyModelData(const MODEL_DATA* data);
ModelImage ReadModelData(const std::wstring& path);

/// Reads the data file of the printer's driver.
ModelImage LoadModelData(HANDLE printer);

enum class DriverModule : uint32_t { Model, Interface, Spare, Resources };

/// The outside library that offers the maker's web pages. No model lists it, and it need not be installed.
inline constexpr wchar_t kWebLinkTool[] = L"KTWEBJMP.DLL";

/// The name as the data file has it. Empty for a module without one, or whose name does not lie inside the image.
std::wstring GetModelModuleName(const MODEL_DATA& data, DriverModule module);

/// The same with the suffix that the interface library's file carries.
std::wstring GetModuleFileNameOf(const MODEL_DATA& data, DriverModule module);

/// The folder of the printer's driver with its closing backslash, or empty.
std::wstring GetDriverDirectory(HANDLE printer);

/// Loads a module from the driver directory; empty without an image or when any step fails.
Library LoadDriverModule(HANDLE printer, const MODEL_DATA* data, DriverModule module);

/// The file name that a row of the model's file list stands for; empty when the row has no name.
std::wstring CompanionFileName(const FILE_RECORD& file);

/// Whether the system's country measures paper in millimetres.
bool IsMetricCountry();

} // namespace kt
