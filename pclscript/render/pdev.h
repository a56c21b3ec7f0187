// The PDEV: everything the graphics library knows about one printer DC.
//
// The engine calls the hooks of one PDEV from one thread at a time, so nothing here is locked.
#pragma once

#include "common/base/flags.h"
#include "common/interfaces/driver_modules.h"
#include "common/jobs/font_substitutions.h"
#include "common/settings/devmode.h"
#include "common/system/ddi.h"
#include "pclscript/job/document_state.h"
#include "pclscript/job/print_error.h"
#include "pclscript/render/engine_objects.h"
#include "pclscript/render/paper_metrics.h"
#include "pclscript/render/raster/band_state.h"
#include "pclscript/render/render_params.h"
#include "pclscript/render/spool_channel.h"
#include "pclscript/render/text/font_slots.h"
#include "pclscript/render/xl/state_cache.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace kt::render {

/// What becomes of the application's drawing. A PDEV keeps its mode for life.
enum class OutputMode {
    Raster,    ///< The engine draws into bands; the page leaves as one JBIG image.
    Vector,    ///< Drawing calls leave as PCL XL operators.
    EmfRecord, ///< Drawing calls are recorded as metafiles and played back at the end of the document.
};

/// Where the job stands.
enum class JobState : uint32_t {
    DocStarted = 0x1,
    Aborted = 0x2, ///< Never cleared: every later write and hook of the PDEV fails.
    HeaderSent = 0x4,
    PageOpen = 0x8,
    ResetContinues = 0x10,   ///< This PDEV took over a running document in ResetDC.
    CancelledByCheck = 0x20, ///< The pre-print check refused the job: pages are counted, not printed.
    PagesSwallowed = 0x40,   ///< The user cancelled a prompt: pages are counted, not printed.
    JobPrompt = 0x80,        ///< The job type asks for its box name and password at print time.
    FlushBeforeTrailer = 0x200,
};
KT_FLAGS(JobState);

/// Which drawing a raster surface leaves to the engine alone.
enum class HookControl : uint32_t {
    EngineText = 0x1,
    EngineFills = 0x2,
    EngineLines = 0x4,
    MonoBands = 0x10000000, ///< The bands have one bit per pixel, so blits must be halftoned.
};
KT_FLAGS(HookControl);

/// The PCL XL dialect that the device speaks.
enum class StreamVersion : uint32_t { V1_1 = 0x10001, V2_0 = 0x20000, V2_1 = 0x20001, V3_0 = 0x30000 };

/// Arguments of the engine's halftoned stretch blits.
struct HalftoneParams {
    bool busy = false; ///< A halftoned stretch is in progress; the engine must not re-enter it.
    COLORADJUSTMENT adjustment = {.caSize = sizeof(COLORADJUSTMENT),
                                  .caFlags = 0,
                                  .caIlluminantIndex = ILLUMINANT_DEVICE_DEFAULT,
                                  .caRedGamma = 10000,
                                  .caGreenGamma = 10000,
                                  .caBlueGamma = 10000,
                                  .caReferenceBlack = 0,
                                  .caReferenceWhite = 10000,
                                  .caContrast = 0,
                                  .caBrightness = 0,
                                  .caColorfulness = 0,
                                  .caRedGreenTint = 0};
};

/// Stands at both ends of a living PDEV.
inline constexpr uint32_t kPdevSignature = FourCc("DTZQ");

struct PDEV : Pinned {
    PDEV();
    ~PDEV();

    uint32_t signature = kPdevSignature;

    // Identity and settings.
    HANDLE printer = nullptr; ///< The engine's spooler handle; not ours to close.
    HDEV engineDevice = nullptr;
    DriverModules modules;
    DRIVER_DEVMODE devmode{};
    OutputMode outputMode = OutputMode::Vector;

    // The job.
    JobState jobFlags{};
    DocumentState document;
    SPOOL_CHANNEL channel;
    PrintErrors shownErrors{};

