/*
 * Collects shifted copies of a shape in a 1-bit mask and then paints or darkens a band through it.
 * The mask's pixel (0, 0) is the corner of the area, whereas canvases and bands use band
 * coordinates, so the methods convert between the two. Adding only sets bits, so the order of the
 * copies does not matter.
 */
#include "pclscript/render/draw/band/shape_mask.h"

#include "pclscript/render/draw/rects.h"

#include <algorithm>

namespace kt::render {

ShapeMask::ShapeMask(const RECTL& area) : area_(area), bitmap_(SizeOf(area), BMF_1BPP) {}

void ShapeMask::Add(SURFOBJ* canvas, POINTL shift)
{
    const RECTL moved = RectAt(shift, SizeOf(area_));
    // What is shifted over the mask's edge is cut off, and the source point moves along. For an
    // area from x = 40, a shift of -2 starts at mask column 0 and reads from canvas column 42.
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

bool ShapeMask::Darken(SURFOBJ* band, CLIPOBJ* clip, ULONG color) const
{
    // The mask may reach beyond the clip, and only the part within it counts.
    const EngineBitmap visible = CreateCanvas(area_);
    // Copying the mask to band coordinates lets the clip apply as it stands. What it excludes
    // stays black in the canvas and is passed over below.
    if (!visible || !EngineBitBlt({.target = visible.get(),
                                   .source = bitmap_.get(),
                                   .clip = clip,
                                   .targetRect = area_,
                                   .rop = Unmasked(kRopSource)}))
        return false;

    // Lowest byte first, the order in which the loop below meets the bytes of a pixel.
    const uint8_t ink[] = {uint8_t(color), uint8_t(color >> 8), uint8_t(color >> 16)};
    for (LONG y = area_.top; y < area_.bottom; ++y) {
        const uint8_t* dots = RowOf(*visible, y);
        uint8_t* row = RowOf(*band, y);
        for (LONG x = area_.left; x < area_.right; ++x) {
            // Most of a band is out of the shape, eight pixels to a byte.
            if (dots[x / 8] == 0) x |= 7;
            // The shift binds before the and: x = 43 tests 0x10 in byte 5. After a skip x is the
            // last pixel of an empty byte, so this test fails and the loop goes on to the next
            // byte.
            if (!(dots[x / 8] & 0x80 >> x % 8)) continue;
            uint8_t* pixel = row + std::size(ink) * x;
            for (size_t part = 0; part < std::size(ink); ++part)
                pixel[part] = std::min(pixel[part], ink[part]);
        }
    }
    return true;
}

EngineBitmap CreateCanvas(const RECTL& area)
{
    // The bitmap begins at (0, 0) and not at the area's corner, which spends some memory but lets
    // glyphs and clips be used without shifting them.
    return EngineBitmap({area.right, area.bottom}, BMF_1BPP);
}

} // namespace kt::render
