// Gradients. We shade them into a bitmap, which then goes to the page as an image.
#pragma once

#include "pclscript/render/draw/calls.h"
#include "pclscript/render/pdev.h"

namespace kt::render {

/// Refuses an incomplete call, an unknown mode, and a gradient for not even one row of which there is room.
Outcome RenderGradient(PDEV& pdev, const GradientCall& call);

} // namespace kt::render
