/*
 * Turns an engine brush into a stored bitmap, and that bitmap into a pattern the printer paints
 * with. RealizeXlBrush chooses between a hatch drawn here, the indices of an indexed pattern and
 * translated colours; Realize then lays record, palette and rows in one allocation.
 * SetBrushFromBrushObj selects a solid colour without any realisation, and hands a usable realised
 * pattern to DownloadBrushPattern, which sends it under the next id and notes the new brush in
 * `pdev.xl`.
 */
#include "pclscript/render/xl/xl_brush.h"

#include "pclscript/render/draw/rects.h"
#include "pclscript/render/xl/graphics_state.h"
#include "pclscript/render/xl/source_image.h"

namespace kt::render {
namespace {

constexpr LONG kHatchSize = 16;
constexpr ULONG kMaxPaletteCount = 256;
constexpr int kFirstPatternId = 10;
constexpr uint32_t kPatternIdCount = 10;

/// The lines of our hatches are two pixels wide.
bool IsOnHatchLine(ULONG style, LONG x, LONG y)
{
    const auto onLine = [](LONG across) { return Modulo(across, kHatchSize) < 2; };
    // Centres the line in the cell: with a size of 16 this is 7, so rows 7 and 8 are on a
    // horizontal line.
    constexpr LONG kMiddle = kHatchSize / 2 - 1;
    switch (style) {
    case HS_HORIZONTAL: return onLine(y - kMiddle);
    case HS_VERTICAL: return onLine(x - kMiddle);
    case HS_FDIAGONAL: return onLine(x - y);
    // The 2 makes this the mirror image of the other diagonal: x + y is 14 or 15 modulo 16 where x
    // - y is 0 or 1.
    case HS_BDIAGONAL: return onLine(x + y + 2);
    case HS_CROSS: return IsOnHatchLine(HS_HORIZONTAL, x, y) || IsOnHatchLine(HS_VERTICAL, x, y);
    default: return IsOnHatchLine(HS_FDIAGONAL, x, y) || IsOnHatchLine(HS_BDIAGONAL, x, y);
    }
}

/// Allocates the brush and fills it with `pixelAt(x, y)`.
template <class PixelSource>
bool Realize(BRUSHOBJ& brush, SIZEL size, ULONG format, std::span<const ULONG> palette, ULONG hatch,
             PixelSource pixelAt)
{
    const int depth = BitsPerPixel(format);
    // `uniform` starts true for indexed formats alone. The loop below can clear it but not set it,
    // so a direct-colour brush does not count as uniform.
    const XL_BRUSH fields = {size, format, palette.size(), hatch, IsIndexedFormat(format)};
    XL_BRUSH* realized = AllocateRealization(brush, fields, palette.size_bytes() + RowStride(size.cx, depth) * size.cy);
    if (!realized) return false;

    std::ranges::copy(palette, reinterpret_cast<ULONG*>(realized + 1));
    SURFOBJ rows = realized->Bitmap();
    // Needs at least one pixel, which is why RealizeXlBrush turns empty patterns away.
    const ULONG first = pixelAt(0, 0);
    SetPixels(rows, [&](LONG x, LONG y) {
        const ULONG pixel = pixelAt(x, y);
        realized->uniform &= pixel == first;
        return pixel;
    });
    return true;
}

/// How many device pixels a pixel of the brush is wide and high.
LONG MagnificationOf(const PDEV& pdev, const XL_BRUSH& brush)
{
    if (WantsFinePatterns(pdev)) return 1;
    const LONG dpi = pdev.devmode.dmPrintQuality;

    // A pixel of a hatch is a 200th of an inch, as nearly as can be.
    constexpr LONG kHatchDpi = 200;
    // Rounds to the nearest factor: 600 dpi gives 700 / 200 = 3, so a hatch cell covers 48 device
    // pixels; 75 dpi gives 0, which is raised to 1.
    if (brush.IsHatch()) return std::max<LONG>((dpi + kHatchDpi / 2) / kHatchDpi, 1);
    if (brush.format == BMF_1BPP && brush.uniform) return 1;

    // Keeps the magnified width and height within 16 bits.
    const LONG largest = UINT16_MAX / std::max(brush.size.cx, brush.size.cy);
    return std::min(PatternMagnification(dpi), largest);
}

} // namespace

SURFOBJ XL_BRUSH::Bitmap() const
{
    auto* behindPalette = const_cast<ULONG*>(Palette().data() + paletteCount);
    return DescribeBitmap(reinterpret_cast<uint8_t*>(behindPalette), size, format);
}

bool RealizeXlBrush(BRUSHOBJ& brush, const SURFOBJ* pattern, XLATEOBJ* translate, ULONG hatch)
{
    const bool hasTable = translate && (translate->flXlate & XO_TABLE) && translate->pulXlate;
    const auto table =
        hasTable ? std::span<const ULONG>(translate->pulXlate, translate->cEntries) : std::span<const ULONG>();

    if (hatch < HS_DDI_MAX) {
        static constexpr ULONG kBlackOnWhite[] = {kWhite, kBlack};
        return Realize(brush, {kHatchSize, kHatchSize}, BMF_1BPP, table.size() >= 2 ? table.first(2) : kBlackOnWhite,
                       hatch, [&](LONG x, LONG y) { return IsOnHatchLine(hatch, x, y); });
    }

    if (!pattern || BitsPerPixel(pattern->iBitmapFormat) == 0 || IsEmpty(BoundsOf(*pattern))) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    const auto stored = [&](LONG x, LONG y) { return PixelAt(*pattern, x, y); };
    // Without a table the palette stays empty, and the download then leaves the colours to
    // PlainImage's default palette.
    if (IsIndexedFormat(pattern->iBitmapFormat))
        return Realize(brush, pattern->sizlBitmap, pattern->iBitmapFormat, table, hatch, stored);

    const PixelTranslator translator(translate, pattern->iBitmapFormat);
    return Realize(brush, pattern->sizlBitmap, BMF_24BPP, {}, hatch,
                   [&](LONG x, LONG y) { return translator.ColorOf(stored(x, y)); });
}

const XL_BRUSH* UsableXlBrush(BRUSHOBJ* brush)
{
    const auto* realized = RealizationOf<XL_BRUSH>(brush);
    return realized && realized->paletteCount <= kMaxPaletteCount ? realized : nullptr;
}

bool IsDevicePattern(const PDEV& pdev, const XL_BRUSH& brush)
{
    return Has(pdev.deviceOptions, DeviceOptions::AnyPatternSize) || (brush.size.cx % 8 == 0 && brush.size.cy % 8 == 0);
}

void DownloadBrushPattern(PDEV& pdev, const XL_BRUSH& brush, bool transparent)
{
    // The ids run from 10 to 19, so the eleventh download takes the id of the first again.
    const int id = kFirstPatternId + pdev.xl.patternRingIndex;
    pdev.xl.patternRingIndex = (pdev.xl.patternRingIndex + 1) % kPatternIdCount;

    const SURFOBJ bitmap = brush.Bitmap();
    XLATEOBJ colors = DescribeColorTable(brush.Palette());
    // The image keeps a reference to `bitmap`, which must therefore live until WritePattern is
    // done.
    DeviceImage image = PlainImage(pdev, {bitmap, brush.paletteCount ? &colors : nullptr, BoundsOf(bitmap)});
    // Changes the image's copy of the palette only, so the realised brush keeps its background for
    // opaque use.
    if (transparent && brush.IsHatch()) image.palette.front() = kWhite;

    const LONG factor = MagnificationOf(pdev, brush);
    WritePattern(pdev, image, {brush.size.cx * factor, brush.size.cy * factor}, id);
    XlCommands().SInt16(Attribute::PatternSelectID, id).Do(Operator::SetBrushSource).WriteTo(pdev);
    // Stored without a comparison: the kind holds no pattern id, so two different patterns would
    // look equal.
    pdev.xl.brush = {PaintSource::Kind::Pattern};
}

bool SetBrushFromBrushObj(PDEV& pdev, BRUSHOBJ& brush, bool transparent)
{
    if (IsSolid(brush)) {
        SelectSolidBrush(pdev, brush.iSolidColor);
        return true;
    }
    const XL_BRUSH* realized = UsableXlBrush(&brush);
    if (realized) DownloadBrushPattern(pdev, *realized, transparent);
    return realized;
}

} // namespace kt::render
