// The services that stretch, shade or blend a picture before it is blitted.
#include "host/engine/clip.h"
#include "host/engine/halftone.h"
#include "host/engine/painting.h"

#include <cstring>
#include <optional>

using namespace kt;
using namespace kt::host;

namespace {

/// Where the pixels of a stretched picture come from. A `target` whose edges are exchanged mirrors it.
struct Stretch {
    RECTL source;
    RECTL target;

    /// For the columns of `strip`.
    std::vector<LONG> Columns(const SURFOBJ& bitmap, const RECTL& strip) const
    {
        std::vector<LONG> columns;
        for (LONG x = strip.left; x < strip.right; ++x)
            columns.push_back(Map(x - target.left, Width(target), source.left, Width(source), bitmap.sizlBitmap.cx));
        return columns;
    }

    const uint8_t* RowFor(const SURFOBJ& bitmap, LONG y) const
    {
        return Row(bitmap, Map(y - target.top, Height(target), source.top, Height(source), bitmap.sizlBitmap.cy));
    }

    /// Fills `out`, which stands for `strip`, with the nearest pixels of `bitmap`.
    void Copy(const SURFOBJ& bitmap, XLATEOBJ* translation, const RECTL& strip, SURFOBJ& out) const
    {
        const std::vector<LONG> columns = Columns(bitmap, strip);
        const uint8_t* previous = nullptr;
        for (LONG y = 0; y < Height(strip); ++y) {
            const uint8_t* row = RowFor(bitmap, strip.top + y);
            if (std::exchange(previous, row) == row) {
                std::memcpy(Row(out, y), Row(out, y - 1), out.lDelta);
                continue;
            }
            ForEachPixel(
                bitmap, row, columns, [&](ULONG pixel) { return XLATEOBJ_iXlate(translation, pixel); },
                [&](size_t x, ULONG pixel) { WritePixel(Row(out, y), out.iBitmapFormat, x, pixel); });
        }
    }

    /// The same in black and white, through the screen.
    void Halftone(const SURFOBJ& bitmap, XLATEOBJ* translation, const RECTL& strip, POINTL origin, SURFOBJ& out) const
    {
        const Translation* known = Translation::From(translation);
        const Palette palette = known ? known->source : Palette::Usual(bitmap.iBitmapFormat);
        const bool whiteIsOne = !known || known->target.PixelOf(kWhite);
        const std::vector<LONG> columns = Columns(bitmap, strip);
        std::vector<BYTE> greys(columns.size());
        const uint8_t* previous = nullptr;
        for (LONG y = strip.top; y < strip.bottom; ++y) {
            if (const uint8_t* row = RowFor(bitmap, y); std::exchange(previous, row) != row)
                ForEachPixel(
                    bitmap, row, columns, [&](ULONG pixel) { return Luminance(palette.ColorOf(pixel)); },
                    [&](size_t x, ULONG grey) { greys[x] = BYTE(grey); });
            uint8_t* dots = Row(out, y - strip.top);
            for (size_t x = 0; x < greys.size(); ++x)
                if (IsWhiteInScreen(greys[x], strip.left + x - origin.x, y - origin.y) == whiteIsOne)
                    dots[x / 8] |= 0x80 >> x % 8;
        }
    }

private:
    /// The source pixel under the centre of the target pixel at `offset`.
    static LONG Map(LONG offset, LONG targetSize, LONG sourceStart, LONG sourceSize, LONG limit)
    {
        const int64_t pixel = sourceStart + (2 * int64_t(offset) + 1) * sourceSize / (2 * int64_t(targetSize));
        return LONG(std::clamp<int64_t>(pixel, 0, limit - 1));
    }

