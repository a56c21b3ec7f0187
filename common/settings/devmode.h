// The driver's DEVMODE: the settings of one document or printer. The spooler, applications, presets and job files
// all store it, so every field keeps its place for good.
#pragma once

#include "common/base/bytes.h"
#include "common/settings/devmode_values.h"
#include "common/settings/watermark.h"
#include "platform/win32.h"

#include <cstddef>

namespace kt {

inline constexpr WORD kSpecVersion = 0x401;
inline constexpr WORD kDriverVersion = 0x400;
inline constexpr uint32_t kDevmodeSignature = FourCc("DTZQ");

/// Ids from here on are the user's own papers.
inline constexpr int16_t kFirstUserPaper = 456;

/// pdFinisherKey when no finisher is installed.
inline constexpr uint16_t kNoFinisher = 99;

/// The block that the outside colour-adjustment library edits.
struct COLOR_ADJUST {
    int16_t kind; ///< 1 to 3: which of the three sets of values counts.
    int16_t brightness;
    int16_t contrast;
    int16_t kind1Value;
    int16_t kind2Values[3];
    int16_t kind3Values[4];
    int16_t anyKindValue;
    int16_t colorSwitches[6]; ///< For ColorMode::Color.
    int16_t systemMatchingValue;
    int16_t monochromeValue;
    int16_t reserved[4];
};
static_assert(sizeof(COLOR_ADJUST) == 48 && offsetof(COLOR_ADJUST, kind1Value) == 6 &&
              offsetof(COLOR_ADJUST, kind2Values) == 8 && offsetof(COLOR_ADJUST, kind3Values) == 14 &&
              offsetof(COLOR_ADJUST, anyKindValue) == 22 && offsetof(COLOR_ADJUST, colorSwitches) == 24 &&
              offsetof(COLOR_ADJUST, systemMatchingValue) == 36 && offsetof(COLOR_ADJUST, monochromeValue) == 38);

/// Strings are ANSI. Lengths in dots are at pdLayoutResolution.
struct PRIVATE_DEVMODE {
    uint32_t pdSignature;
    uint32_t pdVersion;
    RuntimeFlags pdRuntimeFlags;
    CapsA pdCapsA;
    CapsB pdCapsB;
    CapsC pdCapsC;
    uint32_t pdCapsReserved;
    CapsD pdCapsD;
    uint32_t pdSidesPerCopy; ///< At play-back: the number of sides in one set of copies.
    MarginFlags pdMarginFlags;
    JobFlags pdJobFlags;
    uint8_t pdReserved44[4];

    // Paper
    uint16_t pdFeature24; ///< The first page has a source and a media of its own.
    uint16_t pdFeature26Source;
    uint32_t pdFeature25Media;
    int16_t pdOutputPaperSize;  ///< The sheet that a layout is printed on; 0 for dmPaperSize.
    int16_t pdOutputPaperWidth; ///< 0.1 mm
    int16_t pdOutputPaperLength;
    uint16_t pdFeature7; ///< 1: turn the page by 180 degrees.
    UnitFlags pdUnitFlags;
    uint8_t pdReserved66[6];
    int16_t pdBaseResolution;
    uint16_t pdOption74;

    // Sides, copies and finishing
    int16_t pdFeature21; ///< Which of the two kinds of 2-sided printing is used.
    int16_t pdBindingMargin;
    uint16_t pdOption80;
    uint16_t pdFeature15; ///< Print in reverse order.
    Mirror pdFeature16;
    uint16_t pdNoJournal;
    uint16_t pdFeature31; ///< Skip white pages.
    uint16_t pdHostCollate;
    uint16_t pdStapleCode;
    uint16_t pdFinishingCode; ///< The output bin.
    uint16_t pdPunchCode;
    uint8_t pdReserved98[2];
    uint16_t pdTwoSidedMode; ///< In spite of its name, the order in which copies leave the printer.

