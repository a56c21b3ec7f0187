// The sample model's resolutions, render modes, halftoning and fonts.
#include "common/settings/devmode_values.h"
#include "models/sample/topics.h"

#include <numeric>

namespace kt::models {
namespace {

constexpr int16_t kMatrixId = 1;
constexpr int16_t kCurveId = 1;
constexpr uint32_t kWindowsLatin1 = 629;

/// A dispersed 8 x 8 screen. No threshold is 0 or 255, so that black and white stay solid.
format::DitherMatrixRow<Values> DispersedScreen()
{
    constexpr uint8_t kOrder[] = {0,  32, 8,  40, 2,  34, 10, 42, 48, 16, 56, 24, 50, 18, 58, 26,
                                  12, 44, 4,  36, 14, 46, 6,  38, 60, 28, 52, 20, 62, 30, 54, 22,
                                  3,  35, 11, 43, 1,  33, 9,  41, 51, 19, 59, 27, 49, 17, 57, 25,
                                  15, 47, 7,  39, 13, 45, 5,  37, 63, 31, 55, 23, 61, 29, 53, 21};
    format::DitherMatrixRow<Values> matrix{.id = kMatrixId, .width = 8, .height = 8};
    for (const uint8_t place : kOrder)
        matrix.thresholds.push_back(place * 4 + 1);
    return matrix;
}

format::ToneCurveRow<Values> LinearCurve()
{
    format::ToneCurveRow<Values> curve{.id = kCurveId, .levels = Bytes(sizeof TONE_CURVE_RECORD::levels)};
    std::iota(curve.levels.begin(), curve.levels.end(), 0);
    return curve;
}

Resolution Square(int16_t id, uint16_t nameId, int32_t dpi, uint32_t memory, RenderFlags flags)
{
    return {.id = id,
            .nameId = nameId,
            .flags = flags | RenderFlags::HalftoneBoth,
            .ditherMatrix = kMatrixId,
            .requiredMemory = memory,
            .x = dpi,
            .y = dpi,
            .toneCurve = kCurveId};
}

void AddResolutions(Model& model)
{
    using enum RenderFlags;
    model.fallbackResolutions = {.defaultId = k600Dpi, .rows = {{k300Dpi, 300, 300}, {k600Dpi, 600, 600}}};
    // The two differ in what the printer does by itself, so that both ways are taken.
    model.resolutions = {
        k600Dpi,
        {Square(k300Dpi, IDS_MODEL_RESOLUTION_300, 300, 16, None),
         Square(k600Dpi, IDS_MODEL_RESOLUTION_600, 600, 32, GlyphMetrics | AnyPatternSize | StrokeAndFill)}};
    // The second slider is the threshold of line art.
    model.renderModes = {.defaultId = kPhotoMode,
                         .rows = {{kPhotoMode, IDS_MODEL_RENDER_PHOTO, kMatrixId, ColorBands | NoQualitySlider2},
                                  {kLineArtMode, IDS_MODEL_RENDER_LINE_ART, kMatrixId, ColorBands},
                                  {kFastMode, IDS_MODEL_RENDER_FAST, kMatrixId, NoQualitySlider2},
                                  {kTextMode, IDS_MODEL_RENDER_TEXT, kMatrixId, SolidText | NoQualitySlider2},
                                  {kPrinterMode, IDS_MODEL_RENDER_PRINTER, 0, NoQualitySlider2}}};
    model.ditherMatrices = {DispersedScreen()};
    model.toneCurves = {LinearCurve()};
}

void AddQualitySettings(Model& model)
{
    model.colorDevice = {Support::Offered};
    model.colorDefaults = {.flags = ColorSupport::ModeChoice | ColorSupport::GrayOutput,
                           .colorMode = Raw(ColorMode::Monochrome),
                           .matchingFlags = MatchingSupport::Offered | MatchingSupport::System,
                           .matching = Raw(ColorMatching::Driver),
                           .adjust = {.kind = 1},
                           .secondAdjust = {.kind = 1},
                           .icmIntent = DMICM_CONTRAST,
                           .monochromeMatching = 1};
    model.grayWeights = {.red = 74, .green = 155, .blue = 27};
    model.qualitySlider1 = {Support::Offered, {.minimum = 1, .maximum = 5, .initial = 3}};
    model.qualitySlider2 = {.flags = Support::Offered, .minimum = 1, .maximum = 63, .pageSize = 4, .initial = 32};
    model.thinning = {Support::Offered, {0, 1}, ThinningPjl::FollowsSetting, "OFF", "ON"};
    model.option370 = {Support::Offered, 0};
    model.option368 = {Support::Offered};
    model.blackText = {BlackTextSupport::Offered | BlackTextSupport::InColorModes};
}

} // namespace

void AddRendering(Model& model)
{
    AddResolutions(model);
    AddQualitySettings(model);
    model.outputModes = {OutputModes::Vector | OutputModes::Raster | OutputModes::RasterByDefault};
    model.stream = {.version = MAKELONG(0, 2)};
    model.deviceFonts = {
        .flags = DeviceFontFlags::DownloadOutlines | DeviceFontFlags::DownloadBitmaps | DeviceFontFlags::GlyphImages |
                 DeviceFontFlags::PreferOutlines,
        .rows = {{.name = "KT Mono", .symbolSet = kWindowsLatin1, .shortName = "KTMono          ", .alias = "Mono"},
                 {.name = "KT Sans", .symbolSet = kWindowsLatin1, .shortName = "KTSans          ", .alias = "Sans"},
                 {.name = "KT Serif", .symbolSet = kWindowsLatin1, .shortName = "KTSerif         ", .alias = "Serif"}}};
}

} // namespace kt::models