    /// Converts a source pixel once, however often it is repeated.
    template <class Convert, class Store>
    static void ForEachPixel(const SURFOBJ& bitmap, const uint8_t* row, std::span<const LONG> columns, Convert convert,
                             Store store)
    {
        ULONG value = 0;
        for (size_t x = 0; x < columns.size(); ++x) {
            if (x == 0 || columns[x] != columns[x - 1])
                value = convert(ReadPixel(row, bitmap.iBitmapFormat, columns[x]));
            store(x, value);
        }
    }
};

RECTL VisibleArea(const SURFOBJ& target, const CLIPOBJ* clip, const RECTL& area)
{
    return VisibleBounds(clip, Intersection(Ordered(area), BoundsOf(target)));
}

/// Puts those pixels of `picture`, a bitmap of the size of `area`, for which `shows(x, y)` holds onto `target`.
template <class Predicate>
bool HandOver(SURFOBJ& target, CLIPOBJ* clip, Surface& picture, RECTL area, Predicate shows)
{
    Surface mask(picture.sizlBitmap, BMF_1BPP);
    SetPixels(mask, shows);
    Translation translation(picture.palette, Surface::From(target).palette);
    RECTL all = BoundsOf(picture);
    return EngStretchBlt(&target, &picture, &mask, clip, &translation, nullptr, nullptr, &area, &all, nullptr,
                         HALFTONE);
}

constexpr int kAlphaShift = 24;
constexpr ULONG kOpaque = 255;

/// `color` is premultiplied.
COLORREF Blend(COLORREF color, ULONG alpha, ULONG fade, COLORREF below)
{
    const auto mix = [=](ULONG own, ULONG other) {
        return std::min((own * fade + other * (kOpaque - alpha * fade / kOpaque)) / kOpaque, kOpaque);
    };
    return RGB(mix(GetRValue(color), GetRValue(below)), mix(GetGValue(color), GetGValue(below)),
               mix(GetBValue(color), GetBValue(below)));
}

} // namespace

BOOL APIENTRY EngStretchBltROP(SURFOBJ* target, SURFOBJ* source, SURFOBJ* mask, CLIPOBJ* clip, XLATEOBJ* translation,
                               COLORADJUSTMENT*, POINTL* origin, RECTL* area, RECTL* sourceArea, POINTL* maskCorner,
                               ULONG mode, BRUSHOBJ* brush, DWORD rop)
{
    if (!source || !IsBitmap(*source) || IsEmpty(*sourceArea)) return FALSE;
    const Stretch stretch = {*sourceArea, *area};
    const Stretch maskStretch = {RectAt(PointOrZero(maskCorner), SizeOf(*sourceArea)), *area};
    const bool halftone = mode == HALFTONE && target->iBitmapFormat == BMF_1BPP;

    return ForEachStrip(VisibleArea(*target, clip, *area), [&](const RECTL& strip) {
        // A device gets the pixels in the source's own format, which is often the smaller one.
        const bool forDevice = !IsBitmap(*target);
        Surface pixels(SizeOf(strip), forDevice ? source->iBitmapFormat : target->iBitmapFormat);
        if (halftone && !forDevice)
            stretch.Halftone(*source, translation, strip, PointOrZero(origin), pixels);
        else
            stretch.Copy(*source, forDevice ? nullptr : translation, strip, pixels);

        Blit blit = {strip, rop, {&pixels, Corner(strip)}, forDevice ? translation : nullptr};
        blit.brush = brush;
        blit.brushOrigin = PointOrZero(origin);
        std::optional<Surface> stretchedMask;
        if (mask) {
            maskStretch.Copy(*mask, nullptr, strip, stretchedMask.emplace(SizeOf(strip), BMF_1BPP));
            blit.mask = {&*stretchedMask, Corner(strip)};
        }
        if (mask || !forDevice) return EngineBlit(*target, clip, blit);
        Clip visible(VisibleParts(clip, strip), strip);
        return visible.Rectangles().empty() || CallBitBlt(Surface::From(*target), &visible, blit);
    });
}

