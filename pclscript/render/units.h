// Lengths and angles.
#pragma once

#include "common/system/win32.h"

namespace kt::render {

LONG MicronsToDots(LONG microns, LONG dpi);
LONG DotsToMicrons(LONG dots, LONG dpi);

/// Sine and cosine to four decimals, exact at the right angles so that upright text stays upright.
float SinDegrees(float degrees);
float CosDegrees(float degrees);

} // namespace kt::render