    // The page.
    RECTL printableArea{};       ///< In micrometres, scaled by dmScale.
    SIZEL paperSize{};           ///< In micrometres, scaled by dmScale.
    PAPER_METRICS devicePaper{}; ///< At the device resolution.
    RECTL pageBounds{};          ///< What can print, in dots from the corner of the paper; zero before the first page.
    RECTL coordinateLimits = {-32767, -32767, 32767, 32767};

    // What the model says about rendering.
    DeviceOptions deviceOptions{};
    GrayWeights grayWeights;
    DitherMatrix dither;
    std::optional<ToneCurve> toneCurve;
    int bitsPerPixelOverride = 0; ///< Zero when the resolution names no depth of its own.
    StreamVersion streamVersion = StreamVersion::V1_1;
    bool keepWhite = false;        ///< White text stays white when all text is to print black.
    bool emfFlagFromModel = false; ///< Play-back asks before it replaces an overlay file.
    HookControl hookControl{};
    HalftoneParams halftoneParams;

    // Colours of indexed bitmaps that bring no table of their own.
    std::array<ULONG, 2> monoPalette = {0xFFFFFF, 0};
    std::array<ULONG, 16> palette16 = {0, 0xFF0000, 0xFF00, 0xFFFFFF};
    std::array<ULONG, 256> palette256 = {0, 0xFF0000, 0xFF00, 0xFFFF00, 0xFF, 0xFF00FF, 0xFFFF, 0xFFFFFF};
    EnginePalette palette;

    // Fonts.
    DeviceFontFlags deviceFontFlags{};
    std::vector<DEVICE_FONT_RECORD> residentFonts;
    std::vector<FontSubstitution> fontSubstitutions;
    FontSlots fontSlots;
    uint16_t nextFontNumber = 0; ///< Only grows, so that no two fonts of a job have the same name.

    // The drawing surface: a device surface, or in raster mode the banding bitmap.
    EngineSurface surface;
    BandState bands;

    // What the printer is known to hold on the vector road.
    XL_STATE_CACHE xl;

    uint32_t trailingSignature = kPdevSignature;
};

/// Whether `pdev` points at a living PDEV of this library.
inline bool IsValidPdev(const PDEV* pdev)
{
    return pdev && pdev->signature == kPdevSignature && pdev->trailingSignature == kPdevSignature;
}

/// The PDEV behind an engine handle, or null when it is not one of ours.
inline PDEV* PdevOf(DHPDEV handle)
{
    auto* pdev = reinterpret_cast<PDEV*>(handle);
    return IsValidPdev(pdev) ? pdev : nullptr;
}

/// The PDEV that a surface belongs to, or null when the surface is not one of ours.
inline PDEV* PdevOf(const SURFOBJ* surface)
{
    return surface ? PdevOf(surface->dhpdev) : nullptr;
}

inline DHPDEV HandleOf(PDEV& pdev)
{
    return reinterpret_cast<DHPDEV>(&pdev);
}

/// The colours of an indexed bitmap of this depth that brings no table of its own.
inline std::span<const ULONG> DefaultPalette(const PDEV& pdev, int depth)
{
    if (depth == 1) return pdev.monoPalette;
    if (depth == 4) return pdev.palette16;
    return pdev.palette256;
}

/// Whether the DC prints the composed sheets of a recorded job.
inline bool IsPlayBack(const PDEV& pdev)
{
    return Has(pdev.devmode.pdJobFlags, JobFlags::PlayBack);
}

inline bool IsAborted(const PDEV& pdev)
{
    return Has(pdev.jobFlags, JobState::Aborted);
}

/// Gives the job up. Returns false, so that a failing step can end with `return AbortJob(pdev);`.
inline bool AbortJob(PDEV& pdev)
{
    Set(pdev.jobFlags, JobState::Aborted);
    return false;
}

} // namespace kt::render
