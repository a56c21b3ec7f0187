// The driver's DEVMODE: the settings of one document or printer. The spooler, applications, presets and job files
// all store it, so every field keeps its place for good.
#pragma once

#include "common/bytes.h"
#include "common/devmode_values.h"
#include "common/watermark.h"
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
static_assert(sizeof(COLOR_ADJUST) == 48);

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
    uint16_t pdFeature31; ///< Keep white pages.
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
static_assert(sizeof(PRIVATE_DEVMODE) == 1100 && offsetof(PRIVATE_DEVMODE, pdJobType) == 120 &&
              offsetof(PRIVATE_DEVMODE, pdLayoutMode) == 256 && offsetof(PRIVATE_DEVMODE, pdOverlayFlags) == 384 &&
              offsetof(PRIVATE_DEVMODE, pdDiskCapacity) == 752 && offsetof(PRIVATE_DEVMODE, pdUserName) == 856);

/// The size of the private part that earlier versions of the driver wrote.
inline constexpr WORD kOlderPrivateSize = 908;

/// The public part with the private part directly behind it. The prefixes dm and pd tell their fields apart.
struct DRIVER_DEVMODE : DEVMODEW, PRIVATE_DEVMODE {};
static_assert(sizeof(DRIVER_DEVMODE) == 1320);

/// The form that the model library, presets and job files use.
struct ANSI_DEVMODE : DEVMODEA, PRIVATE_DEVMODE {};
static_assert(sizeof(ANSI_DEVMODE) == 1256);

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
