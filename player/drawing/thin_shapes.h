// Rules and hairlines are often drawn as thin rectangles, which vanish when the page is reduced. They are widened.
#pragma once

#include "common/system/win32.h"

#include <span>

namespace kt::player {

/// Line widths count in 1/200 dot.
inline constexpr int kOneDotLine = 200;

/// The size on the page below which a shape may not show on the sheet. `scale` is in percent and positive.
int ThinShapeSize(int lineBase, int scale);

/// The same for each axis of a space that the page itself has transformed.
SIZE ThinShapeSize(int lineBase, int scale, const XFORM& transform);

/// Moves two coordinates apart around their middle until they are `least` from each other. They keep their order.
void Widen(LONG& from, LONG& to, LONG least);
void Widen(RECTL& rectangle, SIZE least);

/// Answers whether the points are a rectangle along the axes, open or closed. Others are left alone.
bool WidenRectangle(std::span<POINTS> points, LONG least);

} // namespace kt::player
