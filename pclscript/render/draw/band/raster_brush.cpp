/*
 * Turns an engine brush into the record that raster drawing works from, and finds the origin that
 * aligns its pattern to the page. A dithered colour, a hatch or an unmasked pattern needs only the
 * record, while a usable mask is magnified into the same allocation.
 */
#include "pclscript/render/draw/band/raster_brush.h"

#include "pclscript/render/draw/pixels.h"
#include "pclscript/render/draw/rects.h"

namespace kt::render {
namespace {

using Kind = RASTER_BRUSH::Kind;

constexpr SIZEL kDitherCell = {32, 32};

bool RealizeMaskedPattern(BRUSHOBJ& brush, SIZEL size, const SURFOBJ& mask, LONG factor)
{
    const SIZEL tile = {size.cx * factor, size.cy * factor};
    // An 8 by 8 pattern at factor 4 gives 32 by 32 dots: four bytes a row, 128 in all.
    const ULONG maskSize = RowStride(tile.cx, 1) * tile.cy;
    RASTER_BRUSH* realized = AllocateRealization(brush, RASTER_BRUSH{Kind::Pattern, size, maskSize}, maskSize);
    if (!realized) return false;

    SURFOBJ magnified = DescribeBitmap(reinterpret_cast<uint8_t*>(realized + 1), tile, BMF_1BPP);
    SetPixels(magnified, [&](LONG x, LONG y) {
        // The division undoes the magnification, and the remainder repeats a mask smaller than the
        // pattern. At factor 4, x = 13 reads column 3.
        return PixelAt(mask, x / factor % mask.sizlBitmap.cx, y / factor % mask.sizlBitmap.cy);
    });
    return true;
}

} // namespace

bool RealizeRasterBrush(const PDEV& pdev, BRUSHOBJ& brush, const SURFOBJ* pattern, const SURFOBJ* mask, ULONG hatch)
{
    // With this bit the rest of the number is a colour, and the engine passes no pattern.
    if (hatch & RB_DITHERCOLOR) return AllocateRealization(brush, RASTER_BRUSH{Kind::DitherColor, kDitherCell}, 0);
    // An empty pattern must stop here, because PageAlignedOrigin divides by the size.
    if (!pattern || IsEmpty(BoundsOf(*pattern))) return false;

    const SIZEL size = pattern->sizlBitmap;
    if (hatch < HS_DDI_MAX) return AllocateRealization(brush, RASTER_BRUSH{Kind::Hatch, size}, 0);
    if (!mask || !HasPixels(*mask) || IsEmpty(BoundsOf(*mask)))
        return AllocateRealization(brush, RASTER_BRUSH{Kind::Pattern, size}, 0);

    const bool magnified = !Has(pdev.hookControl, HookControl::EngineFills);
    return RealizeMaskedPattern(brush, size, *mask, magnified ? PatternMagnification(pdev.devmode.dmPrintQuality) : 1);
}

POINTL PageAlignedOrigin(const PDEV& pdev, const RASTER_BRUSH& brush)
{
    const POINTL band = pdev.bands.origin;
    // With a pattern height of 8 and a band that starts at page row 100, this gives 4: band row 4
    // is page row 104, a multiple of 8.
    return {brush.size.cx - band.x % brush.size.cx, brush.size.cy - band.y % brush.size.cy};
}

} // namespace kt::render
