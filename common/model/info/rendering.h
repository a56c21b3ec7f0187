// Answer records about how pages are rendered: resolutions, render modes, halftoning, colour and fonts.
#pragma once

#include "common/model/info/basics.h"

namespace kt {

/// The flags of a resolution or a render mode. Where a render mode has a say, it goes before the resolution.
enum class RenderFlags : uint32_t {
    None = 0,
    HalftoneKind1 = 0x1, ///< These three select the images that the host halftones.
    HalftoneKind2 = 0x2,
    HalftoneBoth = 0x4,
    Unlisted = 0x8, ///< Applications are not told of the resolution.
    HalftoneIndexed = 0x10,
    GrayImages = 0x20,
    GlyphMetrics = 0x40, ///< Downloaded TrueType glyphs carry their own metrics.
    AnyPatternSize = 0x80,
    EngineStretches = 0x100,
    EngineReduces = 0x200,
    StrokeAndFill = 0x400, ///< The printer strokes and fills a path in one paint.
    NoQualitySlider2 = 1u << 17,
    SolidText = 1u << 18, ///< Text is always black, and watermarks cannot be see-through.
    AlternativeName = 1u << 19,
    EngineDrawsText = 1u << 24,
    EngineDrawsFills = 1u << 25,
    EngineDrawsLines = 1u << 26,
    ColorBands = 1u << 27, ///< Bands have 24 bits per pixel, not 1.
};
KT_FLAGS(RenderFlags);

/// How the PJL header states a resolution.
enum class ResolutionPjl : uint32_t { None = 0, AsymmetricSwitch = 0x2, BothAxes = 0x8 };
KT_FLAGS(ResolutionPjl);

/// pdResolutionKind names one of the resolutions 1 to kLastResolutionKind; the standard one stands in for any other.
inline constexpr uint16_t kStandardResolutionKind = 2;
inline constexpr uint16_t kLastResolutionKind = 4;

struct RESOLUTION_RECORD {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::Resolutions, 1}};
    int16_t id;
    uint16_t nameId;
    int32_t x;
    int32_t y;
    ResolutionPjl pjl;
    RenderFlags flags;
    int16_t ditherMatrix;
    uint16_t unused;
    uint32_t reserved;
    uint32_t requiredMemory; ///< MB
};
static_assert(sizeof(RESOLUTION_RECORD) == 32);

struct RESOLUTION_DEPTH {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::Resolutions, 3}};
    int16_t id;
    int16_t bitsPerPixel;
};
static_assert(sizeof(RESOLUTION_DEPTH) == 4);

struct RESOLUTION_TONE_CURVE {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::Resolutions, 4}};
    int16_t id;
    int16_t toneCurve;
};
static_assert(sizeof(RESOLUTION_TONE_CURVE) == 4);

struct RESOLUTION_EXTRAS {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::Resolutions, 5}};
    int16_t id;
    int16_t reserved[2];
    uint16_t unused;
};
static_assert(sizeof(RESOLUTION_EXTRAS) == 8);

struct RESOLUTION_LISTS {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::Resolutions, 6}};
    int16_t id;
    int16_t paperCount;
    int16_t mediaCount;
    int16_t sourceCount;
    int16_t papers[64];
    int16_t media[16];
    int16_t sources[20];
};
static_assert(sizeof(RESOLUTION_LISTS) == 208);

struct DEFAULT_FALLBACK_RESOLUTION {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::FallbackResolutions, 1}};
    int16_t id;
    uint16_t unused;
    uint32_t reserved;
    int32_t x;
    int32_t y;
};
static_assert(sizeof(DEFAULT_FALLBACK_RESOLUTION) == 16);

struct FALLBACK_RESOLUTION {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::FallbackResolutions, 2}};
    int16_t id;
    uint16_t unused1;
    int32_t x;
    int32_t y;
    uint32_t unused2;
};
static_assert(sizeof(FALLBACK_RESOLUTION) == 16);

