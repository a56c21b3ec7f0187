// Answer records about the product as a whole: its files, texts, policies and general flags.
#pragma once

#include "common/model/info/basics.h"

namespace kt {

/// The modes of a text info. Only ModelInfo::Product has a second text.
enum class TextMode : uint32_t { First = 1, Personality = 2 };

/// The files that come with the driver.
enum class ModelFile : int16_t {
    PortTool = 1,
    PreCheckLibrary = 2,
    DeptCodeLibrary = 3,
    Presets = 4,
    InstallerPresets = 5,
    StatusMonitor = 6,
    VersionIni = 7,
    JbigCodec = 8,
    FontTable = 9,
    DevicePicture = 10,
    DevmodeApi = 17,
    DriverApi = 18,
    CleanUpProgram = 19,
    OptionSchema = 250,
    SchemaLibrary = 251,
};

/// How a listed name becomes a file name; see CompanionFileName in model_data.h.
enum class FileNameKind : uint32_t { Library = 1, LibraryBase = 2, DataFile = 4, Pattern = 5 };

struct FILE_RECORD {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::Files, 1}};
    ModelFile id;
    uint16_t unused1;
    FileNameKind kind;
    char name[16];
    char unused2[16];
};
static_assert(sizeof(FILE_RECORD) == 40);

enum class LongText : int16_t { WebAddress1 = 1, WebAddress2 = 2 };

struct LONG_TEXT_RECORD {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::LongTexts, 1}};
    LongText id;
    char text[254];
};
static_assert(sizeof(LONG_TEXT_RECORD) == 256);

/// The strings and bitmaps that a model may replace with its own.
enum class ResourceKey : int16_t {
    LogoBitmap = 2,
    OptionLabel1 = 6, ///< Over the first two variable lists of the installed-options page.
    OptionLabel2 = 7,
    ResolutionLabel = 8,
    StatusMonitorText1 = 10,
    StatusMonitorText2 = 11,
    StatusMonitorText3 = 12,
    StatusMonitorText4 = 13,
    BodyBitmap = 14,
    TrayUnitBitmap = 15,
    ThreeTrayBitmap = 16,
    FourTrayBitmap = 17,
    SpareBitmap = 18,
    RenderMode1Name = 20,
};

struct RESOURCE_RECORD {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::Resources, 1}};
    ResourceKey key;
    uint16_t resourceId;
    uint32_t unused;
};
static_assert(sizeof(RESOURCE_RECORD) == 8);

enum class PolicyKey : int32_t { Job = 3 };

enum class JobPolicy : uint32_t {
    None = 0,
    JournalByDefault = 0x1,
    ShowNoJournal = 0x2,
    HideJobOption285 = 0x4,
    DespoolProgram = 0x8, ///< Recorded jobs carry their fonts and are played by the outside program.
    TransparentBlt = 0x10,
    RegistryJobSettings = 0x20,
    CombinedPrompt = 0x40,
    UniqueFontNames = 0x800,
};
KT_FLAGS(JobPolicy);

struct POLICY_RECORD {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::Policies, 1}};
    PolicyKey key;
    JobPolicy flags;
};
static_assert(sizeof(POLICY_RECORD) == 8);

enum class ModelFlags : uint32_t {
    None = 0,
    JobName = 0x1,
    JobUserName = 0x2,
    JobInformation = 0x7, ///< Any of these offers the job information.
    PrinterWebPage = 0x8,
    Option74 = 0x10,
    ChangePaperTray = 0x20,
    ResolutionRow = 0x40,
    AlternativeResolutionRow = 0x80,
    FinePatterns = 0x100,
    QuerySpoolerType = 0x200, ///< The port tool is asked for the spooler type, not for the disk unit.
    PrinterApi = 0x400,
    KeepQualityInJob = 0x800, ///< ResetDC never changes the quality settings of a running job.
};
KT_FLAGS(ModelFlags);

struct MODEL_FLAGS_RECORD {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::ModelFlags, 1}};
    ModelFlags flags;
    uint32_t reserved[3]{};
};
static_assert(sizeof(MODEL_FLAGS_RECORD) == 16);

/// The ports over which the installed options can be detected.
struct DEVICE_QUERY_PORTS {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::DeviceQuery, 1}};
    PortTypes ports;
};
static_assert(sizeof(DEVICE_QUERY_PORTS) == 4);

struct PORT_RECORD {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::StatusMonitor, 1}, {ModelInfo::DeviceQuery, 2}};
    PortTypes ports;
    uint32_t reserved{};
};
static_assert(sizeof(PORT_RECORD) == 8);

/// Another name under which this model answers or has saved presets. Selected by position, from 1.
struct SISTER_MODEL {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::DeviceQuery, 3}};
    uint32_t value;
    uint32_t unused;
    char name[16];
};
static_assert(sizeof(SISTER_MODEL) == 24);

/// An entry of one of the infos FirstShortList to LastShortList, which all answer in this mode.
struct SHORT_LIST_ITEM {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::FirstShortList, 1}};
    int16_t value;
};
static_assert(sizeof(SHORT_LIST_ITEM) == 2);

} // namespace kt