BOOL APIENTRY EngStretchBlt(SURFOBJ* target, SURFOBJ* source, SURFOBJ* mask, CLIPOBJ* clip, XLATEOBJ* translation,
                            COLORADJUSTMENT* adjustment, POINTL* origin, RECTL* area, RECTL* sourceArea,
                            POINTL* maskCorner, ULONG mode)
{
    return EngStretchBltROP(target, source, mask, clip, translation, adjustment, origin, area, sourceArea, maskCorner,
                            mode, nullptr, MakeRop4(kRopSource, mask ? kRopTarget : kRopSource));
}

BOOL APIENTRY EngTransparentBlt(SURFOBJ* target, SURFOBJ* source, CLIPOBJ* clip, XLATEOBJ* translation, RECTL* area,
                                RECTL* sourceArea, ULONG key, ULONG)
{
    if (!source || !IsBitmap(*source)) return FALSE;
    Surface mask(source->sizlBitmap, BMF_1BPP);
    SetPixels(mask, [=](LONG x, LONG y) { return ((PixelAt(*source, x, y) ^ key) & kWhite) != 0; });
    POINTL maskCorner = Corner(*sourceArea);
    return EngStretchBlt(target, source, &mask, clip, translation, nullptr, nullptr, area, sourceArea, &maskCorner,
                         HALFTONE);
}

BOOL APIENTRY EngGradientFill(SURFOBJ* target, CLIPOBJ* clip, XLATEOBJ*, TRIVERTEX* vertices, ULONG vertexCount,
                              PVOID mesh, ULONG meshCount, RECTL* extents, POINTL*, ULONG mode)
{
    if (!vertices || !mesh || !extents) return FALSE;
    // GDI shades the alpha channel too. With all vertices opaque, it tells which pixels the mesh has reached.
    std::vector<TRIVERTEX> opaque(vertices, vertices + vertexCount);
    for (TRIVERTEX& vertex : opaque)
        vertex.Alpha = kOpaque << 8;

    return ForEachStrip(VisibleArea(*target, clip, *extents), [&](const RECTL& strip) {
        GdiBitmap shaded(strip, BMF_32BPP);
        if (!GdiGradientFill(shaded.Dc(), opaque.data(), vertexCount, mesh, meshCount, mode)) return false;
        return HandOver(*target, clip, shaded.Pixels(), strip,
                        [&](LONG x, LONG y) { return PixelAt(shaded.Pixels(), x, y) >> kAlphaShift != 0; });
    });
}

BOOL APIENTRY EngAlphaBlend(SURFOBJ* target, SURFOBJ* source, CLIPOBJ* clip, XLATEOBJ*, RECTL* area, RECTL* sourceArea,
                            BLENDOBJ* blend)
{
    const BLENDFUNCTION function = blend->BlendFunction;
    const bool hasAlpha = function.AlphaFormat & AC_SRC_ALPHA && source->iBitmapFormat == BMF_32BPP;
    const Palette &sourceColors = Surface::From(*source).palette, &targetColors = Surface::From(*target).palette;

    return ForEachStrip(VisibleArea(*target, clip, *area), [&](const RECTL& strip) {
        Surface pixels(SizeOf(strip), source->iBitmapFormat), blended(SizeOf(strip), BMF_24BPP);
        Stretch{*sourceArea, *area}.Copy(*source, nullptr, strip, pixels);
        const auto alphaAt = [&](LONG x, LONG y) { return hasAlpha ? PixelAt(pixels, x, y) >> kAlphaShift : kOpaque; };
        blended.palette = Palette::Rgb();
        SetPixels(blended, [&](LONG x, LONG y) {
            const COLORREF below =
                IsBitmap(*target) ? targetColors.ColorOf(PixelAt(*target, strip.left + x, strip.top + y)) : kWhite;
            return Blend(sourceColors.ColorOf(PixelAt(pixels, x, y)), alphaAt(x, y), function.SourceConstantAlpha,
                         below);
        });
        return HandOver(*target, clip, blended, strip, [&](LONG x, LONG y) { return alphaAt(x, y) != 0; });
    });
}
