// Rectangles filled with a colour or a pattern. `rop` combines the brush with the page; with a transparent background,
// white in the brush leaves the page as it is.
#pragma once

#include "pclscript/render/draw/calls.h"
#include "pclscript/render/pdev.h"

namespace kt::render {

/// Fills under whatever clip the printer has. Refuses a pattern that is not usable or for which memory is short.
Outcome FillRectWithBrush(PDEV& pdev, const RECTL& rect, BRUSHOBJ& brush, ROP4 rop);

/// Fills what the clip shows of the rectangle.
Outcome FillRectClipped(PDEV& pdev, CLIPOBJ* clip, const RECTL& rect, BRUSHOBJ& brush, ROP4 rop);

} // namespace kt::render
