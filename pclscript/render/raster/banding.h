// The raster road. The engine draws a page band by band; we gather the bands into a 1-bit page and send it whole.
#pragma once

#include "pclscript/render/pdev.h"

namespace kt::render {

/// Completes the set-up of a PDEV in raster mode. False when it cannot render.
bool PrepareRasterMode(PDEV& pdev);

/// Makes the banding bitmap, as the PDEV's surface, and the page bitmap.
bool EnableBandingSurface(PDEV& pdev, SIZEL pageSize);

/// At DrvStartPage, with the surface that the engine is about to draw on.
void BeginRasterPage(PDEV& pdev, SURFOBJ& band);

/// Sends a page that the engine drew on `surface` in one piece.
bool SendUnbandedPage(PDEV& pdev, const SURFOBJ& surface);

} // namespace kt::render
