#include "pclscript/render/xl/source_image.h"

#include "pclscript/render/draw/pixels.h"
#include "pclscript/render/draw/rects.h"
#include "pclscript/render/xl/graphics_state.h"

namespace kt::render {
namespace {

bool IsIndexed(const SourceImage& source)
{
    return IsIndexedFormat(source.bitmap.iBitmapFormat);
}

int DepthOf(const SourceImage& source)
{
    return BitsPerPixel(source.bitmap.iBitmapFormat);
}

bool IsPass(const SourceImage& source, TRANSPARENCY_KEY::Pass pass)
{
    return source.key && source.key->pass == pass;
}

/// A colour for every index of an indexed source: white where its table has none, and for the transparent one.
std::vector<ULONG> PaletteOf(const PDEV& pdev, const SourceImage& source)
{
    std::span<const ULONG> table = ColorTableOf(source.translate);
    if (table.empty()) table = DefaultPalette(pdev, DepthOf(source));

    std::vector<ULONG> palette(size_t(1) << DepthOf(source), kWhite);
    std::copy_n(table.begin(), std::min(table.size(), palette.size()), palette.begin());
    if (IsPass(source, TRANSPARENCY_KEY::Pass::Image) && source.key->pixel < palette.size())
        palette[source.key->pixel] = kWhite;
    return palette;
}

/// Reads the pixels of a source of any format. Positions count from the corner of its rectangle.
class SourceReader {
public:
    SourceReader(const PDEV& pdev, const SourceImage& source)
        : source_(source), translator_(source.translate, source.bitmap.iBitmapFormat)
    {
        if (IsIndexed(source))
            palette_ = PaletteOf(pdev, source);
        else if (source.key)
            keyColor_ = translator_.ColorOf(source.key->pixel);
    }

    COLORREF ColorAt(LONG x, LONG y) const
    {
        const uint32_t pixel = StoredAt(x, y);
        if (!palette_.empty()) return palette_[pixel];
        const COLORREF color = translator_.ColorOf(pixel);
        return color == keyColor_ ? kWhite : color;
    }

    bool IsKeyAt(LONG x, LONG y) const
    {
        const uint32_t pixel = StoredAt(x, y);
        return palette_.empty() ? translator_.ColorOf(pixel) == keyColor_ : pixel == source_.key->pixel;
    }

private:
    uint32_t StoredAt(LONG x, LONG y) const
    {
        return PixelAt(source_.bitmap, source_.rect.left + x, source_.rect.top + y);
    }

    SourceImage source_;
    PixelTranslator translator_;
    std::vector<ULONG> palette_;
    std::optional<COLORREF> keyColor_;
};

DeviceImage IndexedImage(const PDEV& pdev, const SourceImage& source)
{
    return {SizeOf(source.rect), DepthOf(source), PaletteOf(pdev, source), [source](LONG y, std::span<uint8_t> row) {
                const RECTL& rect = source.rect;
                ExtractPixels(RowOf(source.bitmap, rect.top + y), rect.left, Width(rect), source.bitmap.iBitmapFormat,
                              row);
            }};
}

DeviceImage DirectImage(const PDEV& pdev, const SourceImage& source)
{
    const SIZEL size = SizeOf(source.rect);
    const bool color = IsColorOutput(pdev);
    return {size,
            color ? 24 : 8,
            {},
            [&pdev, size, color, reader = SourceReader(pdev, source)](LONG y, std::span<uint8_t> row) {
                for (LONG x = 0; x < size.cx; ++x) {
                    if (color)
                        WritePixel(row.data(), BMF_24BPP, x, reader.ColorAt(x, y));
                    else
                        row[x] = GrayFromRgb(pdev, reader.ColorAt(x, y));
                }
            }};
}

DeviceImage TransparencyMask(const PDEV& pdev, const SourceImage& source)
{
    const SIZEL size = SizeOf(source.rect);
    return InkImage(size, [size, reader = SourceReader(pdev, source)](LONG y, std::span<uint8_t> row) {
        for (LONG x = 0; x < size.cx; ++x)
            WritePixel(row.data(), BMF_1BPP, x, reader.IsKeyAt(x, y));
    });
}

/// The source pixel under the middle of destination pixel `index`.
LONG SampleOf(LONG index, LONG sourceLength, LONG destLength)
{
    return LONG((2 * int64_t(index) + 1) * sourceLength / (2 * destLength));
}

/// Makes the rows of a source that is halftoned at the size and place of its destination.
class Halftoner {
public:
    Halftoner(const PDEV& pdev, const SourceImage& source, const RECTL& dest)
        : pdev_(pdev), reader_(pdev, source), sourceSize_(SizeOf(source.rect)), dest_(dest), levels_(Width(dest))
    {
        for (LONG x = 0; x < Width(dest); ++x)
            columns_.push_back(SampleOf(x, sourceSize_.cx, Width(dest)));
    }

