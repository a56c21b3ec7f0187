// Filling the option model from the driver data file, the user's papers and the installed options.
#pragma once

#include "sheets/core/feature_availability.h"
#include "sheets/core/options/option_model.h"
#include "sheets/core/user_papers.h"

#include <memory>

namespace kt::sheets {

/// A complete model for the printer of `availability`, not yet resolved. `userPapers` may be null.
std::unique_ptr<COptionModel> BuildOptionModel(CFeatureAvailability& availability, const CUserPaperList* userPapers,
                                               const DRIVER_DEVMODE& dm);

/// Declares which settings constrain which features. Rules are only ever loaded for these pairs.
void LoadDependencyPairs(COptionModel& model);

/// Creates the features with their options and rules. Without `allPapers`, the papers that the printer cannot feed
/// are left out, and so is collation by the host.
void LoadConstraintRules(COptionModel& model, bool allPapers = true);

} // namespace kt::sheets
