// Stretch blits onto a band. The engine does the work; we choose how it halftones.
#pragma once

#include "pclscript/render/pdev.h"

namespace kt::render {

/// The arguments are those of DrvStretchBlt, less the mode, which follows from the settings.
BOOL RasterStretchBlt(PDEV& pdev, SURFOBJ* target, SURFOBJ* source, SURFOBJ* mask, CLIPOBJ* clip, XLATEOBJ* translate,
                      COLORADJUSTMENT* adjustment, POINTL* halftoneOrigin, RECTL* targetRect, RECTL* sourceRect,
                      POINTL* maskPoint);

/// The same for DrvStretchBltROP.
BOOL RasterStretchBltROP(PDEV& pdev, SURFOBJ* target, SURFOBJ* source, SURFOBJ* mask, CLIPOBJ* clip,
                         XLATEOBJ* translate, COLORADJUSTMENT* adjustment, POINTL* halftoneOrigin, RECTL* targetRect,
                         RECTL* sourceRect, POINTL* maskPoint, BRUSHOBJ* brush, DWORD rop4);

} // namespace kt::render
