// Answer records about media types, paper sources, optional feeding units and two-sided printing.
#pragma once

#include "common/model/info/papers.h"

namespace kt {

struct MEDIA_RECORD {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::MediaTypes, 3}};
    int16_t id;
    uint16_t nameId;
    FEED_TRAITS traits;
    uint32_t unused;
    int16_t preferredPaper;
    int16_t paperCount;
    int16_t preferredSource;
    int16_t sourceCount;
    int16_t papers[64];
    int16_t sources[20];

    std::span<const int16_t> Papers() const { return Listed(papers, paperCount); }
    std::span<const int16_t> Sources() const { return Listed(sources, sourceCount); }
};
static_assert(sizeof(MEDIA_RECORD) == 208 && offsetof(MEDIA_RECORD, sources) == 168);

enum class MediaFlags : uint32_t { None = 0, Hidden = 0x1 };
KT_FLAGS(MediaFlags);

/// Whether the choice of a media type is kept from the user.
struct MEDIA_OPTIONS {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::MediaTypes, 8}};
    MediaFlags flags;
};
static_assert(sizeof(MEDIA_OPTIONS) == 4);

/// A source of the base printer, or a tray of an optional unit (selected by the tray's id).
struct SOURCE_RECORD {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::Sources, 3}, {ModelInfo::OptionalTrays, 3}};
    int16_t id;
    uint16_t nameId;
    FEED_TRAITS traits;
    uint32_t unused;
    int16_t preferredPaper;
    int16_t paperCount;
    int16_t preferredMedia;
    int16_t mediaCount;
    int16_t papers[64];
    int16_t media[16];

    std::span<const int16_t> Papers() const { return Listed(papers, paperCount); }
    std::span<const int16_t> Media() const { return Listed(media, mediaCount); }
};
static_assert(sizeof(SOURCE_RECORD) == 200 && offsetof(SOURCE_RECORD, media) == 168);

/// What the printer calls a source; ask ModelInfo::Sources or ModelInfo::OptionalTrays.
using PAPER_SOURCE_INFO = DEVICE_NAME;

/// The PJL names of a source when it feeds a cover.
struct COVER_SOURCE_NAMES {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::Sources, 7}, {ModelInfo::OptionalTrays, 7}};
    int16_t id;
    uint16_t unused[3];
    char frontCover[32];
    char backCover[32];
};
static_assert(sizeof(COVER_SOURCE_NAMES) == 72);

/// The id of an optional feeding unit also says what kind it is.
enum class TrayUnit : int16_t {
    Feeder1 = 1,
    Feeder2 = 2,
    Special = 5, ///< Switched by a control of its own and left out of the tray count.
};

struct TRAY_UNIT_RECORD {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::OptionalTrays, 2}};
    TrayUnit id;
    uint16_t nameId;
    OptionFit fit;
    uint16_t unused;
    int16_t reserved;
    int16_t relatedCount;
    int16_t trayCount;
    int16_t related[4];
    int16_t trays[4];

    std::span<const int16_t> Trays() const { return Listed(trays, trayCount); }
};
static_assert(sizeof(TRAY_UNIT_RECORD) == 32 && offsetof(TRAY_UNIT_RECORD, trays) == 24);

/// Selected by the tray's id.
struct TRAY_FIT_RECORD {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::OptionalTrays, 8}};
    int16_t tray;
    TrayUnit unit;
    OptionFit fit;
};
static_assert(sizeof(TRAY_FIT_RECORD) == 8);

/// The name under which the printer reports a feeding unit or an output bin.
struct REPORTED_NAME {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::OptionalTrays, 9}, {ModelInfo::OutputBins, 8}};
    int16_t id;
    uint16_t nameId;
    OptionFit fit;
    char name[32];
};
static_assert(sizeof(REPORTED_NAME) == 40);

enum class DuplexFlags : uint32_t {
    None = 0,
    Method1Optional = 0x1,
    Method1Standard = 0x2,
    Method1 = 0x3,
    Method2Optional = 0x4,
    Method2Standard = 0x8,
    Method2 = 0xC,
    DuplexOption = 0x10, ///< Offers pdOption846.
    FittedByDefault = 0x40,
    MarginInList = 0x100, ///< The binding margin is chosen in the list of two-sided settings.
};
KT_FLAGS(DuplexFlags);

struct DUPLEX_RECORD {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::Duplex, 1}};
    DuplexFlags flags;
    RequiredUnits method1Needs;
    RequiredUnits method2Needs;
    uint32_t method1Memory; ///< MB
    uint32_t method2Memory;
    uint16_t nameId;
    uint16_t unused{};
};
static_assert(sizeof(DUPLEX_RECORD) == 24);

/// A value of dmDuplex, with its PJL text for either method. "%r" in a text separates arguments.
struct DUPLEX_CHOICE {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::Duplex, 2}};
    int16_t id;
    uint16_t nameId;
    DeviceNameFlags flags;
    uint16_t code;
    char method1Text[32];
    char method2Text[32];
};
static_assert(sizeof(DUPLEX_CHOICE) == 72);

enum class DuplexUses : uint16_t { None = 0, ForwardOrder = 0x1, ReverseOrder = 0x2, MethodChoice = 0x100 };
KT_FLAGS(DuplexUses);

struct DUPLEX_USES {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::Duplex, 3}};
    int16_t id;
    uint16_t nameId;
    DuplexUses uses;
};
static_assert(sizeof(DUPLEX_USES) == 6);

struct BINDING_MARGIN_RECORD {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::Duplex, 4}};
    LENGTH_LIMITS limits;
};
static_assert(sizeof(BINDING_MARGIN_RECORD) == 8);

struct DUPLEX_NAMES {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::Duplex, 5}};
    int16_t id;
    uint16_t nameId;
    uint16_t withMarginNameId;
    DuplexUses uses;
};
static_assert(sizeof(DUPLEX_NAMES) == 8);

} // namespace kt
