// Answer records about finishers, their punches, staples and bins, and the printer's own output bins.
//
// Rows of ModelInfo::Finishers are always selected by the finisher's id. The id of a bin, punch or staple is its
// "type", which the settings translate into the codes of the DEVMODE.
#pragma once

#include "common/model/info/basics.h"

namespace kt {

enum class FinisherFlags : uint32_t {
    None = 0,
    PlainUnit = 0x2,
    PunchDependsOnPaper = 0x10, ///< And on the orientation.
    StapleDependsOnPaper = 0x20,
};
KT_FLAGS(FinisherFlags);

/// How a finisher comes by its punch unit or stapler.
enum class UnitFitting : int16_t {
    Unavailable = -1,
    Optional = 0,
    Standard = 1,
    UsuallyFitted = 2, ///< Optional, but taken to be there when the finisher is recognised by name.
};

/// Which settings limit which features while a finisher is installed.
enum class FinisherLimits : uint32_t {
    None = 0,
    StapleByPunch = 1u << 0,
    ModeByPunch = 1u << 1,
    BinByPunch = 1u << 2,
    ModeByStaple = 1u << 3,
    BinByStaple = 1u << 4,
    BinByMode = 1u << 5,
    PunchByStaple = 1u << 8,
    PunchByMode = 1u << 9,
    PunchByBin = 1u << 10,
    StapleByMode = 1u << 11,
    StapleByBin = 1u << 12,
    ModeByBin = 1u << 13,
    CollateByStaple = 1u << 14,
    PunchByPaper = 1u << 16,
    StapleByPaper = 1u << 17,
    ModeByPaper = 1u << 18,
    BinByPaper = 1u << 19,
    PunchByMedia = 1u << 20,
    StapleByMedia = 1u << 21,
    ModeByMedia = 1u << 22,
    BinByMedia = 1u << 23,
    PunchByBooklet = 1u << 24,
    StapleByBooklet = 1u << 25,
    BookletGroupByStaple = 1u << 27,
    PunchByPoster = 1u << 28,
    StapleByPoster = 1u << 29,
    StapleByOptions = 1u << 30,
    DuplexByStaple = 1u << 31,
};
KT_FLAGS(FinisherLimits);

/// The punch types allowed in portrait, and the same again kLandscapePunchShift bits higher for landscape.
enum class PunchMask : uint32_t {
    None = 0,
    Type1 = 0x1,
    Type2 = 0x2,
    Type3 = 0x4,
    Required = 0x8,   ///< Leaving the sheets unpunched is not allowed.
    TwoHoles = 0x100, ///< The hole counts that the preview draws; shifted likewise for the other edge.
    ThreeHoles = 0x200,
    FourHoles = 0x400,
};
KT_FLAGS(PunchMask);
inline constexpr int kLandscapePunchShift = 4;

/// The staple types allowed in portrait, and the same again kLandscapeStapleShift bits higher for landscape.
enum class StapleMask : uint32_t {
    None = 0,
    Type1 = 0x01,
    Type2 = 0x02,
    Type3 = 0x04,
    Type4 = 0x08,
    Type5 = 0x10,
    Type6 = 0x20,
    Required = 0x80, ///< Leaving the sheets unstapled is not allowed.
};
KT_FLAGS(StapleMask);
inline constexpr int kLandscapeStapleShift = 8;

/// What a punch or staple type goes with. A punch has only the two booklet bits.
enum class FinishingUses : uint32_t {
    None = 0,
    GroupsOf1 = 0x1, ///< Booklets folded in groups of so many sheets.
    GroupsOf2 = 0x2,
    GroupsOf4 = 0x4,
    GroupsOf8 = 0x8,
    Ungrouped = 0x1000,
    WithoutBooklet = 0x2000,
    WithBooklet = 0x4000,
    NeedsDuplexUnit = 0x10000,
    TwoSidedOnly = 0x20000,
    PrefersLongEdge = 0x40000,
};
KT_FLAGS(FinishingUses);

/// A bin with either of these can be switched on and off by the user.
enum class BinFlags : uint32_t { None = 0, Switchable1 = 0x2, Switchable2 = 0x4, Switchable = 0x6 };
KT_FLAGS(BinFlags);

/// What a bin can do with some paper.
struct FINISHING_MASKS {
    PunchMask punches;
    StapleMask staples;
    TwoSidedModes twoSidedModes;
};

struct FINISHER_SUMMARY {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::Finishers, 1}};
    int16_t id;
    uint16_t nameId;
    FinisherFlags flags;
    OptionFit fit;
    int16_t binCount;
    int16_t bins[4];
    uint16_t unused;
};
static_assert(sizeof(FINISHER_SUMMARY) == 24);

struct FINISHER_BIN_SUMMARY {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::Finishers, 2}};
    int16_t bin;
    uint16_t nameId;
    uint32_t reserved;
    BinFlags flags;
    uint32_t unused;
};
static_assert(sizeof(FINISHER_BIN_SUMMARY) == 16);

