// The picture of the sample document. It is computed, so that no image file has to be kept.
#pragma once

#include "common/system/win32.h"

namespace kt::host {

/// Two balls on a tiled floor, stretched over `area`, whose proportions should be 4 to 3.
void DrawSamplePicture(HDC dc, const RECT& area);

} // namespace kt::host
