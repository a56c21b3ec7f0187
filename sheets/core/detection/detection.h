// The ways in which the driver learns which options a printer has. All of them change the option list of
// `availability` in memory only, and none shows anything to the user.
#pragma once

#include "sheets/core/feature_availability.h"

#include <string>
#include <string_view>

namespace kt::sheets {

enum class DetectionResult {
    Done = 0,
    PortNotQueried = 1, ///< The model cannot be asked over this kind of port.
    NoTool = 3,         ///< Without the department-code library, all else has still been detected.
    OtherModel = 4,
    NoDescription = 5,
};

/// Asks the printer itself, through the port tool. An option keeps its state when its question fails.
DetectionResult DetectOptionsFromDevice(CFeatureAvailability& availability, std::wstring_view portName);

/// Asks the schema library, which needs Windows Vista, for every path of the model's schema file. False, with the
/// list unchanged, when there is no schema or it describes another model.
bool DetectOptionsFromSchema(CFeatureAvailability& availability, const std::wstring& printerName);

/// Follows a change of one schema value; `changedPath` is the argument of the printer event. False when the schema
/// library cannot say what has changed.
bool HandleConfigurationChange(CFeatureAvailability& availability, const std::wstring& printerName,
                               const wchar_t* changedPath);

/// Takes what the user has told the set-up program. False when it has left no key in the registry.
bool ReadInstallerOptions(CFeatureAvailability& availability);

/// The set-up program's values serve one installation only.
void DeleteInstallerOptions(const MODEL_BINDING& binding);

} // namespace kt::sheets
