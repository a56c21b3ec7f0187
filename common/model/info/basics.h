// The numbers of the model infos, and the small types that many answer records share.
#pragma once

#include "common/base/flags.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

namespace kt {

/// A topic the model library answers; also the number of the data file's section that holds it.
enum class ModelInfo : int16_t {
    // Texts.
    ModelLibrary = 1,
    InterfaceLibrary = 2, ///< Without its "2k.Dll".
    SpareLibrary = 3,
    ResourceLibrary = 4,
    DataFileName = 5,
    WatermarkListName = 6,
    DriverTitle = 10,
    ModelName = 11,
    Product = 14, ///< Its second text is the personality.
    Vendor = 15,
    DisplayName = 16,
    Copyright = 17,

    // The product.
    Files = 7,
    ModelNumber = 12,
    PrintRate = 13,
    LongTexts = 18,
    Stream = 19,
    DeviceQuery = 51,
    Resources = 70,
    Policies = 76,
    ModelFlags = 79,
    StatusMonitor = 96,

    // Paper and its way through the printer.
    Papers = 20,
    CustomPaper = 21,
    MediaTypes = 22,
    Sources = 24,
    Duplex = 25,
    OptionalTrays = 26,
    Finishers = 27,
    PunchUnits = 32,
    Staplers = 33,
    OutputBins = 34,
    ExtendedCustomPaper = 75,

    // Hardware options.
    HardDisk = 35,
    Memory = 36,
    InstallableOptions = 37,

    // Layouts.
    Nup = 28,
    Booklet = 29,
    FitToPaper = 30,
    Zoom = 31,
    Mirror = 49,
    ReverseOrder = 50,
    Covers = 57,
    Watermark = 58,
    Overlay = 59,
    Poster = 67,
    FirstPage = 68,
    Rotation = 72,

    // Rendering.
    DeviceFonts = 39,
    ColorDevice = 40,
    FallbackResolutions = 41,
    Resolutions = 42,
    DitherMatrices = 43,
    GrayWeights = 44,
    QualitySlider1 = 45,
    Thinning = 46,
    RenderModes = 47,
    Option370 = 48,
    Option368 = 52,
    ColorDefaults = 55,
    BlackText = 66,
    ToneCurves = 69,
    OutputModes = 77,
    QualitySlider2 = 78,

    // Jobs.
    MaxCopies = 23,
    Collate = 38,
    JobData = 53,
    PjlSwitch = 54,
    SkipWhitePages = 56,
    ProofJobs = 60,
    StoredJobs = 61,
    PrivateJobs = 62,
    DeptCode = 63,
    TwoSidedModes = 64,
    Pjl = 65,
    PreCheck = 71,
    MailboxJobs = 73,
    SecureBoxJobs = 74,

    FirstShortList = 80,
    LastShortList = 94,
    Dependencies = 95,
};

/// An info together with the mode that selects the shape of its answer.
struct ModelQuestion {
    ModelInfo info;
    uint32_t mode;
};

/// The item that selects every row.
inline constexpr int16_t kAllItems = 0;

/// The mode in which `info` answers with `Record`; 0, which no record answers, when it never does.
template <class Record>
constexpr uint32_t ModeOf(ModelInfo info)
{
    if (info > ModelInfo::FirstShortList && info <= ModelInfo::LastShortList) info = ModelInfo::FirstShortList;
    for (const ModelQuestion& question : Record::kQuestions)
        if (question.info == info) return question.mode;
    return 0;
}

/// The part of a record's fixed-size list that is in use.
template <size_t N>
constexpr std::span<const int16_t> Listed(const int16_t (&items)[N], int16_t count)
{
    return {items, static_cast<size_t>(std::clamp<int>(count, 0, N))};
}

/// The flag word of a feature about which the model says only whether it has it.
enum class Support : uint32_t { None = 0, Offered = 0x1 };
KT_FLAGS(Support);

/// How a piece of hardware comes with the printer.
enum class OptionFit : uint32_t {
    None = 0,
    Optional = 0x1, ///< The user says whether it is there.
    Standard = 0x2, ///< It is there when the printer is delivered.
};
KT_FLAGS(OptionFit);

/// The hardware a feature depends on.
enum class RequiredUnits : uint32_t { None = 0, HardDisk = 0x1, Memory = 0x2, DuplexUnit = 0x4, Finisher = 0x8 };
KT_FLAGS(RequiredUnits);

/// The ports over which the printer can be asked something.
enum class PortTypes : uint32_t {
    None = 0,
    Type1 = 0x1000,
    Type2 = 0x2000,
    Type3 = 0x4000,
    Type4 = 0x8000,
    AnyType = 0xF000,
    Ipv6 = 0x10000,
};
KT_FLAGS(PortTypes);

/// A set of values of pdTwoSidedMode. The bits are not in the order of the values.
enum class TwoSidedModes : uint32_t {
    None = 0,
    Mode0 = 0x01,
    Mode1 = 0x02,
    Mode4 = 0x04,
    Mode5 = 0x08,
    Mode2 = 0x10,
    Mode3 = 0x20,
    All = 0x3F,
};
KT_FLAGS(TwoSidedModes);

/// Which of the printer's own names for a paper, tray or bin are filled in.
enum class DeviceNameFlags : uint16_t { None = 0, Code = 0x1, SecondName = 0x2, PjlName = 0x4 };
KT_FLAGS(DeviceNameFlags);

/// What the printer itself calls something: a code for its command stream and a name for PJL.
struct DEVICE_NAME {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::Papers, 6},     {ModelInfo::CustomPaper, 2},
                                                   {ModelInfo::MediaTypes, 4}, {ModelInfo::ExtendedCustomPaper, 2},
                                                   {ModelInfo::Sources, 4},    {ModelInfo::OptionalTrays, 4}};
    DeviceNameFlags flags;
    uint16_t code;
    char pjlName[32];
};
static_assert(sizeof(DEVICE_NAME) == 36);

