/*
 * Draws pattern brushes magnified, by building one enlarged tile and laying it over the target.
 * DecomposePatternBlt cuts the call to its visible part, prepares the tile and, where needed, a
 * brush mask and a scratch bitmap, then has StepRunner work through the program for the raster
 * operation. Steps that read the pattern go through TilePatternBlt, the rest are single blits.
 * Tiles are placed by the band's origin, so a pattern runs on from band to band.
 */
#include "pclscript/render/draw/band/pattern_tile.h"

#include "pclscript/render/draw/band/rop_steps.h"
#include "pclscript/render/draw/pixels.h"
#include "pclscript/render/draw/rects.h"

#include <algorithm>

namespace kt::render {
namespace {

/// Magnifies the top left corner of the tile to all of it. Going backwards, no pixel is overwritten before it is read.
void ExpandTileByFactor(const SURFOBJ& tile, LONG factor)
{
    // With a factor of 4, pixel (7, 7) reads (1, 1), which is itself written later, from (0, 0). A
    // source never lies right of or below its target, hence both loops must count down.
    for (LONG y = tile.sizlBitmap.cy - 1; y >= 0; --y)
        for (LONG x = tile.sizlBitmap.cx - 1; x >= 0; --x)
            WritePixel(RowOf(tile, y), tile.iBitmapFormat, x, PixelAt(tile, x / factor, y / factor));
}

/// Runs the steps of one blit.
class StepRunner {
public:
    /// The call has a mask only if its background leaves the destination alone.
    StepRunner(const BitBltCall& call, POINTL bandOrigin, SURFOBJ* tile, SURFOBJ* brushMask, SURFOBJ* scratch)
        : call_(call), bandOrigin_(bandOrigin), tile_(tile), brushMask_(brushMask), scratch_(scratch)
    {}