struct RENDER_MODE_MATRIX {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::RenderModes, 2}};
    int16_t ditherMatrix;
};
static_assert(sizeof(RENDER_MODE_MATRIX) == 2);

struct RENDER_MODE_NAME {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::RenderModes, 3}};
    int16_t id;
    uint16_t nameId;
    int16_t ditherMatrix;
    uint16_t unused;
};
static_assert(sizeof(RENDER_MODE_NAME) == 8);

struct RENDER_MODE_FLAGS {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::RenderModes, 4}};
    int16_t id;
    uint16_t unused;
    RenderFlags flags;
};
static_assert(sizeof(RENDER_MODE_FLAGS) == 8);

struct RENDER_MODE_RECORD {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::RenderModes, 5}};
    int16_t id;
    uint16_t nameId;
    int16_t ditherMatrix;
    int16_t reserved;
};
static_assert(sizeof(RENDER_MODE_RECORD) == 8);

struct DEFAULT_RENDER_MODES {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::RenderModes, 6}};
    int16_t id;
    int16_t reserved;
};
static_assert(sizeof(DEFAULT_RENDER_MODES) == 4);

struct DITHER_MATRIX_SUMMARY {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::DitherMatrices, 1}};
    int16_t id;
    uint16_t nameId;
};
static_assert(sizeof(DITHER_MATRIX_SUMMARY) == 4);

struct DITHER_MATRIX_RECORD {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::DitherMatrices, 2}};
    int16_t id;
    uint16_t nameId;
    int16_t width;
    int16_t height;
    uint8_t thresholds[4096]; ///< Row by row. A larger matrix is cut here although its size says more.
};
static_assert(sizeof(DITHER_MATRIX_RECORD) == 4104);

struct TONE_CURVE_RECORD {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::ToneCurves, 1}};
    int16_t id;
    uint16_t nameId;
    uint32_t unused;
    uint8_t levels[256];
};
static_assert(sizeof(TONE_CURVE_RECORD) == 264);

struct GRAY_WEIGHTS_RECORD {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::GrayWeights, 1}};
    int16_t red;
    int16_t green;
    int16_t blue;
    uint16_t unused{};
};
static_assert(sizeof(GRAY_WEIGHTS_RECORD) == 8);

/// The PCL XL protocol class: major version in the high half, minor in the low.
struct STREAM_CLASS {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::Stream, 2}};
    uint32_t version;
    uint32_t reserved;
};
static_assert(sizeof(STREAM_CLASS) == 8);

struct STREAM_RECORD {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::Stream, 3}};
    uint32_t version;
    uint32_t reserved{};
    uint32_t keepWhite; ///< Only 1 counts.
};
static_assert(sizeof(STREAM_RECORD) == 12);

enum class ColorSupport : uint32_t { None = 0, ModeChoice = 0x6, GrayOutput = 0x8 };
KT_FLAGS(ColorSupport);

/// Any bit offers colour matching.
enum class MatchingSupport : uint32_t { None = 0, Offered = 0x1, System = 0x8 };
KT_FLAGS(MatchingSupport);

struct COLOR_ADJUST_DEFAULTS {
    uint32_t reserved;
    int16_t kind;
    int16_t firstValue;
    int16_t values[8];
};

struct COLOR_DEFAULTS {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::ColorDefaults, 1}};
    ColorSupport flags;
    int16_t colorMode;
    uint16_t unused1{};
    MatchingSupport matchingFlags;
    int16_t matching;
    uint16_t unused2{};
    COLOR_ADJUST_DEFAULTS adjust;
    COLOR_ADJUST_DEFAULTS secondAdjust; ///< Only the older DEVMODE layout has room for it.
    uint32_t reserved1{};
    int16_t icmIntent;
    uint16_t unused3{};
    uint32_t reserved2{};
    int16_t monochromeMatching;
    int16_t secondAdjustExtra{};
};
static_assert(sizeof(COLOR_DEFAULTS) == 80 && offsetof(COLOR_DEFAULTS, secondAdjust) == 40 &&
              offsetof(COLOR_DEFAULTS, icmIntent) == 68);

