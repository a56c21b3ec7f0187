// The flag words and choices of the private DEVMODE.
#pragma once

#include "common/base/flags.h"

#include <cstdint>

namespace kt {

// The capability words say which settings the model offers. Every revision takes them afresh from the model.

enum class CapsA : uint32_t {
    Mirror = 1 << 0,    ///< pdFeature16
    Rotate180 = 1 << 1, ///< pdFeature7
    Option370 = 1 << 3,
    FirstPageMedia = 1 << 4,
    FirstPageSource = 1 << 5,
    CustomOutputPaper = 1 << 6, ///< No offer: pdOutputPaperWidth and pdOutputPaperLength are valid.
    Option74 = 1 << 8,
    DuplexKind = 1 << 9, ///< pdFeature21
    BindingMargin = 1 << 10,
    Copies = 1 << 11,         ///< Always set.
    ReverseOrder = 1 << 12,   ///< pdFeature15
    Collate = 1 << 13,        ///< Always set.
    SkipWhitePages = 1 << 14, ///< pdFeature31
    HostCollate = 1 << 15,
    Staple = 1 << 16,
    Finishing = 1 << 17,
    Punch = 1 << 18,
    PunchPosition = 1 << 19, ///< Always set with Punch.
    OutputOrder = 1 << 20,   ///< pdTwoSidedMode
    Covers = 1 << 21,
    Cover1 = 1 << 22,
    Cover2 = 1 << 23,
    ProofJobs = 1 << 24,
    MailboxJobs = 1 << 25,
    SecureBoxJobs = 1 << 26,
    DeptCode = 1 << 27,
    StoredJobs = 1 << 28,
    PrivateJobs = 1 << 29,
};
KT_FLAGS(CapsA);

enum class CapsB : uint32_t {
    FitToPaper = 1 << 0,
    Zoom = 1 << 1,
    Booklet = 1 << 2,
    Nup = 1 << 3,
    Poster = 1 << 4,
    ColorMode = 1 << 5,
    ColorSettings = 1 << 6,
    ColorMatching = 1 << 7,
    ColorAdjust = 1 << 8,
    QualitySlider1 = 1 << 9,
    BlackText = 1 << 10, ///< pdFeature41
    Resolution = 1 << 11,
    TrueType = 1 << 12,
    Thinning = 1 << 14, ///< pdFeature35
    Option368 = 1 << 15,
    RasterMode = 1 << 16,
    RenderMode = 1 << 17,
    Overlay = 1 << 18,
    Watermark = 1 << 19,
    InstalledOptions = 1 << 20, ///< Always set.
    HardDisk = 1 << 21,
    Memory = 1 << 22,
    Finisher = 1 << 23,
    PunchUnit = 1 << 24,
    FeederUnit5 = 1 << 25, ///< The model lists the optional feeding unit with id 5.
    Trays = 1 << 26,       ///< Always set.
    ChangePaperTray = 1 << 27,
    QualitySlider2 = 1 << 28,
    FinePatterns = 1 << 29, ///< pdOption376
};
KT_FLAGS(CapsB);

enum class CapsC : uint32_t {
    Presets = 1 << 0, ///< Always set.
    Option840 = 1 << 1,
    Option842 = 1 << 2,
    PreCheck = 1 << 3,     ///< pdPortOption
    DuplexOption = 1 << 4, ///< pdOption846
    Option1060 = 1 << 11,
};
KT_FLAGS(CapsC);

enum class CapsD : uint32_t {
    Mirror = 1 << 0,
    Rotate180 = 1 << 1,
    FirstPage = 1 << 2, ///< pdFeature24
    Option370 = 1 << 3,
};
KT_FLAGS(CapsD);

/// What the document events and the graphics library tell each other.
enum class RuntimeFlags : uint32_t {
    AllocatedByEvent = 1 << 0, ///< The document event made this DEVMODE and frees it again.
    JobStarted = 1 << 1,
    PagesPrinted = 1 << 2,
    EmfMode = 1 << 3,
};
KT_FLAGS(RuntimeFlags);

enum class MarginFlags : uint32_t { BindingMargin = 1 << 0 };
KT_FLAGS(MarginFlags);

enum class JobFlags : uint32_t {
    NeedsComposition = 1 << 0, ///< The job is recorded and its sheets are composed at play-back.
    PlayBack = 1 << 2,         ///< These are the composed sheets: nothing is left to compose.
};
KT_FLAGS(JobFlags);

enum class UnitFlags : uint16_t { MetricCountry = 1 << 0, Millimetres = 1 << 1 };
KT_FLAGS(UnitFlags);

enum class CoverFlags : uint16_t { Cover1 = 1 << 0, Cover2 = 1 << 1, Both = Cover1 | Cover2 };
KT_FLAGS(CoverFlags);

enum class DeptFlags : uint16_t { InUse = 1 << 0, KeepCode = 1 << 1, Counter = 1 << 2 };
KT_FLAGS(DeptFlags);

enum class JobTypeFlags : uint16_t {
    AskAtPrintTime = 1 << 0,
    PromptOptional = 1 << 1, ///< The model leaves AskAtPrintTime to the user.
};
KT_FLAGS(JobTypeFlags);

enum class JobInfoFlags : uint32_t {
    UserNameInUse = 1 << 0,
    JobNameInUse = 1 << 1,
    AskUserName = 1 << 16,
    AskJobName = 1 << 17,
};
KT_FLAGS(JobInfoFlags);

/// Of the first three the highest that is set decides.
enum class TrueTypeFlags : uint16_t {
    DownloadOutlines = 1 << 0,
    DownloadBitmaps = 1 << 1,
    GlyphImages = 1 << 2,
    NoResidentFonts = 1 << 3,
};
KT_FLAGS(TrueTypeFlags);

enum class OverlayFlags : uint32_t {
    Make = 1 << 0,
    Print = 1 << 1,
    FirstPageOnly = 1 << 2, ///< This and the next count only in the older private part.
    InFront = 1 << 3,
};
KT_FLAGS(OverlayFlags);

enum class WatermarkFlags : uint32_t {
    Make = 1 << 0,
    Print = 1 << 1,
    FirstPageOnly = 1 << 2, ///< This and the next two count only in the older private part.
    Opaque = 1 << 3,
    Outline = 1 << 4,
    PositionInTenthsOfMm = 1 << 6, ///< In place of percent.
};
KT_FLAGS(WatermarkFlags);

enum class FitOption : uint16_t { Stretch = 1 << 0 };
KT_FLAGS(FitOption);

/// One value, though each has a bit of its own and some readers test them as bits.
enum class LayoutMode : uint16_t { None = 0, Nup = 1, Booklet = 2, Poster = 4, FitToPaper = 8, Zoom = 16 };
KT_FLAGS(LayoutMode);

enum class BookletBinding : uint16_t { Unset, Left, Right };

/// pdZoomAnchor holds one of the cells of a 3 x 3 grid in its low bits.
inline constexpr uint16_t kZoomAnchorBits = 0xF;
inline constexpr uint16_t kZoomAnchorCount = 9;

/// What becomes of a page whose orientation is not its cell's.
enum class PageTurn : uint16_t { Left, Right, None };

enum class Mirror : uint16_t { None, LeftRight, TopBottom };

enum class JobType : uint16_t { None, Proof, Mailbox, SecureBox, Stored, Private };

enum class ColorMode : uint16_t { Unset, Monochrome, Color, Automatic };

enum class ColorMatching : uint16_t { Driver = 0, System = 3 };

/// The render modes that we treat in a way of their own. A model may have others.
enum class RenderMode : uint16_t {
    Halftone = 1,
    Draft = 2,     ///< The coarsest halftone, and none for stretched images.
    Detail = 7,    ///< A small halftone cell: fewer greys, finer detail.
    Threshold = 8, ///< Black or white by the second quality slider.
};

} // namespace kt
