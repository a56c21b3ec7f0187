// Turns a landscape page to the way the paper runs through the printer, by means of KTROTATE.DLL.
#pragma once

#include "pclscript/render/engine_objects.h"

namespace kt::render {

/// A 1-bit page turned clockwise: its first row becomes the rightmost column. `page` is top-down and its sides are
/// multiples of 32 below 65,536. Empty without the library or the memory.
EngineBitmap RotateLandscapePage(const SURFOBJ& page);

} // namespace kt::render
