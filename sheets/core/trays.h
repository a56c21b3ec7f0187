// The model's input trays and output bins, counted and listed.
#pragma once

#include "common/model/model_data.h"
#include "sheets/core/installed_options.h"

#include <cstdint>
#include <span>
#include <vector>

namespace kt::sheets {

/// The trays of the base model, without manual feed and automatic selection.
int CountStandardTrays(const MODEL_BINDING& binding);
int CountAllUnitTrays(const MODEL_BINDING& binding);
/// The trays of the paper-feed units.
int CountOptionalTrays(const MODEL_BINDING& binding);
/// The trays of TrayUnit::Special.
int CountType5UnitTrays(const MODEL_BINDING& binding);

/// The paper source of one of the trays counted above, from index 0; 0 when there is none.
int16_t GetOptionalTrayId(const MODEL_BINDING& binding, int index);
int16_t GetType5UnitTrayId(const MODEL_BINDING& binding, int index);

/// An optional output bin that has a switch of its own.
bool IsSwitchableBin(const BIN_RECORD& bin);
/// The id of the first such bin; 0 when there is none.
int16_t FindSwitchableUnit34(const MODEL_BINDING& binding);

/// The standard sources, then the installed trays, with manual feed last. `coversOnly` keeps those that feed covers.
std::vector<NAMED_ITEM> BuildBinList(const MODEL_BINDING& binding, std::span<const INSTALLED_OPTION> options,
                                     bool coversOnly = false);

} // namespace kt::sheets