struct FINISHER_RECORD {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::Finishers, 3}};
    int16_t id;
    uint16_t nameId;
    uint32_t unused1;
    char reportedName[16]; ///< As the printer reports it.
    char unused2[16];
    FinisherFlags flags;
    OptionFit fit;
    UnitFitting punchUnit;
    UnitFitting stapler;
    int16_t punchCount;
    int16_t stapleCount;
    int16_t defaultBin;
    int16_t binCount;
    uint32_t unused3;
    int16_t punches[4];
    int16_t staples[4];
    int16_t bins[4];
};
static_assert(sizeof(FINISHER_RECORD) == 88 && offsetof(FINISHER_RECORD, punchUnit) == 48 &&
              offsetof(FINISHER_RECORD, punches) == 64);

/// The start of every record about one punch or staple type of a finisher.
struct FINISHING_TYPE {
    int16_t finisher;
    int16_t type;
    uint16_t nameId;
    uint16_t unused;
    uint32_t reserved;
};
static_assert(sizeof(FINISHING_TYPE) == 12);

struct PUNCH_SUMMARY {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::Finishers, 4}};
    FINISHING_TYPE punch;
    StapleMask staples;
    uint32_t reserved[2];
};
static_assert(sizeof(PUNCH_SUMMARY) == 24);

struct PUNCH_RECORD {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::Finishers, 10}};
    FINISHING_TYPE punch;
    StapleMask staples;
    uint32_t reserved[2];
    TwoSidedModes twoSidedModes;
    FinishingUses uses;
};
static_assert(sizeof(PUNCH_RECORD) == 32);

struct PUNCH_DEVICE_NAME {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::Finishers, 12}};
    FINISHING_TYPE punch;
    DEVICE_NAME device;
};
static_assert(sizeof(PUNCH_DEVICE_NAME) == 48);

struct STAPLE_RECORD {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::Finishers, 5}};
    FINISHING_TYPE staple;
    TwoSidedModes twoSidedModes;
    FinishingUses uses;
    uint32_t unused;
};
static_assert(sizeof(STAPLE_RECORD) == 24);

struct STAPLE_DEVICE_NAME {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::Finishers, 13}};
    FINISHING_TYPE staple;
    DEVICE_NAME device;
};
static_assert(sizeof(STAPLE_DEVICE_NAME) == 48);

struct STAPLE_DEVICE_NAMES {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::Finishers, 15}};
    FINISHING_TYPE staple;
    DEVICE_NAMES device;
};
static_assert(sizeof(STAPLE_DEVICE_NAMES) == 80);

struct FINISHER_LIMITS_RECORD {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::Finishers, 11}};
    int16_t id;
    uint16_t nameId;
    FinisherFlags flags;
    FinisherLimits limits;
    DEVICE_NAME device;
};
static_assert(sizeof(FINISHER_LIMITS_RECORD) == 48);

struct OUTPUT_BIN_SUMMARY {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::OutputBins, 2}};
    int16_t bin;
    uint16_t nameId;
    OptionFit fit;
    uint32_t reserved;
    BinFlags flags;
};
static_assert(sizeof(OUTPUT_BIN_SUMMARY) == 16);

// The records below describe a bin of the printer (`finisher` is then 0 or not written) or of a finisher.

struct BIN_RECORD {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::OutputBins, 3}, {ModelInfo::Finishers, 6}};
    int16_t finisher;
    uint16_t unused;
    int16_t bin;
    uint16_t nameId;
    OptionFit fit;
    uint32_t reserved[2];
    BinFlags flags;
    int16_t takesCustomPaper;
    int16_t takesExtendedPaper;
    int16_t paperCount;
    int16_t mediaCount;
    int16_t papers[64];
    int16_t media[16];
};
static_assert(sizeof(BIN_RECORD) == 192 && offsetof(BIN_RECORD, flags) == 20 && offsetof(BIN_RECORD, papers) == 32);

struct BIN_PAPER_RECORD {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::OutputBins, 4}, {ModelInfo::Finishers, 7}};
    int16_t finisher;
    uint16_t unused1;
    int16_t bin;
    int16_t paper;
    FINISHING_MASKS masks;
    uint32_t unused2;
};
static_assert(sizeof(BIN_PAPER_RECORD) == 24);

struct BIN_MEDIA_RECORD {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::OutputBins, 5}, {ModelInfo::Finishers, 8}};
    int16_t finisher;
    uint16_t unused1;
    int16_t bin;
    int16_t media;
    FINISHING_MASKS masks;
    uint32_t unused2;
};
static_assert(sizeof(BIN_MEDIA_RECORD) == 24);

struct BIN_CUSTOM_PAPER_RECORD {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::OutputBins, 6}, {ModelInfo::Finishers, 9}};
    int16_t finisher;
    int16_t bin;
    int16_t takesCustomPaper;
    int16_t takesExtendedPaper;
    FINISHING_MASKS custom;
    FINISHING_MASKS extended;
};
static_assert(sizeof(BIN_CUSTOM_PAPER_RECORD) == 32);

struct BIN_DEVICE_NAME {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::OutputBins, 7}, {ModelInfo::Finishers, 14}};
    int16_t finisher;
    uint16_t unused;
    int16_t bin;
    uint16_t nameId;
    OptionFit fit;
    DEVICE_NAME device;
};
static_assert(sizeof(BIN_DEVICE_NAME) == 48);

} // namespace kt
