// Lays the pieces of the preview's sheet over each other.
#pragma once

#include "sheets/framework/preview/contents.h"

namespace kt::sheets {

/// The key that suits a picture. A picture's background may have shifted a little, as when it was reduced to a palette:
/// a corner that is nearly `key` then takes its place.
COLORREF AdjustKeyColor(HDC like, HBITMAP picture, COLORREF key);

/// Draws in the middle of `area`. `key` follows the pictures' backgrounds.
void DrawPagePicture(HDC dc, const RECT& area, const DRIVER_DEVMODE& dm, const PAGE_PICTURE_SET& set, COLORREF& key);

} // namespace kt::sheets
