// Turns the DEVMODE that the engine hands over into the settings of a new PDEV.
#pragma once

#include "pclscript/render/pdev.h"

namespace kt::render {

/// Takes the settings as they are, without revising them, and works out the page, the output mode and everything
/// that the model says about them. The PDEV must have its printer and its modules.
void InitPdevFromDevmode(PDEV& pdev, const DEVMODEW& source, const wchar_t* deviceName);

} // namespace kt::render
