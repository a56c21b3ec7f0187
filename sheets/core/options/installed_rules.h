// What follows from the hardware that a printer has or lacks, for the option model and for a DEVMODE.
#pragma once

#include "common/settings/devmode.h"
#include "sheets/core/feature_availability.h"
#include "sheets/core/options/option_model.h"

namespace kt::sheets {

/// Rebuilds the rules of `Setting::InstalledOptions` and the three finishing features. When no finisher is installed,
/// the "no finisher" row of the option list gets marked. Resolve with a reset afterwards.
void BuildOptionRules(CFeatureAvailability& availability, COptionModel& model);

/// Gives fresh defaults the values that suit the installed options.
void ApplyInstalledDefaults(const CFeatureAvailability& availability, DRIVER_DEVMODE& dm);

/// Resets the settings that need hardware which is not fitted, and records in `dm` what is.
void FixDevmodeForOptions(const CFeatureAvailability& availability, DRIVER_DEVMODE& dm);

} // namespace kt::sheets
