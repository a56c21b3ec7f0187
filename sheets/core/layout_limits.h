// What the page layouts allow: the zoom range, the binding margin and the poster tiles.
#pragma once

#include "common/model/model_data.h"
#include "common/settings/devmode.h"
#include "sheets/core/user_papers.h"

#include <cstdint>
#include <optional>

namespace kt::sheets {

/// Percentages. The defaults are for a paper of unknown size, which cannot be zoomed.
struct ZoomLimits {
    int16_t minimum = 100;
    int16_t maximum = 100;
};

/// The model's zoom range, narrowed so that the zoomed page keeps within 16-bit coordinates at `dpi` (0 means 600).
/// Nothing when the paper's size is unknown.
std::optional<ZoomLimits> GetZoomLimits(const MODEL_BINDING& binding, const CUserPaperList* userPapers,
                                        const DRIVER_DEVMODE& dm, int16_t dpi);
void ClampZoomPercent(DRIVER_DEVMODE& dm, ZoomLimits limits);

/// For a binding margin, gutter or overlap of which the model says nothing.
constexpr LENGTH_LIMITS kUsualLengthLimits{.maximumInch = 200, .maximumMetric = 500};

/// In 0.01 in or in 0.1 mm.
uint16_t GetMaxBindingMargin(const MODEL_BINDING& binding, bool inches);

bool IsValidPosterTiles(const DRIVER_DEVMODE& dm);
void SetPosterTiles2x2(DRIVER_DEVMODE& dm);
/// Turns the tiles to match the orientation, and replaces a grid that is not offered by 2 x 2.
void NormalizePosterTiles(DRIVER_DEVMODE& dm);

} // namespace kt::sheets
