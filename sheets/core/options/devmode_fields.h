// Where the features and settings of the option model lie in a DEVMODE, and which of them a DEVMODE offers.
#pragma once

#include "common/settings/devmode.h"
#include "sheets/core/options/option_ids.h"

#include <optional>

namespace kt::sheets {

/// False also for a number that is no feature or setting.
bool IsOffered(const DRIVER_DEVMODE& dm, Feature feature);
bool IsOffered(const DRIVER_DEVMODE& dm, Setting setting);

/// The option that is chosen; nothing for a feature that is never replaced.
std::optional<int> GetFeatureValue(const DRIVER_DEVMODE& dm, Feature feature);
/// Changes the feature's own field or bits and nothing else.
void SetFeatureValue(DRIVER_DEVMODE& dm, Feature feature, AnyValue value);

/// pdTwoSidedMode, made the odd one of its pair when the copies are collated.
int EffectiveOutputOrder(const DRIVER_DEVMODE& dm);

/// `paper` is the effective paper id of `dm`.
int GetSettingValue(const DRIVER_DEVMODE& dm, int paper, Setting setting);

} // namespace kt::sheets
