// What play-back needs to know of the printer model.
#pragma once

#include "common/model/model_data.h"
#include "player/page_settings.h"

#include <optional>

namespace kt::player {

/// The habits of a model in composing sheets. A model that does not answer has none.
struct ModelTraits {
    OverlaySupport overlay{};
    WatermarkSupport watermark{};
    bool bookletKeepsSize = false;
    bool keepsWhitePages = false;
};

ModelTraits LoadModelTraits(const MODEL_BINDING& model);

/// The dots per inch in which a page is laid out: its own, unless the model does not print at that resolution.
int LayoutResolution(const MODEL_BINDING& model, const ANSI_DEVMODE& page);

/// The printable area of a paper in dots. Nothing when the model does not know the paper or the margins leave no room.
std::optional<SIZE> PrintableArea(const MODEL_BINDING& model, const Paper& paper, int resolution);

/// Takes from a watermark what would not come out on bands of one bit per pixel, if the page is rendered on such.
void LimitToRenderMode(WATERMARK_RECORD& watermark, const MODEL_BINDING& model, const ANSI_DEVMODE& page);

} // namespace kt::player
