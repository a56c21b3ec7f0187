#include "pclscript/render/draw/band/band_drawing.h"

#include "pclscript/render/draw/band/shape_mask.h"
#include "pclscript/render/draw/brushes.h"
#include "pclscript/render/draw/pen.h"
#include "pclscript/render/draw/pixels.h"
#include "pclscript/render/draw/rects.h"

namespace kt::render {
namespace {

constexpr LONG kOverlapStep = 16;

bool IsWhiteOnBand(const PDEV& pdev, ULONG color)
{
    if (pdev.bands.depth == 24) return color == kWhite;
    const auto palette = pdev.bands.depth == 1 ? std::span<const ULONG>(pdev.monoPalette) : pdev.palette256;
    return color < palette.size() && palette[color] == kWhite;
}

/// The engine emboldens by one pixel, which does not show at our resolutions in the dense strokes of double-byte
/// characters. This is how far they are smeared instead, along their baseline.
POINTL BoldSmear(const PDEV& pdev, FONTOBJ& font)
{
    constexpr FLONG kDoubleByteBold = FO_SIM_BOLD | FO_DBCS_FONT;
    if ((font.flFontType & kDoubleByteBold) != kDoubleByteBold || Has(pdev.hookControl, HookControl::EngineText))
        return {};
    XFORMOBJ* transform = FONTOBJ_pxoGetXform(&font);
    if (!transform) return {};

    // 5.4 font units, measured with a vector long enough to survive the engine's rounding.
    const POINTL baseline = TransformPoint(transform, {10000, 0});
    const auto smear = [](LONG length) { return LONG(int64_t(length) * 540 / 1000000); };

    const IFIMETRICS* metrics = FONTOBJ_pifi(&font);
    const auto* base = reinterpret_cast<const uint8_t*>(metrics);
    const bool vertical = metrics && *reinterpret_cast<const WCHAR*>(base + metrics->dpwszFaceName) == L'@';
    return vertical ? POINTL{smear(baseline.y), smear(baseline.x)} : POINTL{smear(baseline.x), smear(baseline.y)};
}

/// Has the next band start higher up, when the smear would be cut off at the edge of this one.
void ReserveOverlap(BandState& bands, const RECTL& area, LONG smear)
{
    if (area.bottom + smear <= bands.size.cy) return;
    bands.overlapAfter = RoundUp(std::max(bands.overlapAfter, smear), kOverlapStep);
    bands.overlapBefore = RoundUp(std::max(bands.overlapBefore, -smear), kOverlapStep);
}

/// Draws the bare glyphs, white on black, on `canvas` and adds them to the mask at every step of the smear.
void SmearGlyphs(ShapeMask& mask, SURFOBJ* canvas, const TextCall& call, const RECTL& area, POINTL smear)
{
    BRUSHOBJ white = SolidBrush(kWhite);
    EngineBitBlt({.target = canvas, .targetRect = area, .rop = Unmasked(kRopBlack)});
    EngineTextOut({.target = canvas,
                   .string = call.string,
                   .font = call.font,
                   .clip = call.clip,
                   .foreBrush = &white,
                   .brushOrigin = call.brushOrigin,
                   .mix = call.mix});

    POINTL shift{};
    mask.Add(canvas, shift);
    while (shift.x != smear.x) {
        shift.x += smear.x > 0 ? 1 : -1;
        mask.Add(canvas, shift);
    }
    while (shift.y != smear.y) {
        shift.y += smear.y > 0 ? 1 : -1;
        mask.Add(canvas, shift);
    }
}

/// Without room for a canvas the band itself serves as one, and is put back afterwards.
bool FillBoldMask(ShapeMask& mask, const TextCall& call, const RECTL& area, POINTL smear)
{
    if (const EngineBitmap canvas = CreateCanvas(area)) {
        SmearGlyphs(mask, canvas.get(), call, area, smear);
        return true;
    }
    const EngineBitmap saved(SizeOf(area), call.target->iBitmapFormat);
    if (!saved || !CombineBitmaps(saved.get(), BoundsOf(*saved), call.target, Corner(area))) return false;
    SmearGlyphs(mask, call.target, call, area, smear);
    return CombineBitmaps(call.target, area, saved.get(), {});
}

} // namespace

bool RasterTextOut(PDEV& pdev, TextCall call)
{
    BRUSHOBJ black = SolidBrush(kBlack);
    if (WantsBlackText(pdev) && call.foreBrush && !(pdev.keepWhite && IsWhiteOnBand(pdev, call.foreBrush->iSolidColor)))
        call.foreBrush = &black;

    const POINTL smear = BoldSmear(pdev, *call.font);
    const RECTL area = Intersection(Ordered(call.string->rclBkGround), BoundsOf(*call.target));
    if ((smear.x == 0 && smear.y == 0) || IsEmpty(area)) return EngineTextOut(call);

    ReserveOverlap(pdev.bands, area, smear.y);
    ShapeMask mask(area);
    if (!mask || !FillBoldMask(mask, call, area, smear)) return EngineTextOut(call);
    return EngineTextOut(call) &&
           mask.Paint(call.target, call.clip, call.foreBrush, PointOrZero(call.brushOrigin), kRopPattern);
}

} // namespace kt::render
