// Drawing on the screen that the pages, their picture controls and the picture library share.
#pragma once

#include "common/system/handles.h"

namespace kt {

/// 0 by 0 for no bitmap.
SIZE GetBitmapSize(HBITMAP bitmap);

/// A memory DC with a bitmap selected.
class BitmapDc : Pinned {
public:
    /// With a new bitmap that is compatible with `like`.
    BitmapDc(HDC like, SIZE size);
    /// With a bitmap that stays the caller's.
    BitmapDc(HDC like, HBITMAP bitmap);

    HDC get() const { return dc_.get(); }
    SIZE Size() const { return size_; }
    void Fill(COLORREF color) const;

private:
    SIZE size_;
    OwnedBitmap own_;
    OwnedDc dc_;
    SelectedObject selected_;
};

void FillSolidRect(HDC dc, const RECT& rect, COLORREF color);

/// Copies `size` from the corner of `source` so that it is centred on `center`, leaving out one colour.
void TransparentBltCentered(HDC dc, POINT center, SIZE size, HDC source, COLORREF transparent);
void DrawBitmapTransparentCentered(HDC dc, POINT center, HBITMAP bitmap, COLORREF transparent);

} // namespace kt
