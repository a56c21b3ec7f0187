// Thickening: a shape is drawn aside, smeared into a mask, and the brush is painted through that mask.
#pragma once

#include "pclscript/render/draw/calls.h"
#include "pclscript/render/engine_objects.h"

namespace kt::render {

class ShapeMask {
public:
    /// An empty mask for `area` of the band. Test it: the engine may have no room.
    explicit ShapeMask(const RECTL& area);

    explicit operator bool() const { return bool(bitmap_); }

    /// Adds the white pixels that `canvas`, which has the band's coordinates, shows in the area, moved by `shift`.
    void Add(SURFOBJ* canvas, POINTL shift);

    bool Paint(SURFOBJ* band, CLIPOBJ* clip, BRUSHOBJ* brush, POINTL brushOrigin, Rop3 rop) const;

    /// Under the mask, each of red, green and blue of a 24-bit band that is lighter than in `color` becomes as dark.
    bool Darken(SURFOBJ* band, CLIPOBJ* clip, ULONG color) const;

private:
    RECTL area_;
    EngineBitmap bitmap_;
};

/// A black 1-bit bitmap with the band's coordinates, just large enough to hold `area`.
EngineBitmap CreateCanvas(const RECTL& area);

} // namespace kt::render
