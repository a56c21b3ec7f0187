// Reads the state of a real DC in the engine's terms.
#pragma once

#include "host/dc/page.h"

namespace kt::host {

/// From logical coordinates to pixels.
Transform TransformOf(HDC dc);

/// Makes logical coordinates pixels. For a DC whose state has been saved.
void ResetTransform(HDC dc);

/// Makes logical coordinates pixels, counted from `origin`, while it lives, and then puts the transform back without
/// saving the DC: a path that is open on it stays open and keeps what is added.
class PixelCoordinates : Pinned {
public:
    explicit PixelCoordinates(HDC dc, POINTL origin = {});
    ~PixelCoordinates();

private:
    HDC dc_;
    int graphicsMode_, mapMode_;
    XFORM world_ = {1, 0, 0, 1};
    POINT windowOrigin_ = {}, viewportOrigin_ = {};
    SIZE windowExtent_ = {1, 1}, viewportExtent_ = {1, 1};
};

/// What the clip region and the meta region leave of `page`.
Region ClipOf(HDC dc, const RECTL& page);

/// The plain colour behind one that may refer to the DC's palette.
COLORREF ResolveColor(HDC dc, COLORREF color);

/// Nothing for the null brush. A pattern counts as its brush's colour, since GDI does not give its pixels back.
std::optional<Paint> PaintOf(HDC dc, const LOGBRUSH& brush);

/// The selected pen, in pixels; nothing for the null pen.
std::optional<Pen> PenOf(HDC dc);

/// The DC's completed path, in pixels.
Outline PathOf(HDC dc);

} // namespace kt::host
