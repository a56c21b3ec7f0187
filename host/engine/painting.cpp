#include "host/engine/painting.h"

#include "host/engine/brush.h"
#include "host/engine/clip.h"

namespace kt::host {
namespace {

/// The runs of ones, or of zeros, in row `y` of a mask, between the sides of `area`.
Region RunsOfRow(const Placed& mask, const RECTL& area, LONG y, bool ones)
{
    const LONG offset = mask.origin.x;
    Region runs;
    const auto add = [&](LONG from, LONG to) {
        if (from < to) runs.push_back({from, y, to, y + 1});
    };
    LONG gap = area.left;
    ForEachRun(RowOf(*mask.bitmap, y - mask.origin.y), area.left - offset, area.right - offset,
               [&](LONG from, LONG to) {
                   if (ones) return add(from + offset, to + offset);
                   add(gap, from + offset);
                   gap = to + offset;
               });
    if (!ones) add(gap, area.right);
    return runs;
}

/// Where `mask` has ones, or zeros, within `visible`. Rows that are alike share their rectangles.
Region RegionOfMask(const Placed& mask, const Region& visible, bool ones)
{
    const auto sameColumns = [](const RECTL& a, const RECTL& b) { return a.left == b.left && a.right == b.right; };
    Region region;
    for (const RECTL& area : visible) {
        size_t rowAbove = region.size();
        for (LONG y = area.top; y < area.bottom; ++y) {
            const Region runs = RunsOfRow(mask, area, y, ones);
            const auto above = std::span(region).subspan(rowAbove);
            if (std::ranges::equal(runs, above, sameColumns)) {
                for (RECTL& rectangle : above)
                    ++rectangle.bottom;
            } else {
                rowAbove = region.size();
                region.insert(region.end(), runs.begin(), runs.end());
            }
        }
    }
    return region;
}

/// A device's page cannot be read back, so each side of the mask is drawn as a blit of its own, clipped to that side:
/// the foreground where the mask has ones and the background where it has zeros. Both then see the page as it is.
bool BlitWithMaskAsClip(Surface& device, CLIPOBJ* clip, Blit blit, bool transparentBrush)
{
    const BYTE foreground = Foreground(blit.rop), background = Background(blit.rop);
    const RECTL area = Intersection(Intersection(blit.area, blit.mask.Bounds()), BoundsOf(device));
    const Region visible = VisibleParts(clip, area);
    const auto drawSide = [&](bool ones, ROP4 rop) {
        Clip shape(RegionOfMask(blit.mask, visible, ones));
        Blit side = blit;
        side.area = shape.rclBounds;
        side.mask = {};
        side.rop = rop;
        return IsEmpty(side.area) || CallBitBlt(device, &shape, side);
    };
    // A transparent brush still chooses between the two operations within the mask's ones.
    return drawSide(true, MakeRop4(foreground, transparentBrush ? background : foreground)) &&
           (background == kRopTarget || drawSide(false, MakeRop4(background, background)));
}

/// A page cannot be read back, so the blit is done on white paper.
bool BlitAsBitmap(Surface& device, CLIPOBJ* clip, const Blit& blit)
{
    return ForEachStrip(VisibleBounds(clip, Intersection(blit.area, BoundsOf(device))), [&](RECTL strip) {
        Clip visible(VisibleParts(clip, strip), strip);
        if (visible.Rectangles().empty()) return true;
        Surface paper(SizeOf(strip), device.iBitmapFormat);
        RECTL all = BoundsOf(paper);
        EngEraseSurface(&paper, &all, device.palette.PixelOf(kWhite));

        Blit moved = blit;
        moved.area = all;
        for (POINTL* origin : {&moved.source.origin, &moved.mask.origin, &moved.brushOrigin})
            *origin = *origin - Corner(strip);
        POINTL corner = {};
        return BlitOntoBitmap(paper, nullptr, moved) &&
               Succeeded(device.draw.copyBits(&device, &paper, &visible, nullptr, &strip, &corner));
    });
}

} // namespace

bool CallBitBlt(Surface& target, CLIPOBJ* clip, Blit blit)
{
    POINTL sourceCorner = Corner(blit.area) - blit.source.origin, maskCorner = Corner(blit.area) - blit.mask.origin;
    if (blit.rop == MakeRop4(kRopSource, kRopSource))
        return Succeeded(
            target.draw.copyBits(&target, blit.source.bitmap, clip, blit.translation, &blit.area, &sourceCorner));
    return Succeeded(target.draw.bitBlt(&target, blit.source.bitmap, blit.mask.bitmap, clip, blit.translation,
                                        &blit.area, &sourceCorner, &maskCorner, blit.brush, &blit.brushOrigin,
                                        blit.rop));
}

bool EngineBlit(SURFOBJ& target, CLIPOBJ* clip, const Blit& blit)
{
    if (IsBitmap(target)) return BlitOntoBitmap(target, clip, blit);
    if (!blit.mask.bitmap) return BlitAsBitmap(Surface::From(target), clip, blit);
    const Brush* brush = Brush::WithPattern(blit.brush);
    return BlitWithMaskAsClip(Surface::From(target), clip, blit, brush && brush->Mask());
}

bool PaintThroughMask(SURFOBJ& target, CLIPOBJ* clip, const Placed& mask, BRUSHOBJ* brush, const POINTL* brushOrigin,
                      MIX mix)
{
    return EngineBlit(target, clip,
                      {.area = mask.Bounds(),
                       .rop = MakeRop4(RopOfMode(mix), kRopTarget),
                       .mask = mask,
                       .brush = brush,
                       .brushOrigin = PointOrZero(brushOrigin)});
}

} // namespace kt::host

using namespace kt;
using namespace kt::host;

BOOL APIENTRY EngBitBlt(SURFOBJ* target, SURFOBJ* source, SURFOBJ* mask, CLIPOBJ* clip, XLATEOBJ* translation,
                        RECTL* area, POINTL* sourceCorner, POINTL* maskCorner, BRUSHOBJ* brush, POINTL* brushOrigin,
                        ROP4 rop)
{
    const RECTL ordered = Ordered(*area);
    return EngineBlit(*target, clip,
                      {ordered,
                       rop,
                       {source, Corner(ordered) - PointOrZero(sourceCorner)},
                       translation,
                       {mask, Corner(ordered) - PointOrZero(maskCorner)},
                       brush,
                       PointOrZero(brushOrigin)});
}

BOOL APIENTRY EngCopyBits(SURFOBJ* target, SURFOBJ* source, CLIPOBJ* clip, XLATEOBJ* translation, RECTL* area,
                          POINTL* sourceCorner)
{
    return EngBitBlt(target, source, nullptr, clip, translation, area, sourceCorner, nullptr, nullptr, nullptr,
                     MakeRop4(kRopSource, kRopSource));
}

BOOL APIENTRY EngEraseSurface(SURFOBJ* target, RECTL* area, ULONG color)
{
    // All bits set is a colour here, which a brush would take for a pattern.
    BRUSHOBJ brush = {color == kNoSolidColor ? kWhite : color};
    return EngineBlit(*target, nullptr, {.area = *area, .rop = MakeRop4(kRopPattern, kRopPattern), .brush = &brush});
}
