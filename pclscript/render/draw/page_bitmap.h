// The way out for a finished raster page.
#pragma once

#include "platform/ddi.h"

namespace kt::render {

struct PDEV;

/// Thins the 1-bit page when the settings ask for it, inverts it in place (1 becomes black) and hands it to
/// `OutputPageJbig`. False when the bitmap is not a 1-bit engine bitmap or could not be sent.
bool OutputPageBitmap(PDEV& pdev, SURFOBJ& page);

} // namespace kt::render
