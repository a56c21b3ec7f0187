// Brings the printer's clip into line with the engine's clip object. Setting a clip uses up the current path, so it
// comes before the path that is to be painted.
#pragma once

#include "pclscript/render/draw/calls.h"
#include "pclscript/render/pdev.h"

#include <functional>
#include <vector>

namespace kt::render {

/// Lets nothing but the page clip.
void SendPageClip(PDEV& pdev);

/// A rectangle of one pixel in either direction is sent as two.
void SendClipRectangle(PDEV& pdev, const RECTL& rect);

/// Sends the outline of a complex clip, unless the printer still has it. False when the engine has no outline for it.
bool SendClipPath(PDEV& pdev, CLIPOBJ& clip);

/// False when the clip is complex and has no outline.
bool SetClipForDrawing(PDEV& pdev, CLIPOBJ* clip);

/// The rectangles that make up the clip, in no particular order.
std::vector<RECTL> ClipRectangles(CLIPOBJ& clip);

/// Joins each rectangle to the one before it, where it continues that one downwards.
std::vector<RECTL> MergeVerticalRuns(const std::vector<RECTL>& rects);

/// Sets the clip and calls `draw`. A clip without an outline is set rectangle by rectangle, and `draw` is called for
/// each with that rectangle; otherwise it is called once, with null. Stops at the first call that is not done.
Outcome DrawClipped(PDEV& pdev, CLIPOBJ* clip, const std::function<Outcome(const RECTL* part)>& draw);

} // namespace kt::render
