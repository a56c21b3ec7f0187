// A sheet of paper in a preview, to a scale at which smaller papers look smaller.
#pragma once

#include "sheets/core/papers.h"

namespace kt::sheets {

/// What the previews take for the largest paper when the model has no custom sizes. In 0.1 mm.
inline constexpr PaperSize kLargestUsualPaper = {2970, 4318};

/// The paper, centred in `area`, at the scale at which `largest` fills `percent` of it. Empty without a scale.
RECT PlacePaper(const RECT& area, PaperSize paper, PaperSize largest, bool landscape, int percent = 100);

} // namespace kt::sheets
