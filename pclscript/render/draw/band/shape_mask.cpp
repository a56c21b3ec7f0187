#include "pclscript/render/draw/band/shape_mask.h"

#include "pclscript/render/draw/rects.h"

namespace kt::render {

ShapeMask::ShapeMask(const RECTL& area) : area_(area), bitmap_(SizeOf(area), BMF_1BPP) {}

void ShapeMask::Add(SURFOBJ* canvas, POINTL shift)
{
    const RECTL moved = RectAt(shift, SizeOf(area_));
    const RECTL part = Intersection(moved, BoundsOf(*bitmap_));
    if (!IsEmpty(part))
        CombineBitmaps(bitmap_.get(), part, canvas, PointForPart(Corner(area_), moved, part), kRopSourceOr);
}

bool ShapeMask::Paint(SURFOBJ* band, CLIPOBJ* clip, BRUSHOBJ* brush, POINTL brushOrigin, Rop3 rop) const
{
    return EngineBitBlt({.target = band,
                         .mask = bitmap_.get(),
                         .clip = clip,
                         .targetRect = area_,
                         .brush = brush,
                         .brushOrigin = brushOrigin,
                         .rop = Masked(rop)});
}

EngineBitmap CreateCanvas(const RECTL& area)
{
    return EngineBitmap({area.right, area.bottom}, BMF_1BPP);
}

} // namespace kt::render
