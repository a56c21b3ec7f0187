// What a choice of paper or orientation means for the other settings.
#pragma once

#include "sheets/core/layout_limits.h"
#include "sheets/framework/sheet_context.h"

namespace kt::sheets {

/// The value of pdOutputPaperSize that prints on the document's own paper.
constexpr int16_t kSameAsPaperSize = 0;

/// Changes the document's paper and its size. The output paper goes, unless the printer cannot feed the new paper.
void ChoosePaper(const SHEET_CONTEXT& context, DRIVER_DEVMODE& dm, int16_t paper);

/// Changes the output paper and its size, and leaves the layout alone.
void SetOutputPaper(const SHEET_CONTEXT& context, DRIVER_DEVMODE& dm, int16_t paper);

/// Fitting needs an output paper. Without one the document's own is taken, or else one that the printer can feed.
void ProposeOutputPaper(const SHEET_CONTEXT& context, DRIVER_DEVMODE& dm);

/// Brings `dm` up to date after the user's papers have been edited or deleted.
void FollowUserPapers(const SHEET_CONTEXT& context, DRIVER_DEVMODE& dm);

void ChooseOrientation(DRIVER_DEVMODE& dm, int16_t orientation, bool upsideDown);

/// The zoom range for the paper and resolution of `dm`; nothing when the paper's size is unknown.
std::optional<ZoomLimits> ZoomLimitsOf(const SHEET_CONTEXT& context, const DRIVER_DEVMODE& dm);
void KeepZoomWithinLimits(const SHEET_CONTEXT& context, DRIVER_DEVMODE& dm);

} // namespace kt::sheets
