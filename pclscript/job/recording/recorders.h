// The record road of the drawing hooks: each call becomes records of the page's metafile. The hooks have made their
// checks; in particular the stroke brush of a path and the brush of a plain fill are solid.
//
// A recorder answers false only for a call that it refuses. When records cannot be written the job fails at its end.
#pragma once

#include "pclscript/render/draw/calls.h"
#include "pclscript/render/pdev.h"

namespace kt::render {

bool RecordBitBlt(PDEV& pdev, const BitBltCall& call);
bool RecordCopyBits(PDEV& pdev, const BitBltCall& call);
bool RecordStretchBlt(PDEV& pdev, const StretchBltCall& call);
bool RecordStretchBltROP(PDEV& pdev, const StretchBltCall& call);
bool RecordTransparentBlt(PDEV& pdev, const StretchBltCall& call, ULONG transparentColor);
bool RecordGradientFill(PDEV& pdev, const GradientCall& call);
bool RecordStrokePath(PDEV& pdev, const PathCall& call);
bool RecordFillPath(PDEV& pdev, const PathCall& call);
bool RecordStrokeAndFillPath(PDEV& pdev, const PathCall& call);
bool RecordLineTo(PDEV& pdev, const LineCall& call);
bool RecordTextOut(PDEV& pdev, const TextCall& call);

/// Records a finished band as an image on the current page.
void RecordBandBitmap(PDEV& pdev, SURFOBJ& band);

} // namespace kt::render
