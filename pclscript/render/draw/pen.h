// How wide a pen is on the device, and the lengths behind that.
#pragma once

#include "common/system/ddi.h"

namespace kt::render {

/// The length of the vector (a, b), rounded up.
LONG ComputeHypotenuse(LONG a, LONG b);

/// Where the transform takes the point.
POINTL TransformPoint(XFORMOBJ* transform, POINTL point);

/// The device length of a geometric pen's width or dash. Without a transform, the length itself, truncated.
LONG TransformPenWidth(XFORMOBJ* transform, float width);

/// In device pixels, and at least 1.
LONG GetLinePenWidth(XFORMOBJ* transform, const LINEATTRS& line);

/// Whether the pen's tip stays round. Shearing and unequal scaling make it an ellipse, which only the engine can draw.
bool IsUniformTransform(XFORMOBJ* transform, const LINEATTRS* line);

constexpr bool IsGeometric(const LINEATTRS& line)
{
    return line.fl & LA_GEOMETRIC;
}

} // namespace kt::render
