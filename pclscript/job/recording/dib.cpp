#include "pclscript/job/recording/dib.h"

#include "pclscript/render/draw/pixels.h"

#include <bit>

namespace kt::render {
namespace {

constexpr int kTrueColorDepth = 24;

/// Fills one row of a DIB, whose true colours have blue first.
class RowConverter {
public:
    RowConverter(ULONG format, XLATEOBJ* translate)
        : format_(format), translator_(translate, format),
          asStored_(IsIndexedFormat(format) ||
                    (format == BMF_24BPP && GetPixelXlateMode(translate, format) == PixelXlateMode::SwapRedAndBlue))
    {}

    void operator()(const uint8_t* row, LONG left, LONG count, uint8_t* out) const
    {
        if (asStored_) return ExtractPixels(row, left, count, format_, {out, (count * BitsPerPixel(format_) + 7u) / 8});
        for (LONG x = 0; x < count; ++x)
            WritePixel(out, BMF_24BPP, x, SwapRedAndBlue(translator_.ColorOf(ReadPixel(row, format_, left + x))));
    }

private:
    ULONG format_;
    PixelTranslator translator_;
    bool asStored_;
};

Dib MakeDib(const SURFOBJ& source, XLATEOBJ* translate, const RECTL& area, std::span<const ULONG> colors,
            uint8_t padding)
{
    const int depth = IsIndexedFormat(source.iBitmapFormat) ? BitsPerPixel(source.iBitmapFormat) : kTrueColorDepth;
    const size_t stride = RowStride(Width(area), depth);
    Dib dib = {.header = {.biSize = sizeof(BITMAPINFOHEADER),
                          .biWidth = Width(area),
                          .biHeight = Height(area),
                          .biPlanes = 1,
                          .biBitCount = WORD(depth),
                          .biCompression = BI_RGB,
                          .biSizeImage = stride * Height(area)}};
    for (const ULONG color : colors)
        dib.colors.push_back(std::bit_cast<RGBQUAD>(SwapRedAndBlue(color)));

    dib.bits.assign(dib.header.biSizeImage, padding);
    const RowConverter convert(source.iBitmapFormat, translate);
    for (LONG y = area.top; y < area.bottom; ++y)
        convert(RowOf(source, y), area.left, Width(area), &dib.bits[(area.bottom - 1 - y) * stride]);
    return dib;
}

} // namespace

std::vector<ULONG> SourceColors(const PDEV& pdev, const SURFOBJ& source, XLATEOBJ* translate)
{
    if (!IsIndexedFormat(source.iBitmapFormat)) return {};
    const int depth = BitsPerPixel(source.iBitmapFormat);
    const std::span<const ULONG> table = translate ? ColorTableOf(translate) : DefaultPalette(pdev, depth);

    // A translation whose table cannot be read still answers for each index.
    std::vector<ULONG> colors(size_t(1) << depth);
    for (ULONG index = 0; index < colors.size(); ++index)
        colors[index] = table.empty()          ? XLATEOBJ_iXlate(translate, index)
                        : index < table.size() ? table[index]
                                               : kBlack;
    return colors;
}

Dib SurfaceToDib(const PDEV& pdev, const SURFOBJ& source, XLATEOBJ* translate, const RECTL& area)
{
    return MakeDib(source, translate, area, SourceColors(pdev, source, translate), 0xFF);
}

Dib PatternToDib(const SURFOBJ& pattern, std::span<const ULONG> colors)
{
    const size_t mostColors = IsIndexedFormat(pattern.iBitmapFormat) ? 1u << BitsPerPixel(pattern.iBitmapFormat) : 0;
    Dib dib = MakeDib(pattern, nullptr, BoundsOf(pattern), colors.first(std::min(colors.size(), mostColors)), 0);
    dib.header.biClrUsed = dib.colors.size();
    return dib;
}

} // namespace kt::render
