// Answer records about the ways pages are arranged on sheets and decorated.
//
// Later file versions added longer modes to several of these infos. A record is listed for each, since a data file
// answers only the modes it is new enough for.
#pragma once

#include "common/model/info/basics.h"

namespace kt {

/// The flags of N-up and of posters.
enum class LayoutFlags : uint32_t { None = 0, Offered = 0x1, NoReverseOrder = 0x4 };
KT_FLAGS(LayoutFlags);

struct LAYOUT_SUPPORT {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::Nup, 1}, {ModelInfo::Poster, 1}};
    LayoutFlags flags;
};
static_assert(sizeof(LAYOUT_SUPPORT) == 4);

/// How pages of the other orientation are turned: a PageTurn plus one.
enum class PageTurning : uint32_t { Left = 1, Right = 2, None = 3 };

struct NUP_DEFAULTS {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::Nup, 2}};
    LayoutFlags flags;
    int16_t frameStyle;
    int16_t frameWidth;
};
static_assert(sizeof(NUP_DEFAULTS) == 8);

struct NUP_RECORD {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::Nup, 3}};
    LayoutFlags flags;
    int16_t frameStyle;
    int16_t frameWidth;
    uint32_t reserved1[3]{};
    PageTurning turning;
    uint32_t reserved2[2]{};
};
static_assert(sizeof(NUP_RECORD) == 32 && offsetof(NUP_RECORD, turning) == 20);

enum class BookletFlags : uint32_t {
    None = 0,
    Offered = 0x1,
    NoReverseOrder = 0x8,
    RightBinding = 0x10,
    KeepPageSize = 0x80, ///< Pages are not shrunk by a further few percent.
};
KT_FLAGS(BookletFlags);

enum class BookletNeeds : uint32_t { None = 0, ShortEdgeDuplex = 0x1, LongEdgeDuplex = 0x2, Duplex = 0x3, Nup = 0x4 };
KT_FLAGS(BookletNeeds);

struct BOOKLET_RECORD {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::Booklet, 1}};
    BookletFlags flags;
    TwoSidedModes twoSidedModes;
    BookletNeeds needs;
    RequiredUnits requiredUnits;
};
static_assert(sizeof(BOOKLET_RECORD) == 16);

struct BOOKLET_GUTTER {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::Booklet, 2}};
    BookletFlags flags;
    int16_t defaultInch; ///< 0.01 in
    uint16_t unused;
};
static_assert(sizeof(BOOKLET_GUTTER) == 8);

struct BOOKLET_LIMITS {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::Booklet, 3}};
    BookletFlags flags;
    uint32_t unused;
    LENGTH_LIMITS gutter;
    uint32_t reserved1;
    PageTurning turning;
    uint32_t reserved2[2];
};
static_assert(sizeof(BOOKLET_LIMITS) == 32);

struct BOOKLET_DETAILS {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::Booklet, 4}};
    BookletFlags flags;
    TwoSidedModes twoSidedModes;
    uint32_t reserved[3];
    BookletNeeds needs;
    RequiredUnits requiredUnits;
};
static_assert(sizeof(BOOKLET_DETAILS) == 28);

struct ZOOM_RECORD {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::Zoom, 1}};
    Support flags;
    int16_t minimum; ///< percent
    int16_t maximum;
};
static_assert(sizeof(ZOOM_RECORD) == 8);

struct ZOOM_ANCHOR {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::Zoom, 2}};
    Support flags;
    int16_t anchor;
    uint16_t unused;
};
static_assert(sizeof(ZOOM_ANCHOR) == 8);

struct POSTER_OVERLAP {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::Poster, 2}};
    LayoutFlags flags;
    int16_t defaultInch; ///< 0.01 in
    uint16_t unused;
};
static_assert(sizeof(POSTER_OVERLAP) == 8);

struct POSTER_LIMITS {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::Poster, 3}};
    LayoutFlags flags;
    LENGTH_LIMITS overlap;
};
static_assert(sizeof(POSTER_LIMITS) == 12);

enum class OfferedCovers : uint32_t { None = 0, Front = 0x1, Back = 0x2 };
KT_FLAGS(OfferedCovers);

/// What can be chosen for a cover.
enum class CoverItems : uint32_t { None = 0, Printing = 0x1, Media = 0x2, Source = 0x4, NoHostCollate = 0x200 };
KT_FLAGS(CoverItems);

struct COVER_SUPPORT {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::Covers, 1}};
    OfferedCovers covers;
};
static_assert(sizeof(COVER_SUPPORT) == 4);

struct COVER_RECORD {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::Covers, 2}};
    OfferedCovers covers;
    uint32_t reserved1{};
    CoverItems front;
    uint32_t reserved2{};
    CoverItems back;
};
static_assert(sizeof(COVER_RECORD) == 20);

/// Any bit offers watermarks.
enum class WatermarkSupport : uint32_t {
    None = 0,
    Offered = 0x1,
    PagesChoice = 0x4,
    LayerChoice = 0x8,
    Outline = 0x10,
    OpaqueByDefault = 0x100,
    InFrontByDefault = 0x400,
    IgnoresZoom = 0x800, ///< Under zoom the watermark keeps its size over the sheet's printable area.
};
KT_FLAGS(WatermarkSupport);

struct WATERMARK_SUPPORT {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::Watermark, 1}};
    WatermarkSupport flags;
};
static_assert(sizeof(WATERMARK_SUPPORT) == 4);

/// Any bit offers overlays.
enum class OverlaySupport : uint32_t {
    None = 0,
    Offered = 0x1,
    AskBeforeReplace = 0x20,
    SizedFromOwnPaper = 0x100,
    CoversSheet = 0x400, ///< With zoom or no layout, the overlay covers the sheet's printable area.
};
KT_FLAGS(OverlaySupport);

struct OVERLAY_SUPPORT {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::Overlay, 1}};
    OverlaySupport flags;
};
static_assert(sizeof(OVERLAY_SUPPORT) == 4);

enum class FirstPageSupport : uint32_t { None = 0, Offered = 0x1, Media = 0x4, Source = 0x8 };
KT_FLAGS(FirstPageSupport);

/// Whether the first page can have a media type and source of its own.
struct FIRST_PAGE_SUPPORT {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::FirstPage, 1}};
    FirstPageSupport flags;
};
static_assert(sizeof(FIRST_PAGE_SUPPORT) == 4);

enum class RotationSupport : uint32_t { None = 0, HalfTurn = 0x2 };
KT_FLAGS(RotationSupport);

struct ROTATION_SUPPORT {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::Rotation, 1}};
    RotationSupport flags;
};
static_assert(sizeof(ROTATION_SUPPORT) == 4);

} // namespace kt
