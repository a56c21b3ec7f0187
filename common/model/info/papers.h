// Answer records about standard papers and the limits of custom ones.
#pragma once

#include "common/model/info/basics.h"

namespace kt {

/// The two ways a printer may have of printing on both sides; the values 0 and 1 of pdFeature21.
enum class DuplexMethods : uint32_t { None = 0, First = 0x1, Second = 0x2, Both = 0x3 };
KT_FLAGS(DuplexMethods);

enum class FeedUses : uint32_t {
    None = 0,
    Rotation = 0x1,
    Booklet = 0x2,
    Covers = 0x4,
    NoNup = 0x8,
    NotAutomatic = 0x40, ///< A source that the printer never picks by itself.
};
KT_FLAGS(FeedUses);

/// What can be done with a paper, a media type or a paper source.
struct FEED_TRAITS {
    DuplexMethods duplexMethods;
    TwoSidedModes twoSidedModes;
    uint32_t reserved[3]{};
    FeedUses uses;
};
static_assert(sizeof(FEED_TRAITS) == 24);

struct PAPER_EXTENT {
    int16_t width;
    int16_t length;
};

/// In dots; the opposite edges have the same margins.
struct PAPER_MARGINS {
    int16_t left;
    int16_t top;
};

/// A paper as seen in one orientation. Dots are at the BASE_RESOLUTION.
struct PAPER_GEOMETRY {
    PAPER_EXTENT size; ///< 0.1 mm
    PAPER_EXTENT sizeDots;
    PAPER_EXTENT printable; ///< 0.1 mm
    PAPER_EXTENT printableDots;
    PAPER_MARGINS margins;
    PAPER_MARGINS reserved;
};
static_assert(sizeof(PAPER_GEOMETRY) == 24);

/// What a paper can be used for, and the media types and sources that take it.
struct PAPER_FEEDING {
    FEED_TRAITS traits;
    int16_t preferredMedia;
    int16_t mediaCount;
    int16_t preferredSource;
    int16_t sourceCount;
    int16_t media[16];
    int16_t sources[20];

    std::span<const int16_t> Media() const { return Listed(media, mediaCount); }
    std::span<const int16_t> Sources() const { return Listed(sources, sourceCount); }
};
static_assert(sizeof(PAPER_FEEDING) == 104 && offsetof(PAPER_FEEDING, sources) == 64);

/// The unit in which a paper's size is a round number.
enum class PaperUnit : int16_t { Inch = 1, Metric = 2 };

struct PAPER_RECORD {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::Papers, 4}};
    int16_t id;
    uint16_t nameId;
    PaperUnit unit;
    uint16_t unused;
    PAPER_GEOMETRY portrait;
    PAPER_GEOMETRY landscape;
    PAPER_FEEDING feeding;
};
static_assert(sizeof(PAPER_RECORD) == 160 && offsetof(PAPER_RECORD, feeding) == 56 &&
              offsetof(PAPER_RECORD, feeding.sources) == 120);

struct DEFAULT_PAPERS {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::Papers, 1}};
    int16_t inch;
    int16_t metric;

    int16_t For(bool isMetric) const { return isMetric ? metric : inch; }
};
static_assert(sizeof(DEFAULT_PAPERS) == 4);

/// The resolution of the dots in which papers are measured.
struct BASE_RESOLUTION {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::Papers, 2}};
    int16_t dpi;
};
static_assert(sizeof(BASE_RESOLUTION) == 2);

/// Whether pages can be turned by 180 degrees, as the older DEVMODE layout learns it.
struct PAPER_ROTATION {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::Papers, 5}};
    Support flags;
};
static_assert(sizeof(PAPER_ROTATION) == 4);

/// Pairs of numbers that go with a paper; the driver has no use for them.
struct PAPER_PAIRS {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::Papers, 7}};
    int16_t id;
    int16_t count;
    uint32_t unused;
    int16_t first[64];
    int16_t second[64];
};
static_assert(sizeof(PAPER_PAIRS) == 264);

