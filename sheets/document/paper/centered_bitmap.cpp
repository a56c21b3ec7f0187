#include "sheets/document/paper/centered_bitmap.h"

#include "common/ui/drawing.h"
#include "sheets/framework/resource_scope.h"

namespace kt::sheets {

void CCenteredBitmapStatic::Paint(HDC dc, const RECT& area)
{
    const OwnedBitmap bitmap = LoadResourceBitmap(bitmapId_);
    if (!bitmap) return;
    DrawBitmapTransparentCentered(dc, {area.right / 2, area.bottom / 2}, bitmap.get(), LoadKeyColor());
}

} // namespace kt::sheets
