// The raster road of the drawing hooks. The engine draws into the band; we step in where its result would not print
// well: hairlines, patterns, colour on 1-bit bands, masking pens on colour bands, and bold double-byte text.
#pragma once

#include "pclscript/render/draw/calls.h"
#include "pclscript/render/pdev.h"

namespace kt::render {

bool RasterBitBlt(PDEV& pdev, BitBltCall call);
bool RasterCopyBits(PDEV& pdev, BitBltCall call);

// The settings choose the mode of a stretch, whatever the call says.
bool RasterStretchBlt(PDEV& pdev, StretchBltCall call);
bool RasterStretchBltROP(const PDEV& pdev, StretchBltCall call);

bool RasterStrokePath(const PDEV& pdev, PathCall call);
bool RasterFillPath(const PDEV& pdev, PathCall call);
bool RasterStrokeAndFillPath(const PathCall& call);
bool RasterLineTo(const LineCall& call);

bool RasterTextOut(PDEV& pdev, TextCall call);

} // namespace kt::render