struct QUALITY_SLIDER1 {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::QualitySlider1, 2}};
    int16_t minimum;
    int16_t maximum;
    int16_t reserved{};
    int16_t initial;
};
static_assert(sizeof(QUALITY_SLIDER1) == 8);

struct QUALITY_SLIDER2 {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::QualitySlider2, 1}};
    Support flags;
    int16_t minimum;
    int16_t maximum;
    int16_t reserved{};
    int16_t pageSize;
    int16_t initial;
    uint16_t unused{};
};
static_assert(sizeof(QUALITY_SLIDER2) == 16);

struct THINNING_LEVEL {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::Thinning, 2}};
    int16_t level;
};
static_assert(sizeof(THINNING_LEVEL) == 2);

/// Which text about thinning the PJL header carries.
enum class ThinningPjl : uint32_t { FollowsSetting = 0, Silent = 1, AlwaysOff = 2 };

struct THINNING_TEXTS {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::Thinning, 3}};
    Support flags;
    ThinningPjl pjl;
    char offText[32];
    char onText[32];
};
static_assert(sizeof(THINNING_TEXTS) == 72);

struct OPTION368_SUPPORT {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::Option368, 1}};
    Support flags;
    uint32_t reserved[3]{};
};
static_assert(sizeof(OPTION368_SUPPORT) == 16);

enum class BlackTextSupport : uint32_t { None = 0, Offered = 0x1, InColorModes = 0x2 };
KT_FLAGS(BlackTextSupport);

struct BLACK_TEXT_SUPPORT {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::BlackText, 1}};
    BlackTextSupport flags;
};
static_assert(sizeof(BLACK_TEXT_SUPPORT) == 4);

enum class OutputModes : uint32_t { None = 0, Vector = 0x1, Raster = 0x2, RasterByDefault = 0x4 };
KT_FLAGS(OutputModes);

/// What an output mode has to do without.
enum class OutputModeLimits : uint32_t { None = 0, NoFontOptions = 0x2, NoThinning = 0x4 };
KT_FLAGS(OutputModeLimits);

struct OUTPUT_MODES_RECORD {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::OutputModes, 1}};
    OutputModes modes;
    OutputModeLimits vectorLimits;
    OutputModeLimits rasterLimits;
};
static_assert(sizeof(OUTPUT_MODES_RECORD) == 12);

enum class DeviceFontFlags : uint32_t {
    None = 0,
    DownloadOutlines = 0x1,
    DownloadBitmaps = 0x2,
    GlyphImages = 0x4,
    UnpaddedGlyphRows = 0x10,
    ThirtySlots = 0x20,
    GlyphMetrics = 0x40, ///< Taken from the resolution, whatever the model says here.
    PreferOutlines = 0x80,
    ResidentFontsOff = 0x100,
};
KT_FLAGS(DeviceFontFlags);

struct DEVICE_FONT_SUPPORT {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::DeviceFonts, 1}};
    DeviceFontFlags flags;
    int16_t reserved;
    int16_t fontCount;
};
static_assert(sizeof(DEVICE_FONT_SUPPORT) == 8);

/// A font that lives in the printer. Selected by position, from 1.
struct DEVICE_FONT_RECORD {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::DeviceFonts, 2}};
    char name[64];
    char shortName[32]; ///< Its name in PCL XL.
    uint32_t symbolSet;
    uint32_t reserved;
};
static_assert(sizeof(DEVICE_FONT_RECORD) == 104);

struct DEVICE_FONT_EXTRAS {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::DeviceFonts, 3}};
    DeviceFontFlags flags;
    int16_t reserved1;
    uint16_t unused;
    uint32_t reserved2;
};
static_assert(sizeof(DEVICE_FONT_EXTRAS) == 12);

/// A device font under its second name.
struct DEVICE_FONT_ALIAS : DEVICE_FONT_RECORD {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::DeviceFonts, 4}};
};
static_assert(sizeof(DEVICE_FONT_ALIAS) == 104);

} // namespace kt