struct DEVICE_NAMES {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::Papers, 8},
                                                   {ModelInfo::CustomPaper, 3},
                                                   {ModelInfo::ExtendedCustomPaper, 3},
                                                   {ModelInfo::MediaTypes, 5}};
    DeviceNameFlags flags;
    uint16_t code;
    char pjlName[32];
    char secondName[32];
};
static_assert(sizeof(DEVICE_NAMES) == 68);

/// An id with the resource string that names it. For OptionalTrays these are the units, not their trays.
struct NAMED_ITEM {
    static constexpr ModelQuestion kQuestions[] = {
        {ModelInfo::Papers, 3}, {ModelInfo::MediaTypes, 1}, {ModelInfo::Sources, 1}, {ModelInfo::OptionalTrays, 1}};
    int16_t id;
    uint16_t nameId;
};
static_assert(sizeof(NAMED_ITEM) == 4);

/// The row of an info that is chosen when nothing else is.
struct DEFAULT_ITEM {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::MediaTypes, 2},
                                                   {ModelInfo::Sources, 2},
                                                   {ModelInfo::OutputBins, 1},
                                                   {ModelInfo::Resolutions, 2},
                                                   {ModelInfo::RenderModes, 1}};
    int16_t id;
};
static_assert(sizeof(DEFAULT_ITEM) == 2);

/// Whether the model has a feature. For ColorDevice and Thinning any value but None means that it has.
struct FEATURE_SUPPORT {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::FitToPaper, 1},
                                                   {ModelInfo::ColorDevice, 1},
                                                   {ModelInfo::QualitySlider1, 1},
                                                   {ModelInfo::Thinning, 1},
                                                   {ModelInfo::ReverseOrder, 1}};
    Support flags;
};
static_assert(sizeof(FEATURE_SUPPORT) == 4);

/// Whether the model has a feature, and the feature's default.
struct FEATURE_DEFAULT {
    static constexpr ModelQuestion kQuestions[] = {
        {ModelInfo::Option370, 1}, {ModelInfo::JobData, 1}, {ModelInfo::PjlSwitch, 1}, {ModelInfo::SkipWhitePages, 1}};
    Support flags;
    int16_t value;
    uint16_t unused{};
};
static_assert(sizeof(FEATURE_DEFAULT) == 8);

/// The same with a 32-bit default.
struct WIDE_FEATURE_DEFAULT {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::ReverseOrder, 2}, {ModelInfo::Mirror, 1}};
    Support flags;
    uint32_t value;
};
static_assert(sizeof(WIDE_FEATURE_DEFAULT) == 8);

/// An info that is just a number: pages per minute, the most copies, or the size of the built-in disk.
struct MODEL_VALUE {
    static constexpr ModelQuestion kQuestions[] = {
        {ModelInfo::ModelNumber, 1}, {ModelInfo::PrintRate, 1}, {ModelInfo::MaxCopies, 1}, {ModelInfo::HardDisk, 1}};
    int32_t value;
};
static_assert(sizeof(MODEL_VALUE) == 4);

/// The default and the largest value of a binding margin, gutter or overlap.
struct LENGTH_LIMITS {
    int16_t defaultInch; ///< 0.01 in
    int16_t maximumInch;
    int16_t defaultMetric; ///< 0.1 mm
    int16_t maximumMetric;
};
static_assert(sizeof(LENGTH_LIMITS) == 8);

} // namespace kt