/// The resolutions (ids of RESOLUTION_RECORD) at which a paper, media type or source cannot be used.
struct EXCLUDED_RESOLUTIONS {
    static constexpr ModelQuestion kQuestions[] = {
        {ModelInfo::Papers, 9}, {ModelInfo::MediaTypes, 6}, {ModelInfo::Sources, 5}, {ModelInfo::OptionalTrays, 5}};
    int16_t id;
    int16_t count;
    uint32_t unused;
    int16_t resolutions[4];

    std::span<const int16_t> Resolutions() const { return Listed(resolutions, count); }
};
static_assert(sizeof(EXCLUDED_RESOLUTIONS) == 16);

enum class FollowUpFlags : uint32_t { None = 0, AdoptMedia = 0x2, AdoptSource = 0x4 };
KT_FLAGS(FollowUpFlags);

/// Choices with the same tag form a group; the preferred media or source is adopted only on entering a new group.
struct FOLLOW_UP_RULE {
    uint32_t mediaTag;
    uint32_t sourceTag;
    FollowUpFlags flags;
};

/// The media type and source that follow the choice of a paper, or the source that follows that of a media type.
struct FOLLOW_UP_RECORD {
    static constexpr ModelQuestion kQuestions[] = {
        {ModelInfo::Papers, 10}, {ModelInfo::MediaTypes, 7}, {ModelInfo::Sources, 6}, {ModelInfo::OptionalTrays, 6}};
    int16_t id;
    int16_t preferredMedia;
    int16_t preferredSource;
    uint16_t unused;
    FOLLOW_UP_RULE rule;
};
static_assert(sizeof(FOLLOW_UP_RECORD) == 20);

/// The margins of a custom paper in one orientation.
struct CUSTOM_MARGINS {
    PAPER_MARGINS page;  ///< Of the page an application draws on.
    PAPER_MARGINS sheet; ///< Of the sheet on which recorded pages are composed.
};

/// The sizes a custom paper may have; dots are 1/600 inch.
struct CUSTOM_PAPER_RECORD {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::CustomPaper, 1}, {ModelInfo::ExtendedCustomPaper, 1}};
    uint32_t supported;   ///< Non-zero when the user may define papers.
    PAPER_EXTENT maximum; ///< 0.1 mm
    PAPER_EXTENT maximumDots;
    PAPER_EXTENT minimum; ///< 0.1 mm
    PAPER_EXTENT minimumDots;
    CUSTOM_MARGINS portrait;
    CUSTOM_MARGINS landscape;
    PAPER_FEEDING feeding;
};
static_assert(sizeof(CUSTOM_PAPER_RECORD) == 140 && offsetof(CUSTOM_PAPER_RECORD, feeding) == 36 &&
              offsetof(CUSTOM_PAPER_RECORD, feeding.sources) == 100);

struct CUSTOM_EXCLUDED_RESOLUTIONS {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::CustomPaper, 4}, {ModelInfo::ExtendedCustomPaper, 4}};
    int16_t count;
    uint16_t unused[3];
    int16_t resolutions[4];

    std::span<const int16_t> Resolutions() const { return Listed(resolutions, count); }
};
static_assert(sizeof(CUSTOM_EXCLUDED_RESOLUTIONS) == 16);

struct USER_PAPER_LIMIT {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::CustomPaper, 5}, {ModelInfo::ExtendedCustomPaper, 5}};
    uint32_t supported;
    int32_t maxPapers;
};
static_assert(sizeof(USER_PAPER_LIMIT) == 8);

struct CUSTOM_FOLLOW_UP {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::CustomPaper, 6}, {ModelInfo::ExtendedCustomPaper, 6}};
    int16_t preferredMedia;
    int16_t preferredSource;
    FOLLOW_UP_RULE rule;
};
static_assert(sizeof(CUSTOM_FOLLOW_UP) == 16);

} // namespace kt
