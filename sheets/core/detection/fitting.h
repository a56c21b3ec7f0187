// Turning what is known of a printer (so many trays, so much memory, a finisher's name) into rows of its option list.
#pragma once

#include "sheets/core/feature_availability.h"

#include <cstdint>
#include <optional>
#include <ranges>
#include <set>
#include <string_view>

namespace kt::sheets {

constexpr uint32_t kKilobytesPerMegabyte = 1024;

constexpr OptionValue InstalledIf(bool installed)
{
    return installed ? OptionValue::Installed : OptionValue::None;
}

inline auto RowsOfClass(CInstalledOptions& options, OptionClass optionClass)
{
    return options.GetRecords() |
           std::views::filter([optionClass](const INSTALLED_OPTION& row) { return row.optionClass == optionClass; });
}

/// Installs the standard modules and up to two of the largest optional ones that fit. Answers whether they add up to
/// `megabytes`, of which 0 changes nothing.
bool PickMemoryModules(const MODEL_BINDING& binding, CInstalledOptions& options, uint32_t megabytes);

/// In megabytes, every size that the modules can make up within the model's maximum.
std::set<uint32_t> ListMemorySizes(const MODEL_BINDING& binding);

/// Installs the trays among the first `count` tray rows and removes the others. A special tray keeps its state but
/// takes up a position.
void InstallFirstTrays(CInstalledOptions& options, int count);

void SetSpecialTrayInstalled(CInstalledOptions& options, OptionValue value);

/// The case of the name counts.
std::optional<FINISHER_RECORD> FindFinisherByName(const MODEL_BINDING& binding, std::string_view name);

/// Marks the finisher, with the punch unit and stapler as given where the model leaves them open.
void InstallFinisher(CInstalledOptions& options, const FINISHER_RECORD& finisher, bool punch, bool stapler);

/// Makes the finisher of that name the only one. For a name that is empty or unknown it is "no finisher" instead,
/// and the answer is false.
bool MatchFinisherName(CFeatureAvailability& availability, std::string_view name, bool punch);

} // namespace kt::sheets
