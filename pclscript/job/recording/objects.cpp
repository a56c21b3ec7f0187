#include "pclscript/job/recording/objects.h"

#include "pclscript/job/recording/dib.h"
#include "pclscript/render/draw/pen.h"
#include "pclscript/render/xl/xl_brush.h"

namespace kt::render {
namespace {

DWORD JoinAndCapStyle(const LINEATTRS& line)
{
    const DWORD join = line.iJoin == JOIN_ROUND   ? PS_JOIN_ROUND
                       : line.iJoin == JOIN_BEVEL ? PS_JOIN_BEVEL
                                                  : PS_JOIN_MITER;
    const DWORD cap = line.iEndCap == ENDCAP_ROUND    ? PS_ENDCAP_ROUND
                      : line.iEndCap == ENDCAP_SQUARE ? PS_ENDCAP_SQUARE
                                                      : PS_ENDCAP_FLAT;
    return join | cap;
}

/// The lengths of the dashes and gaps in dots.
std::vector<DWORD> DashesOf(XFORMOBJ* transform, const LINEATTRS& line, LONG dpi)
{
    constexpr LONG kCosmeticStepsPerInch = 25;
    std::vector<DWORD> dashes;
    for (const FLOAT_LONG& entry : std::span(line.pstyle, line.pstyle ? line.cstyle : 0)) {
        const LONG length =
            IsGeometric(line) ? TransformPenWidth(transform, entry.e) : entry.l * (dpi / kCosmeticStepsPerInch);
        dashes.push_back(std::max<LONG>(length, 1));
    }
    return dashes;
}

RecordedBrush CreatePatternBrushRecord(const PDEV& pdev, EmfPageWriter& page, const XL_BRUSH& brush)
{
    const int depth = BitsPerPixel(brush.format);
    const bool lacksColors = IsIndexedFormat(brush.format) && brush.paletteCount < 2;
    const std::span<const ULONG> colors = lacksColors ? DefaultPalette(pdev, depth) : brush.Palette();
    if (brush.IsHatch())
        return {page.CreateBrush(BS_HATCHED, colors[1], brush.hatchStyle), TwoColors{colors[0], colors[1]}};

    Dib pattern = PatternToDib(brush.Bitmap(), colors);
    if (depth == 1) {
        constexpr LONG kPixelsPerMetreAt600Dpi = 23622;
        pattern.header.biXPelsPerMeter = pattern.header.biYPelsPerMeter = kPixelsPerMetreAt600Dpi;
        return {page.CreateMonoBrush(pattern), TwoColors{.background = colors[1], .foreground = colors[0]}};
    }
    RecordedBrush recorded = {page.CreatePatternBrush(pattern)};
    if (colors.size() == 2) recorded.colors = {colors[0], colors[1]};
    return recorded;
}

} // namespace

ScopedColors::ScopedColors(EmfPageWriter& page, std::optional<TwoColors> colors, bool transparent)
{
    if (!colors) return;
    background_.emplace(page, DcSetting::BkColor, transparent ? kWhite : colors->background);
    foreground_.emplace(page, DcSetting::TextColor, colors->foreground);
}

std::optional<RecordedBrush> RealizeRecordedBrush(const PDEV& pdev, EmfPageWriter& page, BRUSHOBJ* brush)
{
    if (brush && IsSolid(*brush)) return RecordedBrush{page.CreateBrush(BS_SOLID, brush->iSolidColor)};
    const XL_BRUSH* pattern = UsableXlBrush(brush);
    if (!pattern) return std::nullopt;
    return CreatePatternBrushRecord(pdev, page, *pattern);
}

ObjectId CreatePenFromLineAttrs(EmfPageWriter& page, XFORMOBJ* transform, const LINEATTRS& line, COLORREF color)
{
    const LONG width = GetLinePenWidth(transform, line);
    const std::vector<DWORD> dashes = DashesOf(transform, line, page.Dpi());
    if (!IsGeometric(line) && dashes.empty()) return page.CreatePen(PS_SOLID, width, color);

    // A cosmetic pen with dashes becomes a geometric one, so that they are scaled with the page.
    const DWORD shape = IsGeometric(line) ? JoinAndCapStyle(line) : 0;
    if (shape & PS_JOIN_MITER) page.SetMiterLimit(line.eMiterLimit);
    return page.CreateGeometricPen(shape | (dashes.empty() ? PS_SOLID : PS_USERSTYLE), width, color, dashes);
}

} // namespace kt::render