    // Covers
    CoverFlags pdCoverFlags;
    uint16_t pdCover1Print;
    uint16_t pdCover1Source;
    uint16_t pdCover2Print;
    uint16_t pdCover2Source;
    uint32_t pdCover1Media;
    uint32_t pdCover2Media;

    // Job type and department
    JobType pdJobType;
    DeptFlags pdDeptFlags;
    JobTypeFlags pdJobTypeFlags;
    uint8_t pdReserved126[2];
    char pdDeptCode[32];
    char pdMailbox[32];
    char pdBoxName[32];
    char pdPassword[32];

    // Layout
    LayoutMode pdLayoutMode;
    int16_t pdLayoutResolution;
    uint16_t pdNupPages;
    uint16_t pdNupOrder;
    uint16_t pdNupOption264; ///< The style of the frames; 0 for none.
    uint16_t pdNupOption266; ///< The width of the frames.
    BookletBinding pdBookletMode;
    uint16_t pdFeature39; ///< The sheets that are folded together in a booklet; 0 for all.
    int16_t pdBookletGutter;
    int16_t pdZoomPercent;
    uint16_t pdZoomAnchor; ///< A cell of a 3 x 3 grid, row by row.
    FitOption pdFitOption;
    uint16_t pdPosterColumns;
    uint16_t pdPosterRows;
    int16_t pdPosterOverlap;
    PageTurn pdNupOption286;
    PageTurn pdBookletOption288;
    uint8_t pdReserved290[6];

    // Colour and quality
    ColorMode pdColorMode;
    uint16_t pdColorOption298;
    ColorMatching pdColorMatching;
    uint16_t pdColorFlag302; ///< 1 in monochrome.
    COLOR_ADJUST pdColorAdjust;
    uint16_t pdQualitySlider1;
    uint16_t pdFeature41; ///< All text in black.
    uint16_t pdQualitySlider2;
    uint8_t pdReserved358[2];
    uint16_t pdResolutionKind; ///< The id of one of the model's resolutions.
    TrueTypeFlags pdTrueTypeFlags;
    int16_t pdOption364;
    uint16_t pdFeature35; ///< Thin the page bitmap.
    uint16_t pdOption368;
    uint16_t pdOption370;
    uint16_t pdRasterMode; ///< 1: the host renders the pages.
    uint16_t pdRenderMode; ///< The id of one of the model's colour modes.
    uint16_t pdOption376;  ///< Patterns are not magnified.
    uint8_t pdReserved378[6];

    // Overlay and watermark
    OverlayFlags pdOverlayFlags;
    PageChoice pdOverlayPages;
    Layer pdOverlaySides;
    char pdOverlayMakeName[64];
    char pdOverlayFileName[64];
    WatermarkFlags pdWatermarkFlags;
    uint8_t pdReserved524[4];
    WATERMARK_RECORD pdWatermark;

    uint32_t pdSheetResult;
    uint32_t pdAcceptedSheetResult; ///< pdSheetResult as it was when the property sheet was last accepted.

    // The hardware that the settings were made for
    uint32_t pdDiskCapacity;
    uint32_t pdMemorySize;
    uint16_t pdDuplexUnitCount;
    uint16_t pdFinisherKey;
    uint8_t pdReserved764[4];
    uint16_t pdOptionalTrayCount;
    uint16_t pdChangePaperTray;
    uint8_t pdReserved772[4];

    char pdPresetName[64]; ///< The preset that the settings came from, until one of them is changed.
    uint16_t pdOption840;
    uint16_t pdOption842;
    uint16_t pdPortOption; ///< Check the printer before printing.
    uint16_t pdOption846;  ///< The switch of the 2-sided options.
    uint16_t pdOption848;
    uint8_t pdReserved850[6];

