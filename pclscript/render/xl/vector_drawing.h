// The vector road of the drawing hooks: a call becomes PCL XL commands. The hooks have made their checks; in
// particular a stroke has a solid brush and line attributes.
#pragma once

#include "pclscript/render/draw/calls.h"
#include "pclscript/render/pdev.h"

namespace kt::render {

/// False when the operation needs a pattern that cannot be realised. The engine could do nothing with it either.
bool IsBrushAvailable(const BitBltCall& call);

Outcome VectorBitBlt(PDEV& pdev, const BitBltCall& call);
Outcome VectorCopyBits(PDEV& pdev, const BitBltCall& call);

/// Gives the engine its turn where the model asks for that, or where the printer cannot do the work.
Outcome VectorStretchBlt(PDEV& pdev, const StretchBltCall& call);
Outcome VectorStretchBltRop(PDEV& pdev, StretchBltCall call);
Outcome VectorTransparentBlt(PDEV& pdev, const StretchBltCall& call, ULONG transparentColor);

Outcome VectorStrokePath(PDEV& pdev, const PathCall& call);
Outcome VectorFillPath(PDEV& pdev, const PathCall& call);
Outcome VectorStrokeAndFillPath(PDEV& pdev, const PathCall& call);
Outcome VectorLineTo(PDEV& pdev, const LineCall& call);

bool VectorTextOut(PDEV& pdev, const TextCall& call);

} // namespace kt::render
