// The recorders of blits, bands and gradients.
#include "pclscript/job/recording/dib.h"
#include "pclscript/job/recording/fill.h"
#include "pclscript/job/recording/objects.h"
#include "pclscript/job/recording/path.h"
#include "pclscript/job/recording/recorder.h"
#include "pclscript/job/recording/recorders.h"
#include "pclscript/job/recording/rop_codes.h"
#include "pclscript/render/draw/brushes.h"
#include "pclscript/render/draw/pixels.h"
#include "pclscript/render/draw/rects.h"

#include <bit>

namespace kt::render {
namespace {

bool IsRecordable(const SURFOBJ* source)
{
    return source && source->iType == STYPE_BITMAP && BitsPerPixel(source->iBitmapFormat) != 0 &&
           !IsEmpty(BoundsOf(*source));
}

/// A part of a source and the place where it goes.
struct Image {
    Dib dib;
    RECTL target;

    std::optional<TwoColors> Colors() const
    {
        if (dib.header.biBitCount != 1) return std::nullopt;
        const auto color = [this](int index) { return SwapRedAndBlue(std::bit_cast<uint32_t>(dib.colors[index])); };
        return TwoColors{.background = color(1), .foreground = color(0)};
    }
};

/// What a blit shows of its source. Nothing when that is empty.
std::optional<Image> ImageOf(const PDEV& pdev, const BitBltCall& call)
{
    const POINTL sourceCorner = PointForPart(Corner(call.targetRect), RectAt(call.sourcePoint, {}), {});
    const RECTL target =
        Intersection(IntersectClipBounds(call.clip, call.targetRect), RectAt(sourceCorner, call.source->sizlBitmap));
    if (IsEmpty(target)) return std::nullopt;
    const RECTL area = RectAt(call.CutTo(target).sourcePoint, SizeOf(target));
    return Image{SurfaceToDib(pdev, *call.source, call.translate, area), target};
}

std::optional<Image> ImageOf(const PDEV& pdev, const StretchBltCall& call)
{
    const RECTL area = Intersection(call.sourceRect, BoundsOf(*call.source));
    if (IsEmpty(area) || IsEmpty(Ordered(call.targetRect))) return std::nullopt;
    const RECTL target = area == call.sourceRect ? call.targetRect : MapPart(area, call.sourceRect, call.targetRect);
    return Image{SurfaceToDib(pdev, *call.source, call.translate, area), target};
}

void RecordImage(EmfPageWriter& page, CLIPOBJ* clip, const Image& image, ROP4 rop)
{
    const ScopedColors colors(page, image.Colors(), IsTransparent(rop));
    RecordClipped(page, clip, [&] { page.StretchDib(image.target, image.dib, RopIndexToCode(Foreground(rop))); });
}

/// GDI turns an image through a bitmap of its final size. A single column that is stretched across a page which
/// play-back turns is therefore cut into strips. Answers their width, or 0 for an image that stays whole.
LONG StripWidth(const PDEV& pdev, const Dib& dib, SIZEL size, ROP4 rop)
{
    const RecordedJob& job = *pdev.document.recording;
    const bool isColumn = dib.header.biWidth == 1 && Foreground(rop) == kRopSource;
    if (!isColumn || size.cx <= 0 || size.cy <= 0 || !IsPageTurned(job.layout, pdev.devmode)) return 0;

    constexpr int64_t kHundredTimesTheMostBytes = 1'000'000'000, kBytesPerPixel = 3;
    const int scale = job.scale + 2;
    return LONG(std::min<int64_t>(kHundredTimesTheMostBytes / scale / size.cy / kBytesPerPixel * 100 / scale, size.cx));
}

/// The target is recorded a dot wider and higher, so that the strips of a picture still meet on a scaled page.
void RecordStretchedImage(const PDEV& pdev, EmfPageWriter& page, CLIPOBJ* clip, const Image& image, ROP4 rop,
                          ULONG mode)
{
    page.Set(DcSetting::StretchMode, mode >= BLACKONWHITE && mode <= HALFTONE ? mode : COLORONCOLOR);
    const ScopedColors colors(page, image.Colors(), IsTransparent(rop));
    const RECTL target = {image.target.left, image.target.top, image.target.right + 1, image.target.bottom + 1};
    const LONG strip = StripWidth(pdev, image.dib, SizeOf(target), rop);
    const DWORD code = RopIndexToCode(Foreground(rop));
    RecordClipped(page, clip, [&] {
        if (strip == 0) return page.StretchDib(target, image.dib, code);
        for (LONG left = target.left; left < target.right; left += strip)
            page.StretchDib({left, target.top, std::min(left + strip, target.right), target.bottom}, image.dib, code);
    });
}

/// The same with the brush selected, if the operation has any use for it.
bool RecordImageWithBrush(const PDEV& pdev, EmfPageWriter& page, const auto& call, ULONG mode)
{
    const auto image = ImageOf(pdev, call);
    if (!image) return true;

    std::optional<ScopedBrush> brush;
    if (RopUsesPattern(Foreground(call.rop))) {
        const auto created = RealizeRecordedBrush(pdev, page, call.brush);
        if (!created) return false;
        brush.emplace(page, *created, IsTransparent(call.rop));
    }
    RecordStretchedImage(pdev, page, call.clip, *image, call.rop, mode);
    return true;
}

bool RecordBlit(const PDEV& pdev, EmfPageWriter& page, const BitBltCall& call)
{
    const Rop3 rop = Foreground(call.rop);
    SetBackgroundMode(page, IsTransparent(call.rop));
    if (!RopUsesSource(rop)) {
        BRUSHOBJ plain = SolidBrush(rop == kRopWhite ? kWhite : kBlack);
        BRUSHOBJ* brush = RopUsesPattern(rop) ? call.brush : &plain;
        return RecordSolidOrPatternFill(pdev, page, call.clip, call.targetRect, brush, call.rop);
    }
    if (!IsRecordable(call.source)) return false;
    if (RopUsesPattern(rop)) return RecordImageWithBrush(pdev, page, call, COLORONCOLOR);
    if (const auto image = ImageOf(pdev, call)) RecordImage(page, call.clip, *image, call.rop);
    return true;
}

bool RecordStretch(PDEV& pdev, const StretchBltCall& call)
{
    return IsRecordable(call.source) && RunRecorder(pdev, [&](EmfPageWriter& page) {
               SetBackgroundMode(page, IsTransparent(call.rop));
               return RecordImageWithBrush(pdev, page, call, call.mode);
           });
}

COLORREF ColorOfPixel(const PDEV& pdev, const SURFOBJ& source, XLATEOBJ* translate, ULONG pixel)
{
    if (!IsIndexedFormat(source.iBitmapFormat)) return PixelTranslator(translate, source.iBitmapFormat).ColorOf(pixel);
    const std::vector<ULONG> colors = SourceColors(pdev, source, translate);
    return pixel < colors.size() ? colors[pixel] : kWhite;
}

} // namespace

bool RecordBitBlt(PDEV& pdev, const BitBltCall& call)
{
    if (Foreground(call.rop) == kRopDest) return true;
    // Our records have no place for a mask. The engine calls again with the mask turned into a clip.
    const bool masked = call.mask && IsTransparent(call.rop);
    return (!masked && RunRecorder(pdev, [&](EmfPageWriter& page) { return RecordBlit(pdev, page, call); })) ||
           EngineBitBlt(call);
}

bool RecordCopyBits(PDEV& pdev, const BitBltCall& call)
{
    return RunRecorder(pdev, [&](EmfPageWriter& page) { return RecordBlit(pdev, page, call); });
}

bool RecordStretchBlt(PDEV& pdev, const StretchBltCall& call)
{
    return (call.mask && EngineStretchBlt(call)) || RecordStretch(pdev, call);
}

bool RecordStretchBltROP(PDEV& pdev, const StretchBltCall& call)
{
    return (call.mask && EngineStretchBltRop(call)) || RecordStretch(pdev, call);
}

bool RecordTransparentBlt(PDEV& pdev, const StretchBltCall& call, ULONG transparentColor)
{
    if (!IsRecordable(call.source)) return false;
    return RunRecorder(pdev, [&](EmfPageWriter& page) {
        const auto image = ImageOf(pdev, call);
        if (!image) return true;
        const COLORREF key = ColorOfPixel(pdev, *call.source, call.translate, transparentColor);
        SetBackgroundMode(page, false);
        const ScopedColors colors(page, image->Colors(), false);
        RecordClipped(page, call.clip, [&] { page.TransparentBlt(image->target, image->dib, key); });
        return true;
    });
}

bool RecordGradientFill(PDEV& pdev, const GradientCall& call)
{
    return RunRecorder(pdev, [&](EmfPageWriter& page) {
        constexpr size_t kTriangle = 3, kRectangle = 2;
        std::vector<ULONG> mesh(call.meshCount * kTriangle);
        const size_t given = call.meshCount * (call.mode == GRADIENT_FILL_TRIANGLE ? kTriangle : kRectangle);
        std::copy_n(static_cast<const ULONG*>(call.mesh), given, mesh.begin());
        RecordClipped(page, call.clip, [&] { page.GradientFill({call.vertices, call.vertexCount}, mesh, call.mode); });
        return true;
    });
}

void RecordBandBitmap(PDEV& pdev, SURFOBJ& band)
{
    if (!IsRecordable(&band)) return;
    const BandState& bands = pdev.bands;
    const LONG rows = std::min(band.sizlBitmap.cy, bands.pageSize.cy - bands.origin.y);
    const StretchBltCall call = {.source = &band,
                                 .targetRect = RectAt({0, bands.origin.y}, {bands.pageSize.cx, rows}),
                                 .sourceRect = RectAt({}, {band.sizlBitmap.cx, rows})};
    RunRecorder(pdev, [&](EmfPageWriter& page) { return RecordImageWithBrush(pdev, page, call, COLORONCOLOR); });
}

} // namespace kt::render
