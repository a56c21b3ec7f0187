#include "pclscript/render/render_params.h"

#include "common/settings/job_policy.h"
#include "pclscript/render/default_halftone.h"
#include "pclscript/render/draw/brushes.h"
#include "pclscript/render/pdev.h"

#include <algorithm>
#include <bit>

namespace kt::render {
namespace {

constexpr DitherFlags kEitherHalftone = DitherFlags::DeviceHalftone | DitherFlags::HostHalftone;

bool NamesResolution(const DRIVER_DEVMODE& dm)
{
    return dm.pdResolutionKind >= 1 && dm.pdResolutionKind <= kLastResolutionKind;
}

/// The flags of one word that stand for flags of another.
template <class From, class To>
struct FlagPair {
    From from;
    To to;
};

template <class From, class To, size_t Count>
To Translate(From word, const FlagPair<From, To> (&pairs)[Count])
{
    To result{};
    for (const auto& [from, to] : pairs)
        if (Has(word, from)) Set(result, to);
    return result;
}

constexpr FlagPair<RenderFlags, DeviceOptions> kResolutionOptions[] = {
    {RenderFlags::AnyPatternSize, DeviceOptions::AnyPatternSize},
    {RenderFlags::EngineStretches, DeviceOptions::EngineStretches},
    {RenderFlags::EngineReduces, DeviceOptions::EngineReduces},
    {RenderFlags::StrokeAndFill, DeviceOptions::StrokeAndFillAtOnce},
};

constexpr FlagPair<JobPolicy, DeviceOptions> kPolicyOptions[] = {
    {JobPolicy::DespoolProgram, DeviceOptions::DespoolProgram},
    {JobPolicy::TransparentBlt, DeviceOptions::TransparentBlits},
    {JobPolicy::CombinedPrompt, DeviceOptions::CombinedPrompt},
    {JobPolicy::UniqueFontNames, DeviceOptions::RenameEmbeddedFonts},
};

constexpr FlagPair<RenderFlags, HookControl> kRenderModeHooks[] = {
    {RenderFlags::EngineDrawsText, HookControl::EngineText},
    {RenderFlags::EngineDrawsFills, HookControl::EngineFills},
    {RenderFlags::EngineDrawsLines, HookControl::EngineLines},
};

std::optional<RenderFlags> RenderModeFlags(const PDEV& pdev)
{
    const auto row = QueryOne<RENDER_MODE_FLAGS>(pdev.modules, pdev.devmode.pdRenderMode);
    return row ? std::optional(row->flags) : std::nullopt;
}

/// The render mode decides about the bands, or the resolution on a model without render modes.
RenderFlags BandFlags(const PDEV& pdev)
{
    const auto flags = RenderModeFlags(pdev);
    return flags ? *flags : ResolutionOf(pdev).flags;
}

DeviceOptions LoadDeviceOptions(const PDEV& pdev)
{
    const JobPolicy policy = GetJobPolicyFlags(pdev.modules).value_or(JobPolicy::None);
    DeviceOptions options = Translate(ResolutionOf(pdev).flags, kResolutionOptions) | Translate(policy, kPolicyOptions);
    const ColorSupport colors = QueryOrZero<COLOR_DEFAULTS>(pdev.modules).flags;
    Set(options, DeviceOptions::GrayOutput, Has(colors, ColorSupport::GrayOutput));
    return options;
}

HookControl LoadHookControl(const PDEV& pdev)
{
    HookControl control = Translate(RenderModeFlags(pdev).value_or(RenderFlags::None), kRenderModeHooks);
    // The engine's own patterns are the unmagnified ones.
    if (WantsFinePatterns(pdev)) Set(control, HookControl::EngineFills);
    return control;
}

/// Empty for a matrix whose size is impossible or whose thresholds are all zero.
DitherMatrix MatrixOf(const DITHER_MATRIX_RECORD& row)
{
    if (row.width <= 0 || row.height <= 0 || row.width * row.height > std::ssize(row.thresholds)) return {};
    const ByteSpan thresholds = std::span(row.thresholds).first(row.width * row.height);
    const uint8_t largest = std::ranges::max(thresholds);
    if (largest == 0) return {};

    const bool powerOfTwo = std::has_single_bit(largest);
    return {.thresholds = {thresholds.begin(), thresholds.end()},
            .width = row.width,
            .height = row.height,
            .bits = std::bit_width(largest) - powerOfTwo,
            .flags = powerOfTwo || largest == UINT8_MAX ? DitherFlags::FullRange : DitherFlags{}};
}

DitherMatrix LoadMatrix(const PDEV& pdev, int id, DitherFlags kind)
{
    if (id <= 0) return {};
    DitherMatrix matrix = MatrixOf(QueryOrZero<DITHER_MATRIX_RECORD>(pdev.modules, id));
    if (matrix) Set(matrix.flags, kind);
    return matrix;
}

/// Who halftones, if `flags` say so at all.
std::optional<DitherFlags> HalftoneKind(RenderFlags flags)
{
    const bool host = Has(flags, RenderFlags::HalftoneKind1);
    const bool device = Has(flags, RenderFlags::HalftoneKind2);
    if (Has(flags, RenderFlags::HalftoneBoth) || (host && device)) return kEitherHalftone;
    if (device) return DitherFlags::DeviceHalftone;
    if (!host) return std::nullopt;
    return Has(flags, RenderFlags::HalftoneIndexed) ? DitherFlags::HostHalftone | DitherFlags::HalftoneIndexed
                                                    : DitherFlags::HostHalftone;
}

/// The render mode's matrix where the settings have a render mode, else the resolution's.
DitherMatrix LoadDitherMatrix(const PDEV& pdev)
{
    const DRIVER_DEVMODE& dm = pdev.devmode;
    const RESOLUTION_RECORD resolution = ResolutionOf(pdev);
    const std::optional<DitherFlags> resolutionKind = HalftoneKind(resolution.flags);

    const bool hasRenderMode = Has(dm.pdCapsB, CapsB::RenderMode) && dm.pdRenderMode != 0;
    if (!hasRenderMode)
        return resolutionKind ? LoadMatrix(pdev, resolution.ditherMatrix, *resolutionKind) : DitherMatrix();
    // A render mode that the model does not describe has no matrix, and does not borrow the resolution's.
    const auto mode = QueryOne<RENDER_MODE_MATRIX>(pdev.modules, dm.pdRenderMode);
    if (!mode) return {};

    const RenderFlags flags = RenderModeFlags(pdev).value_or(RenderFlags::None);
    DitherFlags kind =
        HalftoneKind(flags & ~RenderFlags::HalftoneBoth).value_or(resolutionKind.value_or(kEitherHalftone));
    Set(kind, DitherFlags::GrayImages, Has(flags, RenderFlags::GrayImages));
    return LoadMatrix(pdev, mode->ditherMatrix, kind);
}

DitherMatrix LoadDefaultDitherMatrix(const PDEV& pdev)
{
    if (const auto row = QueryOne<DITHER_MATRIX_RECORD>(pdev.modules)) return MatrixOf(*row);
    return {{std::begin(kDefaultThresholds), std::end(kDefaultThresholds)}, kDefaultMatrixSide, kDefaultMatrixSide, 8};
}

std::optional<ToneCurve> LoadToneCurve(const PDEV& pdev, int id)
{
    const auto row = QueryOne<TONE_CURVE_RECORD>(pdev.modules, id);
    return row ? std::optional(std::to_array(row->levels)) : std::nullopt;
}

} // namespace

GrayWeights CompleteGrayWeights(GrayWeights given)
{
    constexpr GrayWeights kUsual;
    int GrayWeights::*const channels[] = {&GrayWeights::red, &GrayWeights::green, &GrayWeights::blue};

    int givenSum = 0;
    int missingShare = 0;
    for (const auto channel : channels) {
        if (given.*channel > 0)
            givenSum += given.*channel;
        else
            missingShare += kUsual.*channel;
    }
    if (givenSum == 0) return kUsual;

    // The last missing weight takes what rounding has left of their total.
    int missingSum = givenSum * missingShare / (kUsual.red + kUsual.green + kUsual.blue - missingShare);
    for (const auto channel : channels) {
        if (given.*channel > 0) continue;
        given.*channel = missingSum * kUsual.*channel / missingShare;
        missingSum -= given.*channel;
        missingShare -= kUsual.*channel;
    }
    return given;
}

void LoadRenderParams(PDEV& pdev)
{
    pdev.deviceOptions = LoadDeviceOptions(pdev);
    pdev.hookControl = LoadHookControl(pdev);
    const auto weights = QueryOrZero<GRAY_WEIGHTS_RECORD>(pdev.modules);
    pdev.grayWeights = CompleteGrayWeights({weights.red, weights.green, weights.blue});
    if (!NamesResolution(pdev.devmode)) return;

    const int resolution = pdev.devmode.pdResolutionKind;
    pdev.bitsPerPixelOverride = QueryOrZero<RESOLUTION_DEPTH>(pdev.modules, resolution).bitsPerPixel;
    pdev.dither = LoadDitherMatrix(pdev);
    if (const int curve = QueryOrZero<RESOLUTION_TONE_CURVE>(pdev.modules, resolution).toneCurve; curve > 0)
        pdev.toneCurve = LoadToneCurve(pdev, curve);
}

bool EnsureRasterHalftone(PDEV& pdev)
{
    if (pdev.dither.bits == 0) pdev.dither = LoadDefaultDitherMatrix(pdev);
    if (pdev.dither.bits == 0) return false;
    Set(pdev.dither.flags, DitherFlags::HostHalftone);
    Clear(pdev.dither.flags, DitherFlags::DeviceHalftone);
    if (!pdev.toneCurve) pdev.toneCurve = LoadToneCurve(pdev, kAllItems).value_or(kDefaultToneCurve);
    return true;
}

int GetBandDepth(const PDEV& pdev)
{
    return IsRasterWished(pdev) && Has(BandFlags(pdev), RenderFlags::ColorBands) ? 24 : 1;
}

bool HasRasterTextFlag(const PDEV& pdev)
{
    return IsRasterWished(pdev) && GetBandDepth(pdev) == 1 && Has(BandFlags(pdev), RenderFlags::SolidText);
}

RenderMode RenderModeOf(const PDEV& pdev)
{
    return static_cast<RenderMode>(pdev.devmode.pdRenderMode);
}

int ResolutionKindOrStandard(const DRIVER_DEVMODE& dm)
{
    return NamesResolution(dm) ? dm.pdResolutionKind : kStandardResolutionKind;
}

RESOLUTION_RECORD ResolutionOf(const PDEV& pdev)
{
    if (!NamesResolution(pdev.devmode)) return {};
    return QueryOrZero<RESOLUTION_RECORD>(pdev.modules, pdev.devmode.pdResolutionKind);
}

bool IsRasterWished(const PDEV& pdev)
{
    return Has(pdev.devmode.pdCapsB, CapsB::RasterMode) && pdev.devmode.pdRasterMode == 1;
}

bool IsColorOutput(const PDEV& pdev)
{
    if (pdev.dither && HasAny(pdev.dither.flags, kEitherHalftone)) return false;
    return pdev.devmode.pdColorMode != ColorMode::Monochrome || !Has(pdev.deviceOptions, DeviceOptions::GrayOutput);
}

uint8_t GrayFromRgb(const PDEV& pdev, COLORREF color)
{
    const auto [red, green, blue] = pdev.grayWeights;
    return (red * GetRValue(color) + green * GetGValue(color) + blue * GetBValue(color)) / (red + green + blue);
}

} // namespace kt::render
