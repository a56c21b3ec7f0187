#include "host/engine/painting.h"

#include "host/engine/brush.h"
#include "host/engine/clip.h"

namespace kt::host {
namespace {

/// The runs of ones in row `y` of a mask, between the sides of `area`.
Region RunsOfRow(const Placed& mask, const RECTL& area, LONG y)
{
    const LONG offset = mask.origin.x;
    Region runs;
    ForEachRun(RowOf(*mask.bitmap, y - mask.origin.y), area.left - offset, area.right - offset,
               [&](LONG from, LONG to) {
                   runs.push_back({from + offset, y, to + offset, y + 1});
               });
    return runs;
}

/// Where `mask` has ones within `visible`. Rows that are alike share their rectangles.
Region RegionOfMask(const Placed& mask, const Region& visible)
{
    const auto sameColumns = [](const RECTL& a, const RECTL& b) { return a.left == b.left && a.right == b.right; };
    Region region;
    for (const RECTL& area : visible) {
        size_t rowAbove = region.size();
        for (LONG y = area.top; y < area.bottom; ++y) {
            const Region runs = RunsOfRow(mask, area, y);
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

bool BlitWithMaskAsClip(Surface& device, CLIPOBJ* clip, Blit blit, bool transparentBrush)
{
    const RECTL area = Intersection(Intersection(blit.area, blit.mask.Bounds()), BoundsOf(device));
    Clip shape(RegionOfMask(blit.mask, VisibleParts(clip, area)));
    blit.area = shape.rclBounds;
    blit.mask = {};
    blit.rop = MakeRop4(Foreground(blit.rop), transparentBrush ? kRopTarget : Foreground(blit.rop));
    return IsEmpty(blit.area) || CallBitBlt(device, &shape, blit);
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
    if (!blit.mask.bitmap || Background(blit.rop) != kRopTarget) return BlitAsBitmap(Surface::From(target), clip, blit);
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
