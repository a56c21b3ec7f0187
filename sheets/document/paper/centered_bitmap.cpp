#include "sheets/document/paper/centered_bitmap.h"

#include "common/resources/icons.h"
#include "sheets/framework/drawing.h"
#include "sheets/framework/resource_scope.h"

namespace kt::sheets {

void CCenteredBitmapStatic::Paint(HDC dc, const RECT& area)
{
    const OwnedBitmap bitmap = LoadResourceBitmap(bitmapId_);
    if (!bitmap) return;
    const OwnedBitmap key = LoadResourceBitmap(IDB_KEY_COLOR);
    const COLORREF transparent = GetPixel(BitmapDc(dc, key.get()).get(), 0, 0);
    DrawBitmapTransparentCentered(dc, {area.right / 2, area.bottom / 2}, bitmap.get(), transparent);
}

} // namespace kt::sheets