    // Whose job settings these are
    char pdUserName[32];
    char pdComputerName[32];
    SYSTEMTIME pdInstalledTime;
    uint32_t pdOption936; ///< The job settings that are to be stored for the user.
    JobInfoFlags pdJobInfoFlags;
    char pdJobName[84];
    char pdJobUserName[32];
    uint8_t pdOption1060;
    uint8_t pdReserved1061[39];
};
// Every field is pinned: a width changed anywhere shows here, and not in the files of the users.
static_assert(sizeof(PRIVATE_DEVMODE) == 1100);
static_assert(offsetof(PRIVATE_DEVMODE, pdSignature) == 0 && offsetof(PRIVATE_DEVMODE, pdVersion) == 4 &&
              offsetof(PRIVATE_DEVMODE, pdRuntimeFlags) == 8 && offsetof(PRIVATE_DEVMODE, pdCapsA) == 12 &&
              offsetof(PRIVATE_DEVMODE, pdCapsB) == 16 && offsetof(PRIVATE_DEVMODE, pdCapsC) == 20 &&
              offsetof(PRIVATE_DEVMODE, pdCapsReserved) == 24 && offsetof(PRIVATE_DEVMODE, pdCapsD) == 28 &&
              offsetof(PRIVATE_DEVMODE, pdSidesPerCopy) == 32 && offsetof(PRIVATE_DEVMODE, pdMarginFlags) == 36 &&
              offsetof(PRIVATE_DEVMODE, pdJobFlags) == 40);
static_assert(offsetof(PRIVATE_DEVMODE, pdFeature24) == 48 && offsetof(PRIVATE_DEVMODE, pdFeature26Source) == 50 &&
              offsetof(PRIVATE_DEVMODE, pdFeature25Media) == 52 && offsetof(PRIVATE_DEVMODE, pdOutputPaperSize) == 56 &&
              offsetof(PRIVATE_DEVMODE, pdOutputPaperWidth) == 58 &&
              offsetof(PRIVATE_DEVMODE, pdOutputPaperLength) == 60 && offsetof(PRIVATE_DEVMODE, pdFeature7) == 62 &&
              offsetof(PRIVATE_DEVMODE, pdUnitFlags) == 64 && offsetof(PRIVATE_DEVMODE, pdBaseResolution) == 72 &&
              offsetof(PRIVATE_DEVMODE, pdOption74) == 74);
static_assert(offsetof(PRIVATE_DEVMODE, pdFeature21) == 76 && offsetof(PRIVATE_DEVMODE, pdBindingMargin) == 78 &&
              offsetof(PRIVATE_DEVMODE, pdOption80) == 80 && offsetof(PRIVATE_DEVMODE, pdFeature15) == 82 &&
              offsetof(PRIVATE_DEVMODE, pdFeature16) == 84 && offsetof(PRIVATE_DEVMODE, pdNoJournal) == 86 &&
              offsetof(PRIVATE_DEVMODE, pdFeature31) == 88 && offsetof(PRIVATE_DEVMODE, pdHostCollate) == 90 &&
              offsetof(PRIVATE_DEVMODE, pdStapleCode) == 92 && offsetof(PRIVATE_DEVMODE, pdFinishingCode) == 94 &&
              offsetof(PRIVATE_DEVMODE, pdPunchCode) == 96 && offsetof(PRIVATE_DEVMODE, pdTwoSidedMode) == 100);
static_assert(offsetof(PRIVATE_DEVMODE, pdCoverFlags) == 102 && offsetof(PRIVATE_DEVMODE, pdCover1Print) == 104 &&
              offsetof(PRIVATE_DEVMODE, pdCover1Source) == 106 && offsetof(PRIVATE_DEVMODE, pdCover2Print) == 108 &&
              offsetof(PRIVATE_DEVMODE, pdCover2Source) == 110 && offsetof(PRIVATE_DEVMODE, pdCover1Media) == 112 &&
              offsetof(PRIVATE_DEVMODE, pdCover2Media) == 116);
static_assert(offsetof(PRIVATE_DEVMODE, pdJobType) == 120 && offsetof(PRIVATE_DEVMODE, pdDeptFlags) == 122 &&
              offsetof(PRIVATE_DEVMODE, pdJobTypeFlags) == 124 && offsetof(PRIVATE_DEVMODE, pdDeptCode) == 128 &&
              offsetof(PRIVATE_DEVMODE, pdMailbox) == 160 && offsetof(PRIVATE_DEVMODE, pdBoxName) == 192 &&
              offsetof(PRIVATE_DEVMODE, pdPassword) == 224);
static_assert(offsetof(PRIVATE_DEVMODE, pdLayoutMode) == 256 && offsetof(PRIVATE_DEVMODE, pdLayoutResolution) == 258 &&
              offsetof(PRIVATE_DEVMODE, pdNupPages) == 260 && offsetof(PRIVATE_DEVMODE, pdNupOrder) == 262 &&
              offsetof(PRIVATE_DEVMODE, pdNupOption264) == 264 && offsetof(PRIVATE_DEVMODE, pdNupOption266) == 266 &&
              offsetof(PRIVATE_DEVMODE, pdBookletMode) == 268 && offsetof(PRIVATE_DEVMODE, pdFeature39) == 270 &&
              offsetof(PRIVATE_DEVMODE, pdBookletGutter) == 272 && offsetof(PRIVATE_DEVMODE, pdZoomPercent) == 274 &&
              offsetof(PRIVATE_DEVMODE, pdZoomAnchor) == 276 && offsetof(PRIVATE_DEVMODE, pdFitOption) == 278 &&
              offsetof(PRIVATE_DEVMODE, pdPosterColumns) == 280 && offsetof(PRIVATE_DEVMODE, pdPosterRows) == 282 &&
              offsetof(PRIVATE_DEVMODE, pdPosterOverlap) == 284 && offsetof(PRIVATE_DEVMODE, pdNupOption286) == 286 &&
              offsetof(PRIVATE_DEVMODE, pdBookletOption288) == 288);
static_assert(offsetof(PRIVATE_DEVMODE, pdColorMode) == 296 && offsetof(PRIVATE_DEVMODE, pdColorOption298) == 298 &&
              offsetof(PRIVATE_DEVMODE, pdColorMatching) == 300 && offsetof(PRIVATE_DEVMODE, pdColorFlag302) == 302 &&
              offsetof(PRIVATE_DEVMODE, pdColorAdjust) == 304 && offsetof(PRIVATE_DEVMODE, pdQualitySlider1) == 352 &&
              offsetof(PRIVATE_DEVMODE, pdFeature41) == 354 && offsetof(PRIVATE_DEVMODE, pdQualitySlider2) == 356 &&
              offsetof(PRIVATE_DEVMODE, pdResolutionKind) == 360 && offsetof(PRIVATE_DEVMODE, pdTrueTypeFlags) == 362 &&
              offsetof(PRIVATE_DEVMODE, pdOption364) == 364 && offsetof(PRIVATE_DEVMODE, pdFeature35) == 366 &&
              offsetof(PRIVATE_DEVMODE, pdOption368) == 368 && offsetof(PRIVATE_DEVMODE, pdOption370) == 370 &&
              offsetof(PRIVATE_DEVMODE, pdRasterMode) == 372 && offsetof(PRIVATE_DEVMODE, pdRenderMode) == 374 &&
              offsetof(PRIVATE_DEVMODE, pdOption376) == 376);
static_assert(offsetof(PRIVATE_DEVMODE, pdOverlayFlags) == 384 && offsetof(PRIVATE_DEVMODE, pdOverlayPages) == 388 &&
              offsetof(PRIVATE_DEVMODE, pdOverlaySides) == 390 && offsetof(PRIVATE_DEVMODE, pdOverlayMakeName) == 392 &&
              offsetof(PRIVATE_DEVMODE, pdOverlayFileName) == 456 &&
              offsetof(PRIVATE_DEVMODE, pdWatermarkFlags) == 520 && offsetof(PRIVATE_DEVMODE, pdWatermark) == 528);
static_assert(offsetof(PRIVATE_DEVMODE, pdSheetResult) == 744 &&
              offsetof(PRIVATE_DEVMODE, pdAcceptedSheetResult) == 748 &&
              offsetof(PRIVATE_DEVMODE, pdDiskCapacity) == 752 && offsetof(PRIVATE_DEVMODE, pdMemorySize) == 756 &&
              offsetof(PRIVATE_DEVMODE, pdDuplexUnitCount) == 760 && offsetof(PRIVATE_DEVMODE, pdFinisherKey) == 762 &&
              offsetof(PRIVATE_DEVMODE, pdOptionalTrayCount) == 768 &&
              offsetof(PRIVATE_DEVMODE, pdChangePaperTray) == 770);
static_assert(offsetof(PRIVATE_DEVMODE, pdPresetName) == 776 && offsetof(PRIVATE_DEVMODE, pdOption840) == 840 &&
              offsetof(PRIVATE_DEVMODE, pdOption842) == 842 && offsetof(PRIVATE_DEVMODE, pdPortOption) == 844 &&
              offsetof(PRIVATE_DEVMODE, pdOption846) == 846 && offsetof(PRIVATE_DEVMODE, pdOption848) == 848);
static_assert(offsetof(PRIVATE_DEVMODE, pdUserName) == 856 && offsetof(PRIVATE_DEVMODE, pdComputerName) == 888 &&
              offsetof(PRIVATE_DEVMODE, pdInstalledTime) == 920 && offsetof(PRIVATE_DEVMODE, pdOption936) == 936 &&
              offsetof(PRIVATE_DEVMODE, pdJobInfoFlags) == 940 && offsetof(PRIVATE_DEVMODE, pdJobName) == 944 &&
              offsetof(PRIVATE_DEVMODE, pdJobUserName) == 1028 && offsetof(PRIVATE_DEVMODE, pdOption1060) == 1060);

/// The size of the private part that earlier versions of the driver wrote.
inline constexpr WORD kOlderPrivateSize = 908;
/// That part is laid out like ours up to the watermark. Of what follows, some lies elsewhere and the rest is missing.
inline constexpr size_t kSharedWithOlderLayout = offsetof(PRIVATE_DEVMODE, pdWatermarkFlags);

/// The public part with the private part directly behind it. The prefixes dm and pd tell their fields apart.
struct DRIVER_DEVMODE : DEVMODEW, PRIVATE_DEVMODE {};
static_assert(sizeof(DEVMODEW) == 220 && sizeof(DRIVER_DEVMODE) == 1320);

/// The form that the model library, presets and job files use.
struct ANSI_DEVMODE : DEVMODEA, PRIVATE_DEVMODE {};
static_assert(sizeof(DEVMODEA) == 156 && sizeof(ANSI_DEVMODE) == 1256);

/// All zero but for the versions and sizes of its header.
template <class Devmode = DRIVER_DEVMODE>
constexpr Devmode BlankDevmode()
{
    Devmode devmode{};
    devmode.dmSpecVersion = kSpecVersion;
    devmode.dmDriverVersion = kDriverVersion;
    devmode.dmSize = sizeof(Devmode) - sizeof(PRIVATE_DEVMODE);
    devmode.dmDriverExtra = sizeof(PRIVATE_DEVMODE);
    return devmode;
}

/// Its private part may still be blank or foreign, but it is large enough to be worked on as a DRIVER_DEVMODE.
inline bool HasDriverSizes(const DEVMODEW* devmode)
{
    return devmode && devmode->dmSize == sizeof(DEVMODEW) && devmode->dmDriverExtra == sizeof(PRIVATE_DEVMODE);
}

/// The same DEVMODE if it is this driver's own; null for a foreign one, whose private bytes mean nothing here.
inline const DRIVER_DEVMODE* AsOwnDevmode(const DEVMODEW* devmode)
{
    if (!HasDriverSizes(devmode)) return nullptr;
    const auto* own = static_cast<const DRIVER_DEVMODE*>(devmode);
    return own->pdSignature == kDevmodeSignature ? own : nullptr;
}

inline DRIVER_DEVMODE* AsOwnDevmode(DEVMODEW* devmode)
{
    return const_cast<DRIVER_DEVMODE*>(AsOwnDevmode(static_cast<const DEVMODEW*>(devmode)));
}

} // namespace kt
