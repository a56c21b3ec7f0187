// The steps in which an option model is filled. Whatever the data file does not answer adds nothing.
#pragma once

#include "sheets/core/feature_availability.h"
#include "sheets/core/options/option_model.h"

namespace kt::sheets {

/// The options and defaults of every feature but the three that come with a finisher.
void LoadFeatureOptions(COptionModel& model, bool allPapers);

/// What each paper, media type and source goes with, for the document and for its covers.
void LoadFeedRules(COptionModel& model);

/// What the layouts, two-sided printing, the job type and the quality settings rule out.
void LoadSettingRules(COptionModel& model);

/// Replaces the bins, staples and punches and all their rules by those of the installed finisher.
void BuildFinisherRules(CFeatureAvailability& availability, COptionModel& model);

} // namespace kt::sheets
