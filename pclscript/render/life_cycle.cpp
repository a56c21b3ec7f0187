// The hooks that make a PDEV and its surface, hand a running document on in ResetDC, and take both down again.
#include "pclscript/job/recording/recorded_job.h"
#include "pclscript/render/capabilities.h"
#include "pclscript/render/hook_guard.h"
#include "pclscript/render/pdev_setup.h"
#include "pclscript/render/raster/banding.h"
#include "pclscript/render/raster/color_pipeline.h"
#include "pclscript/render/text/font_slots.h"
#include "pclscript/render/units.h"

#include <algorithm>
#include <cstring>

namespace kt::render {

PDEV::PDEV() = default;

PDEV::~PDEV() = default;

namespace {

constexpr FLONG kAllDrawingHooks = HOOK_BITBLT | HOOK_STRETCHBLT | HOOK_TEXTOUT | HOOK_STROKEPATH | HOOK_FILLPATH |
                                   HOOK_STROKEANDFILLPATH | HOOK_LINETO | HOOK_COPYBITS | HOOK_STRETCHBLTROP |
                                   HOOK_TRANSPARENTBLT | HOOK_GRADIENTFILL;

DRIVER_DEVMODE ModelDefaults(const PDEV& pdev, const wchar_t* deviceName)
{
    DRIVER_DEVMODE defaults;
    QueryDefaultDevmode(pdev.modules, defaults, deviceName);
    ReviseDevmodeWithModel(pdev.modules, defaults, &defaults);
    return defaults;
}

std::unique_ptr<PDEV> CreatePdev(HANDLE printer, HDEV device, const DEVMODEW* devmode, const wchar_t* deviceName)
{
    auto pdev = std::make_unique<PDEV>();
    pdev->printer = printer;
    pdev->engineDevice = device;
    pdev->modules = BindDriverModules(printer);
    if (devmode)
        InitPdevFromDevmode(*pdev, *devmode, deviceName);
    else
        InitPdevFromDevmode(*pdev, ModelDefaults(*pdev, deviceName), deviceName);

    if (pdev->outputMode == OutputMode::Raster && !PrepareRasterMode(*pdev)) return nullptr;
    pdev->palette = CreateDevicePalette(*pdev);
    return pdev->palette ? std::move(pdev) : nullptr;
}

/// An older engine knows a shorter record than we do.
void CopyAtMost(void* target, size_t size, const auto& record)
{
    std::memcpy(target, &record, std::min(size, sizeof record));
}

/// Whether a DC prints its pages as they come: it neither records them nor is marked in any way by the job's player.
bool IsPlainJob(const PDEV& pdev)
{
    const JobFlags marks = pdev.devmode.pdJobFlags & ~JobFlags::NeedsComposition;
    return pdev.outputMode != OutputMode::EmfRecord && marks == JobFlags{};
}

/// A job cannot change between one and two sides in the middle of a sheet, nor its output paper unless it is composed.
void KeepSheetSettings(const PDEV& old, DRIVER_DEVMODE& next)
{
    next.dmFields = (next.dmFields & ~DM_DUPLEX) | (old.devmode.dmFields & DM_DUPLEX);
    next.dmDuplex = old.devmode.dmDuplex;
    if (IsPlainJob(old)) next.pdOutputPaperSize = 0;
}

void ContinueDocument(PDEV& old, PDEV& next)
{
    next.jobFlags |= JobState::ResetContinues | (old.jobFlags & ~JobState::JobPrompt);
    next.document = std::move(old.document);
    next.shownErrors = old.shownErrors;
    next.pageBounds = old.pageBounds;
    next.keepWhite = old.keepWhite;
    next.channel.abortCheckTick = old.channel.abortCheckTick;
    next.bands.tuning = old.bands.tuning;

    if (const auto& colors = next.document.colorOverride) {
        next.devmode.dmICMMethod = colors->icmMethod;
        next.devmode.pdColorMode = colors->colorMode;
        next.devmode.pdColorFlag302 = colors->colorOption;
    }
    if (next.document.sideTracking.side != 0) KeepSheetSettings(old, next.devmode);
}

bool ResetPdev(PDEV& old, PDEV& next)
{
    // A write that fails here must abort the document, so it comes before the new PDEV takes the flags.
    FlushSpool(old);
    MoveFonts(old, next);
    if (Has(old.jobFlags, JobState::DocStarted)) ContinueDocument(old, next);
    return true;
}

/// The printable area in whole words of 32 pixels, in either direction, so that a page can be turned.
SIZEL SurfaceSize(const PDEV& pdev)
{
    const auto pixels = [&](LONG microns) { return MicronsToDots(microns, pdev.devmode.dmPrintQuality) / 32 * 32; };
    const RECTL& area = pdev.printableArea;
    return {pixels(area.right - area.left), pixels(area.bottom - area.top)};
}

bool EnableDeviceSurface(PDEV& pdev, SIZEL size)
{
    pdev.surface.reset(EngCreateDeviceSurface(reinterpret_cast<DHSURF>(&pdev), size, BMF_24BPP));
    return pdev.surface && EngAssociateSurface(pdev.surface.get(), pdev.engineDevice, kAllDrawingHooks);
}

void DisableSurface(PDEV& pdev)
{
    SetAbortCheckSurface(pdev, nullptr);
    pdev.surface.reset();
    pdev.bands.pageBitmap = {};
    pdev.bands.colorPipeline.reset();
}

bool EnableSurface(PDEV& pdev)
{
    const SIZEL size = SurfaceSize(pdev);
    const auto enable = pdev.outputMode == OutputMode::Raster ? EnableBandingSurface : EnableDeviceSurface;
    if (size.cx > 0 && size.cy > 0 && enable(pdev, size)) return true;
    DisableSurface(pdev);
    return false;
}

} // namespace
} // namespace kt::render

