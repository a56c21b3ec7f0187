// What we tell the engine about the device when it enables a PDEV.
#pragma once

#include "pclscript/render/pdev.h"

namespace kt::render {

GDIINFO FillGdiInfo(const PDEV& pdev);

/// The default palette of the PDEV's surface; null when the engine cannot make it.
EnginePalette CreateDevicePalette(PDEV& pdev);

/// Refers to the PDEV's palette, which must exist.
DEVINFO FillDevInfo(const PDEV& pdev);

} // namespace kt::render
