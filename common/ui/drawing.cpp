#include "common/ui/drawing.h"

namespace kt {

SIZE GetBitmapSize(HBITMAP bitmap)
{
    BITMAP info{};
    GetObjectW(bitmap, sizeof info, &info);
    return {info.bmWidth, info.bmHeight};
}

BitmapDc::BitmapDc(HDC like, SIZE size)
    : size_(size), own_(CreateCompatibleBitmap(like, size.cx, size.cy)), dc_(CreateCompatibleDC(like)),
      selected_(dc_.get(), own_.get())
{}

BitmapDc::BitmapDc(HDC like, HBITMAP bitmap)
    : size_(GetBitmapSize(bitmap)), dc_(CreateCompatibleDC(like)), selected_(dc_.get(), bitmap)
{}

void BitmapDc::Fill(COLORREF color) const
{
    FillSolidRect(get(), {0, 0, size_.cx, size_.cy}, color);
}

void FillSolidRect(HDC dc, const RECT& rect, COLORREF color)
{
    const OwnedBrush brush(CreateSolidBrush(color));
    FillRect(dc, &rect, brush.get());
}

void TransparentBltCentered(HDC dc, POINT center, SIZE size, HDC source, COLORREF transparent)
{
    TransparentBlt(dc, center.x - size.cx / 2, center.y - size.cy / 2, size.cx, size.cy, source, 0, 0, size.cx, size.cy,
                   transparent);
}

void DrawBitmapTransparentCentered(HDC dc, POINT center, HBITMAP bitmap, COLORREF transparent)
{
    if (!bitmap) return;
    const BitmapDc source(dc, bitmap);
    TransparentBltCentered(dc, center, source.Size(), source.get(), transparent);
}

} // namespace kt
