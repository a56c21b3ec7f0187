// The bitmaps that show a printer as it is equipped, from the back to the front.
#pragma once

#include "common/interfaces/device_picture.h"

#include <vector>

namespace kt::picture {

struct DEVICE_PICTURE_LAYER {
    UINT bitmap;
    RECT cell;      ///< The bitmap lies in its middle, at its own size.
    POINT keyPixel; ///< The colour there is left out.
};

std::vector<DEVICE_PICTURE_LAYER> BuildLayers(const RECT& target, const DEVICE_PICTURE_INFO& info);

} // namespace kt::picture
