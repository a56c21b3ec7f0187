#include "common/base/guard.h"
#include "common/system/library.h"
#include "common/ui/drawing.h"
#include "picture/layers.h"

namespace kt::picture {
namespace {

/// A bitmap that the library lacks is left out.
void DrawLayer(HDC dc, const DEVICE_PICTURE_LAYER& layer)
{
    const OwnedBitmap bitmap(LoadBitmapW(ThisModule(), MAKEINTRESOURCEW(layer.bitmap)));
    if (!bitmap) return;
    const BitmapDc source(dc, bitmap.get());
    const POINT center = {(layer.cell.left + layer.cell.right) / 2, (layer.cell.top + layer.cell.bottom) / 2};
    TransparentBltCentered(dc, center, source.Size(), source.get(),
                           GetPixel(source.get(), layer.keyPixel.x, layer.keyPixel.y));
}

/// Off screen, so that the layers appear at once. They lie on what the target already shows, the background of the
/// page: the face colour of a plain dialog, the body of a tab under a theme. A target that cannot be read gets the
/// face.
bool DrawLayers(HDC dc, const RECT& target, const DEVICE_PICTURE_INFO& info)
{
    const SIZE size = {target.right - target.left, target.bottom - target.top};
    const BitmapDc picture(dc, size);
    if (!BitBlt(picture.get(), 0, 0, size.cx, size.cy, dc, target.left, target.top, SRCCOPY))
        picture.Fill(GetSysColor(COLOR_BTNFACE));
    for (const DEVICE_PICTURE_LAYER& layer : BuildLayers({0, 0, size.cx, size.cy}, info))
        DrawLayer(picture.get(), layer);
    return BitBlt(dc, target.left, target.top, size.cx, size.cy, picture.get(), 0, 0, SRCCOPY);
}

} // namespace
} // namespace kt::picture

BOOL WINAPI kt::DrawDeviceImage(HDC dc, const RECT* target, const DEVICE_PICTURE_INFO* info)
{
    return Guarded(false, [&] { return target && info && picture::DrawLayers(dc, *target, *info); });
}