using namespace kt;
using namespace kt::render;

DHPDEV APIENTRY DrvEnablePDEV(DEVMODEW* devmode, LPWSTR, ULONG patternCount, HSURF* patterns, ULONG capsSize,
                              ULONG* caps, ULONG devInfoSize, DEVINFO* devInfo, HDEV device, LPWSTR deviceName,
                              HANDLE printer)
{
    return Guarded(nullptr, [&]() -> DHPDEV {
        std::unique_ptr<PDEV> pdev = CreatePdev(printer, device, devmode, deviceName);
        if (!pdev) return nullptr;
        CopyAtMost(caps, capsSize, FillGdiInfo(*pdev));
        CopyAtMost(devInfo, devInfoSize, FillDevInfo(*pdev));
        if (patterns) std::fill_n(patterns, patternCount, nullptr);
        return HandleOf(*pdev.release());
    });
}

VOID APIENTRY DrvCompletePDEV(DHPDEV handle, HDEV device)
{
    RunHook(PdevOf(handle), [&](PDEV& pdev) {
        pdev.engineDevice = device;
        return TRUE;
    });
}

BOOL APIENTRY DrvResetPDEV(DHPDEV oldHandle, DHPDEV newHandle)
{
    PDEV* next = PdevOf(newHandle);
    return RunHook(next ? PdevOf(oldHandle) : nullptr, [&](PDEV& old) { return ResetPdev(old, *next); });
}

HSURF APIENTRY DrvEnableSurface(DHPDEV handle)
{
    PDEV* pdev = PdevOf(handle);
    return RunHook(pdev, EnableSurface) ? pdev->surface.get() : nullptr;
}

VOID APIENTRY DrvDisableSurface(DHPDEV handle)
{
    if (PDEV* pdev = PdevOf(handle)) DisableSurface(*pdev);
}

VOID APIENTRY DrvDisablePDEV(DHPDEV handle)
{
    PDEV* pdev = PdevOf(handle);
    if (!pdev) return SetLastError(ERROR_INVALID_PARAMETER);

    // The store is volatile so that it outlives the object: a stale handle must not pass for a PDEV.
    *static_cast<volatile uint32_t*>(&pdev->trailingSignature) = 0;
    delete pdev;
}
