// Rectangles painted with a brush, which blits and text both record.
#pragma once

#include "pclscript/job/recording/page_writer.h"
#include "pclscript/render/draw/rop.h"
#include "pclscript/render/pdev.h"

namespace kt::render {

/// `rop` uses no source. False, with nothing drawn, for a brush that cannot be recorded.
bool RecordSolidOrPatternFill(const PDEV& pdev, EmfPageWriter& page, CLIPOBJ* clip, const RECTL& area, BRUSHOBJ* brush,
                              ROP4 rop);

} // namespace kt::render
