// What the graphics library keeps between DrvEnableDriver and DrvDisableDriver, for all of its PDEVs.
#pragma once

#include "common/system/ddi.h"

namespace kt::render {

/// The characters that the printer's Latin and Cyrillic fonts have.
const FD_GLYPHSET& GlyphSet1252();
const FD_GLYPHSET& GlyphSet1251();

} // namespace kt::render