    bool Run(const RopStep& step) const
    {
        // Such a step would leave its target as it is.
        if (step.rop == kRopDest) return true;

        // Only steps onto the destination obey the mask and clip of the call. The scratch is
        // filled whole, from its own corner at zero.
        BitBltCall blit = step.to == RopOperand::Dest
                              ? BitBltCall{.target = call_.target,
                                           .mask = call_.mask,
                                           .clip = call_.clip,
                                           .targetRect = call_.targetRect,
                                           .maskPoint = call_.maskPoint}
                              : BitBltCall{.target = scratch_, .targetRect = BoundsOf(*scratch_)};
        // The brush's mask can take this place because DecomposePatternBlt makes one only for a
        // call without a mask.
        if (step.from == RopOperand::Pattern && brushMask_) blit.mask = brushMask_;
        blit.rop = blit.mask ? Masked(step.rop) : Unmasked(step.rop);

        switch (step.from) {
        case RopOperand::Pattern:
            blit.source = tile_;
            // The scratch counts from zero and the target from its place on the band. The origin
            // is shifted between the two, so that a pixel meets the same part of the tile in both.
            return TilePatternBlt(blit, PointForPart(bandOrigin_, blit.targetRect, call_.targetRect),
                                  brushMask_ ? MaskMode::Tile : MaskMode::Target);
        case RopOperand::Source:
            blit.source = call_.source;
            blit.sourcePoint = call_.sourcePoint;
            blit.translate = call_.translate;
            break;
        case RopOperand::Dest:
            blit.source = call_.target;
            blit.sourcePoint = Corner(call_.targetRect);
            break;
        // The scratch has the size of the target rectangle, so it is read from its corner and
        // needs no source point.
        default: blit.source = scratch_; break;
        }
        return EngineBitBlt(blit);
    }

private:
    BitBltCall call_;
    POINTL bandOrigin_;
    SURFOBJ* tile_;
    SURFOBJ* brushMask_;
    SURFOBJ* scratch_;
};

EngineBitmap CreateBrushMask(const RASTER_BRUSH& brush, SIZEL tileSize)
{
    EngineBitmap mask(tileSize, BMF_1BPP);
    // The bits are copied unscaled into a mask as large as the magnified tile. The smaller of the
    // two sizes limits the copy, so neither buffer is overrun.
    if (mask) std::copy_n(brush.MaskBits().begin(), std::min(brush.maskSize, mask->cjBits), BitsOf(*mask).begin());
    return mask;
}

} // namespace

EngineBitmap CreateScaledPatternTile(const PDEV& pdev, const RASTER_BRUSH& realized, BRUSHOBJ* brush, ULONG format)
{
    const LONG factor = PatternMagnification(pdev.devmode.dmPrintQuality);
    // Nothing to magnify: the empty result makes the callers leave the brush to the engine.
    if (factor == 1) return {};

    EngineBitmap tile({realized.size.cx * factor, realized.size.cy * factor}, format);
    if (!tile) return {};
    const RECTL period = RectAt({}, realized.size);
    // The brush is drawn once at its natural size into the top left corner, in the format of the
    // target. An 8x8 pattern with a factor of 4 fills a quarter of each side of a 32x32 tile, and
    // the expansion then covers the rest.
    if (!EngineBitBlt({.target = tile.get(), .targetRect = period, .brush = brush, .rop = Unmasked(kRopPattern)}))
        return {};
    ExpandTileByFactor(*tile, factor);
    return tile;
}

bool TilePatternBlt(const BitBltCall& call, POINTL origin, MaskMode maskMode)
{
    const RECTL& area = call.targetRect;
    const SIZEL tile = call.source->sizlBitmap;
    RECTL piece;
    for (piece.top = area.top; piece.top < area.bottom; piece.top = piece.bottom) {
        const LONG tileY = Modulo(origin.y + piece.top, tile.cy);
        // A piece ends where the tile does. With 32 rows and origin.y + top at 70, tileY is 6, so
        // the first piece is 26 rows high; the next ones start at row 0, and the last is cut at
        // the bottom of the area.
        piece.bottom = std::min(piece.top + tile.cy - tileY, area.bottom);
        for (piece.left = area.left; piece.left < area.right; piece.left = piece.right) {
            const LONG tileX = Modulo(origin.x + piece.left, tile.cx);
            piece.right = std::min(piece.left + tile.cx - tileX, area.right);

            BitBltCall blit = call.CutTo(piece);
            blit.sourcePoint = {tileX, tileY};
            // A mask of the tile's size repeats with it and is read at the same point. A mask of
            // the target's shape keeps the point that belongs to the piece.
            if (maskMode == MaskMode::Tile) blit.maskPoint = blit.sourcePoint;
            // A piece wholly inside a simple clip needs no clipping. A complex clip may have holes
            // within its bounds, so it stays.
            if (ComplexityOf(call.clip) != DC_COMPLEX && IntersectClipBounds(call.clip, piece) == piece)
                blit.clip = nullptr;
            if (!EngineBitBlt(blit)) return false;
        }
    }
    // An empty area counts as not drawn, so callers settle that case before they come here.
    return !IsEmpty(area);
}

bool DecomposePatternBlt(const PDEV& pdev, const BitBltCall& whole, const RASTER_BRUSH& brush)
{
    // A mask can keep our steps off the destination, but a second operation under it is beyond them.
    const bool transparent = IsTransparent(whole.rop);
    if (whole.mask && !transparent && Background(whole.rop) != Foreground(whole.rop)) return false;

    // The engine passes the rectangle of the whole page's drawing, of which this band may hold little.
    const RECTL visible = VisiblePart(*whole.target, whole.clip, Ordered(whole.targetRect));
    if (IsEmpty(visible)) return true;
    BitBltCall call = whole.CutTo(visible);
    // Both halves of the operation are equal at this point, so the mask decides nothing and is
    // dropped.
    if (!transparent) call.mask = nullptr;

    const ULONG format = call.target->iBitmapFormat;
    const EngineBitmap tile = CreateScaledPatternTile(pdev, brush, call.brush, format);
    if (!tile) return false;

    EngineBitmap brushMask;
    // A transparent operation without a mask in the call takes its mask from the brush.
    if (transparent && !call.mask && brush.maskSize != 0) brushMask = CreateBrushMask(brush, tile->sizlBitmap);

    const RopProgram& program = RopProgramFor(Foreground(call.rop));
    EngineBitmap scratch;
    if (std::ranges::count(program, RopOperand::Scratch, &RopStep::to) > 0) {
        scratch = EngineBitmap(SizeOf(visible), format);
        // The scratch starts as a copy of the old destination, which later steps can still combine
        // after the target itself has changed.
        if (!scratch || !CombineBitmaps(scratch.get(), BoundsOf(*scratch), call.target, Corner(visible))) return false;
    }

    const StepRunner runner(call, pdev.bands.origin, tile.get(), brushMask.get(), scratch.get());
    // Steps build on the results of earlier ones, so they run in order and stop at the first that
    // fails.
    return std::ranges::all_of(program, [&](const RopStep& step) { return runner.Run(step); });
}

} // namespace kt::render