    void operator()(LONG y, std::span<uint8_t> row)
    {
        ReadLevels(SampleOf(y, sourceSize_.cy, Height(dest_)));
        const DitherMatrix& matrix = pdev_.dither;
        const uint8_t* thresholds = &matrix.thresholds[Modulo(dest_.top + y, matrix.height) * matrix.width];
        LONG cell = Modulo(dest_.left, matrix.width);
        for (LONG x = 0; x < Width(dest_); ++x) {
            if (thresholds[cell] >= levels_[x]) WritePixel(row.data(), BMF_1BPP, x, 1);
            if (++cell == matrix.width) cell = 0;
        }
    }

private:
    /// A colour on the scale of the thresholds. White lies above them all, so that paper stays paper.
    int LevelOf(COLORREF color) const
    {
        const uint8_t gray = GrayFromRgb(pdev_, color);
        if (gray == UINT8_MAX) return INT_MAX;
        const int toned = pdev_.toneCurve ? (*pdev_.toneCurve)[gray] : gray;
        return (toned + Has(pdev_.dither.flags, DitherFlags::FullRange)) >> (8 - pdev_.dither.bits);
    }

    void ReadLevels(LONG sourceRow)
    {
        if (std::exchange(sourceRow_, sourceRow) == sourceRow) return;
        for (size_t x = 0; x < columns_.size(); ++x) {
            const bool repeated = x > 0 && columns_[x] == columns_[x - 1];
            levels_[x] = repeated ? levels_[x - 1] : LevelOf(reader_.ColorAt(columns_[x], sourceRow));
        }
    }

    const PDEV& pdev_;
    SourceReader reader_;
    SIZEL sourceSize_;
    RECTL dest_;
    std::vector<LONG> columns_; ///< the source column of each destination column
    std::vector<int> levels_;   ///< of `sourceRow_`, for each destination column
    LONG sourceRow_ = -1;
};

bool NeedsHostHalftone(const PDEV& pdev, const SourceImage& source, const RECTL& dest)
{
    if (IsColorOutput(pdev) || !pdev.dither || DepthOf(source) == 1) return false;
    const DitherFlags flags = pdev.dither.flags;
    if (!Has(flags, DitherFlags::DeviceHalftone)) return !IsIndexed(source) || Has(flags, DitherFlags::HalftoneIndexed);

    // Where either of us can halftone, the smaller form is sent: a bit for each dot, or a byte for each pixel.
    return !IsIndexed(source) && Has(flags, DitherFlags::HostHalftone) &&
           AreaOf(SizeOf(dest)) < 8 * AreaOf(SizeOf(source.rect));
}

/// None for an indexed source that brings no colours and whose indices would be sent.
std::optional<DeviceImage> ImageFor(const PDEV& pdev, const SourceImage& source, const RECTL& dest)
{
    if (IsPass(source, TRANSPARENCY_KEY::Pass::Mask)) return TransparencyMask(pdev, source);
    if (NeedsHostHalftone(pdev, source, dest)) return InkImage(SizeOf(dest), Halftoner(pdev, source, dest));
    if (DepthOf(source) == 8 && Has(pdev.dither.flags, DitherFlags::GrayImages)) return DirectImage(pdev, source);
    if (IsIndexed(source) && ColorTableOf(source.translate).empty()) return std::nullopt;
    return PlainImage(pdev, source);
}

/// Drops the part of the source rectangle that is not on the bitmap, and its share of the destination.
void CutToBitmap(SourceImage& source, RECTL& dest)
{
    const RECTL whole = source.rect;
    source.rect = Intersection(whole, BoundsOf(source.bitmap));
    if (!IsEmpty(source.rect)) dest = MapPart(source.rect, whole, dest);
}

} // namespace

DeviceImage PlainImage(const PDEV& pdev, const SourceImage& source)
{
    return IsIndexed(source) ? IndexedImage(pdev, source) : DirectImage(pdev, source);
}

Outcome OutputSourceBitmap(PDEV& pdev, SourceImage source, RECTL dest, Rop3 rop)
{
    if (!HasPixels(source.bitmap) || DepthOf(source) == 0 || IsEmpty(source.rect)) return Outcome::Refused;
    if (Width(dest) == 0 || Height(dest) == 0) {
        ++dest.right;
        ++dest.bottom;
    }
    CutToBitmap(source, dest);
    if (IsEmpty(source.rect) || IsEmpty(dest) || !IsRectOnPage(pdev, dest)) return Outcome::Done;
    if (!CanPlaceImage(SizeOf(source.rect), dest)) return Outcome::Refused;

    const std::optional<DeviceImage> image = ImageFor(pdev, source, dest);
    if (!image) return Outcome::Refused;
    SetRop(pdev, rop);
    return DoneOrFailed(WriteImage(pdev, *image, dest));
}

} // namespace kt::render
