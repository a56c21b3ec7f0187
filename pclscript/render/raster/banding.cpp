#include "pclscript/render/raster/banding.h"

#include "pclscript/job/document.h"
#include "pclscript/job/recording/recorders.h"
#include "pclscript/render/draw/brushes.h"
#include "pclscript/render/hook_guard.h"
#include "pclscript/render/raster/color_pipeline.h"
#include "pclscript/render/raster/jbig_output.h"

#include <algorithm>

namespace kt::render {
namespace {

/// Bands are multiples of this many lines, which keeps dither cells and hatches whole across their seams.
constexpr LONG kBandStep = 8;

constexpr POINTL kNoMoreBands = {-1, -1};

LONG BandHeight(const BandState& bands)
{
    const ULONG fitting = bands.tuning.maxBandSize / RowStride(bands.pageSize.cx, bands.depth) / kBandStep * kBandStep;
    return std::clamp<ULONG>(fitting, kBandStep, bands.pageSize.cy);
}

FLONG BandHooks(const PDEV& pdev)
{
    FLONG hooks = 0;
    if (!Has(pdev.hookControl, HookControl::EngineFills)) hooks |= HOOK_BITBLT | HOOK_FILLPATH;
    if (!Has(pdev.hookControl, HookControl::EngineLines)) hooks |= HOOK_STROKEPATH | HOOK_LINETO;
    if (!Has(pdev.hookControl, HookControl::EngineText) || WantsBlackText(pdev)) hooks |= HOOK_TEXTOUT;
    if (Has(pdev.hookControl, HookControl::MonoBands))
        hooks |= HOOK_BITBLT | HOOK_STRETCHBLT | HOOK_COPYBITS | HOOK_STRETCHBLTROP;
    return hooks;
}

/// All bits set is white at every depth.
void Whiten(const SURFOBJ& bitmap)
{
    if (HasPixels(bitmap)) std::ranges::fill(BitsOf(bitmap), 0xFF);
}

/// Copies the first `rows` of a 1-bit bitmap into `page` from line `top` on.
void CopyRows(const SURFOBJ& source, LONG rows, const SURFOBJ& page, LONG top)
{
    const LONG width = std::min(source.sizlBitmap.cx, page.sizlBitmap.cx);
    const uint8_t beyondWidth = 0xFF >> width % 8;
    for (LONG y = 0; y < rows; ++y) {
        uint8_t* end = std::copy_n(RowOf(source, y), (width + 7) / 8, RowOf(page, top + y));
        if (width % 8 != 0) end[-1] |= beyondWidth;
    }
}

/// Puts a finished band into `page` at line `top`, halftoning it first when it is in colour.
bool CopyBandToPage(BandState& bands, const SURFOBJ& band, const SURFOBJ& page, LONG top)
{
    if (!HasPixels(band) || BitsPerPixel(band.iBitmapFormat) != bands.depth) return false;

    const LONG rows = std::min(band.sizlBitmap.cy, page.sizlBitmap.cy - top);
    const SURFOBJ* mono = &band;
    if (bands.depth != 1) mono = bands.colorPipeline ? bands.colorPipeline->ConvertBandForOutput(band, rows) : nullptr;
    if (mono) CopyRows(*mono, rows, page, top);
    return mono != nullptr;
}

/// Turns the engine's 1 for white into the printer's 1 for black. Thinning saves toner by blanking every even column.
void InvertPage(const SURFOBJ& page, bool thin)
{
    const uint32_t blanked = thin ? 0xAAAAAAAA : 0;
    for (uint32_t& word : std::span(static_cast<uint32_t*>(page.pvBits), page.cjBits / sizeof(uint32_t)))
        word = ~(word | blanked);
}

bool SendPageBitmap(PDEV& pdev, const SURFOBJ& page)
{
    if (pdev.bands.colorPipeline) pdev.bands.colorPipeline->EndBandPipelinePage();
    InvertPage(page, Has(pdev.devmode.pdCapsB, CapsB::Thinning) && pdev.devmode.pdFeature35 == 1);
    return OutputPageJbig(pdev, page);
}

/// Moves on to the next band, if the page has one.
bool AdvanceBand(BandState& bands)
{
    const LONG overlap = std::exchange(bands.overlapBefore, 0) + std::exchange(bands.overlapAfter, 0);
    if (bands.origin.y + bands.size.cy >= bands.pageSize.cy) return false;
    bands.origin.y += std::max(bands.size.cy - overlap, kBandStep);
    return true;
}

/// The engine is not told of a band that goes nowhere: the origin that it gave is left as it was.
bool StartBanding(PDEV& pdev, SURFOBJ& band, POINTL& origin)
{
    if (IsAborted(pdev)) return false;
    if (ArePagesSwallowed(pdev)) return true;
    SetAbortCheckSurface(pdev, &band);
    if (IsPageDropped(pdev)) return true;
    // DrvStartPage has cleared the band already, which matters for the many megabytes of a colour band.
    if (BitsPerPixel(band.iBitmapFormat) <= 8) Whiten(band);
    origin = pdev.bands.origin = {0, 0};
    return true;
}

bool NextBand(PDEV& pdev, SURFOBJ& band, POINTL& origin)
{
    origin = kNoMoreBands;
    if (IsAborted(pdev)) return false;
    if (ArePagesSwallowed(pdev)) return true;
    SetAbortCheckSurface(pdev, &band);
    if (!IsDrawingWanted(pdev)) return true;

    BandState& bands = pdev.bands;
    const bool recording = RoadOf(pdev) == Road::Record;
    if (recording)
        RecordBandBitmap(pdev, band);
    else if (!bands.pageBitmap || !CopyBandToPage(bands, band, *bands.pageBitmap, bands.origin.y))
        return AbortJob(pdev);

    if (AdvanceBand(bands)) {
        Whiten(band);
        origin = bands.origin;
        return true;
    }
    if (!recording && !SendPageBitmap(pdev, *bands.pageBitmap)) AbortJob(pdev);
    return ClosePage(pdev);
}

} // namespace

bool PrepareRasterMode(PDEV& pdev)
{
    pdev.bands.tuning = ReadDebugOptions(pdev.printer);
    pdev.bands.depth = GetBandDepth(pdev);
    pdev.monoPalette = {0, 0xFFFFFF};
    Set(pdev.hookControl, HookControl::MonoBands, pdev.bands.depth == 1);
    return EnsureRasterHalftone(pdev);
}

bool EnableBandingSurface(PDEV& pdev, SIZEL pageSize)
{
    BandState& bands = pdev.bands;
    bands.pageSize = pageSize;
    bands.size = {pageSize.cx, BandHeight(bands)};
    bands.pageBitmap = EngineBitmap(pageSize, BMF_1BPP);
    if (bands.depth != 1) bands.colorPipeline = ColorPipeline::LoadColorModule();

    pdev.surface = CreateEngineBitmap(bands.size, bands.depth == 1 ? BMF_1BPP : BMF_24BPP);
    return bands.pageBitmap && pdev.surface && EngMarkBandingSurface(pdev.surface.get()) &&
           EngAssociateSurface(pdev.surface.get(), pdev.engineDevice, BandHooks(pdev));
}

void BeginRasterPage(PDEV& pdev, SURFOBJ& band)
{
    Whiten(band);
    BandState& bands = pdev.bands;
    bands.origin = {0, 0};
    bands.overlapBefore = bands.overlapAfter = 0;
    if (bands.colorPipeline) bands.colorPipeline->ResetBandPipeline(pdev);
}

bool SendUnbandedPage(PDEV& pdev, const SURFOBJ& surface)
{
    const EngineBitmap page({RoundUp(surface.sizlBitmap.cx, 32), RoundUp(surface.sizlBitmap.cy, 32)}, BMF_1BPP);
    if (!page) return false;
    Whiten(*page);
    return CopyBandToPage(pdev.bands, surface, *page, 0) && SendPageBitmap(pdev, *page);
}

} // namespace kt::render

using namespace kt::render;

namespace {

/// The engine expects the banding hooks to turn a surface that is not ours away without an error of their own.
BOOL RunBandingHook(SURFOBJ* band, auto body)
{
    PDEV* pdev = PdevOf(band);
    return pdev ? RunHook(pdev, body) : FALSE;
}

} // namespace

BOOL APIENTRY DrvStartBanding(SURFOBJ* band, POINTL* origin)
{
    return RunBandingHook(band, [&](PDEV& pdev) { return StartBanding(pdev, *band, *origin); });
}

BOOL APIENTRY DrvNextBand(SURFOBJ* band, POINTL* origin)
{
    return RunBandingHook(band, [&](PDEV& pdev) { return NextBand(pdev, *band, *origin); });
}

ULONG APIENTRY DrvDitherColor(DHPDEV, ULONG, ULONG, ULONG*)
{
    return DCR_HALFTONE;
}
