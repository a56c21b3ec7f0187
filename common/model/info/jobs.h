// Answer records about whole jobs: copies, stored job types, department codes, the PJL header and the pre-print check.
#pragma once

#include "common/model/info/basics.h"

namespace kt {

enum class CollateFlags : uint32_t {
    None = 0,
    Offered = 0x1,
    MethodChoice = 0x4, ///< The user chooses between the printer's collation and the host's.
    HostNeedsCollate = 0x8,
};
KT_FLAGS(CollateFlags);

struct COLLATE_RECORD {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::Collate, 1}};
    CollateFlags flags;
    RequiredUnits requiredUnits;
};
static_assert(sizeof(COLLATE_RECORD) == 8);

struct TWO_SIDED_SUPPORT {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::TwoSidedModes, 1}};
    TwoSidedModes modes;
};
static_assert(sizeof(TWO_SIDED_SUPPORT) == 4);

struct TWO_SIDED_RECORD {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::TwoSidedModes, 2}};
    TwoSidedModes modes;
    uint32_t defaultMode;
};
static_assert(sizeof(TWO_SIDED_RECORD) == 8);

/// The infos of the job types 1 to 5, in that order.
inline constexpr ModelInfo kJobTypeInfos[] = {ModelInfo::ProofJobs, ModelInfo::MailboxJobs, ModelInfo::SecureBoxJobs,
                                              ModelInfo::StoredJobs, ModelInfo::PrivateJobs};

enum class JobTypeRules : uint32_t {
    None = 0,
    Offered = 0x1,
    FirstField = 0x2,  ///< The job goes to a named mailbox or box.
    SecondField = 0x4, ///< The job has a password.
    Fixed = 0x10,      ///< The user cannot choose the type.
    Forced = 0x20,
    ClearFields = 0x40, ///< What was typed is not remembered.
    Prompt = 0x80,      ///< The fields are asked for at print time.
    PromptOptional = 0x100,
};
KT_FLAGS(JobTypeRules);

/// What may be typed into a field.
enum class InputFlags : uint32_t {
    None = 0,
    Digits = 0x1,
    Letters = 0x2,
    FullLength = 0x4,
    AnyButInvalid = 0x10,
    AllowedList = 0x20,
    Restricted = 0x1000,
};
KT_FLAGS(InputFlags);

struct INPUT_RULE {
    InputFlags flags;
    int32_t length;
};

struct JOB_TYPE_SUPPORT {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::ProofJobs, 1},
                                                   {ModelInfo::MailboxJobs, 1},
                                                   {ModelInfo::SecureBoxJobs, 1},
                                                   {ModelInfo::StoredJobs, 1},
                                                   {ModelInfo::PrivateJobs, 1}};
    JobTypeRules rules;
    RequiredUnits requiredUnits;
};
static_assert(sizeof(JOB_TYPE_SUPPORT) == 8);

struct JOB_TYPE_FIELDS {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::ProofJobs, 2},
                                                   {ModelInfo::MailboxJobs, 2},
                                                   {ModelInfo::SecureBoxJobs, 2},
                                                   {ModelInfo::StoredJobs, 2},
                                                   {ModelInfo::PrivateJobs, 2}};
    JobTypeRules rules;
    RequiredUnits requiredUnits;
    INPUT_RULE first;
    INPUT_RULE second;
};
static_assert(sizeof(JOB_TYPE_FIELDS) == 24);

/// The lists of allowed characters come as stored, and so may lack their terminator.
struct JOB_TYPE_RECORD {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::ProofJobs, 3},
                                                   {ModelInfo::MailboxJobs, 3},
                                                   {ModelInfo::SecureBoxJobs, 3},
                                                   {ModelInfo::StoredJobs, 3},
                                                   {ModelInfo::PrivateJobs, 3}};
    JobTypeRules rules;
    RequiredUnits requiredUnits;
    INPUT_RULE first{};
    char firstAllowed[32]{};
    INPUT_RULE second{};
    char secondAllowed[32]{};
};
static_assert(sizeof(JOB_TYPE_RECORD) == 88);

enum class DeptCodeRules : uint32_t {
    None = 0,
    Offered = 0x1,
    EmptyAllowed = 0x2, ///< The prompt takes an empty code without asking again.
    OnByDefault = 0x4,
    Counter = 0x10, ///< The code can be asked for at print time.
    CounterFixed = 0x20,
    CounterByDefault = 0x40,
    ClearCode = 0x80, ///< The prompt starts empty.
};
KT_FLAGS(DeptCodeRules);

struct DEPT_CODE_SUPPORT {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::DeptCode, 1}};
    DeptCodeRules rules;
    uint32_t reserved;
};
static_assert(sizeof(DEPT_CODE_SUPPORT) == 8);

struct DEPT_CODE_RECORD {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::DeptCode, 2}};
    DeptCodeRules rules;
    uint32_t reserved{};
    INPUT_RULE input;
    char allowed[32]{}; ///< As stored, and so perhaps without its terminator.
};
static_assert(sizeof(DEPT_CODE_RECORD) == 48);

struct JOB_DATA_RECORD {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::JobData, 2}};
    int16_t id;
    uint16_t nameId;
    DEVICE_NAME device;
};
static_assert(sizeof(JOB_DATA_RECORD) == 40);

enum class PjlFlags : uint32_t { None = 0, CrLf = 1u << 30 };
KT_FLAGS(PjlFlags);

struct PJL_OPTIONS {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::Pjl, 1}};
    PjlFlags flags;
};
static_assert(sizeof(PJL_OPTIONS) == 4);

struct PJL_EXTRAS {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::Pjl, 2}};
    PjlFlags flags;
    uint32_t reserved;
};
static_assert(sizeof(PJL_EXTRAS) == 8);

/// The lines of the PJL header and trailer that the driver knows how to fill.
enum class PjlItem : int32_t {
    Product = 2,
    Opening = 3,
    DriverVersion = 4,
    Time = 11,
    DocumentName = 12,
    Owner = 13,
    Machine = 14,
    HostAddress = 15,
    JobType = 16,
    BoxName = 17,
    BoxPassword = 18,
    Option1060 = 32, ///< Never written; listing it offers pdOption1060.
    JobStart = 54,
    JobName = 57,
    UserName = 58,
    Resolution = 61,
    FallbackResolution = 62,
    AsymmetricResolution = 63,
    Paper = 71,
    Orientation = 72,
    Media = 73,
    Source = 74,
    Covers = 81,
    FrontCover = 82,
    FrontCoverSource = 83,
    BackCover = 85,
    BackCoverSource = 86,
    OutputBin = 91,
    Duplex = 94,
    DuplexOption = 95,
    Staple = 101,
    Punch = 102,
    StaplePosition = 103,
    ChangePaperTray = 111,
    Collate = 112,
    TwoSidedMode = 113,
    Copies = 121,
    Quantity = 122,
    DeptCode = 123,
    ColorMode = 131,
    Thinning = 132,
    Mirror = 133,
    SkipWhitePages = 134,
    Option370 = 135,
    CopySetPages = 141,
    Booklet = 142,
    Poster = 143,
    Nup = 144,
    Switch = 151,
    Option368 = 152,
    QualitySlider1 = 161,
    Trailer = 501,
};

/// How a text is made fit for a PJL line. The characters that are not kept become spaces.
enum class PjlFit : uint32_t {
    None = 0,
    LimitLength = 0x1,
    KeepDelete = 0x2,
    KeepQuote = 0x4,
    KeepEscape = 0x8,
    KeepControls = 0x10,
    KeepTail = 0x20,
};
KT_FLAGS(PjlFit);

struct PJL_ITEM_RECORD {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::Pjl, 3}};
    PjlItem id;
    PjlFit fit;
    uint32_t fitLength;
    uint32_t reserved;
};
static_assert(sizeof(PJL_ITEM_RECORD) == 16);

struct PJL_FORMAT_RECORD {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::Pjl, 4}};
    PjlItem id;
    uint32_t variant;
    char format[56];
};
static_assert(sizeof(PJL_FORMAT_RECORD) == 64);

/// What the pre-print check may ask the user about.
enum class PreCheckMessages : uint32_t {
    None = 0,
    DeviceError = 0x1,
    Toner = 0x2,
    NoAnswer = 0x4,
    UnknownState = 0x8,
};
KT_FLAGS(PreCheckMessages);

struct PRECHECK_RECORD {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::PreCheck, 1}};
    PortTypes ports; ///< The word also holds Support::Offered.
    PreCheckMessages messages;

    bool Offered() const { return Has(static_cast<Support>(ports), Support::Offered); }
};
static_assert(sizeof(PRECHECK_RECORD) == 8);

enum class PreCheckFlags : uint32_t { None = 0, ComparePaper = 0x1, TrayOpen = 0x4, PaperMissing = 0x8 };
KT_FLAGS(PreCheckFlags);

/// How the pre-print check treats one of the driver's papers, by whose id it is selected.
struct PRECHECK_PAPER {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::PreCheck, 2}};
    int16_t id;
    uint16_t unused1;
    PreCheckFlags flags;
    int16_t group; ///< 0 counts as not listed.
    uint16_t deviceCode;
    uint16_t nameId;
    uint16_t unused2;
};
static_assert(sizeof(PRECHECK_PAPER) == 16);

/// The same for a source.
struct PRECHECK_SOURCE : PRECHECK_PAPER {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::PreCheck, 4}};
};
static_assert(sizeof(PRECHECK_SOURCE) == 16);

/// Groups of the pre-check table that the check knows by their ids.
inline constexpr int16_t kOtherPaperGroup = 12;
inline constexpr int16_t kNoPaperGroup = 13;
inline constexpr int16_t kAutomaticSourceGroup = 1; ///< Of the sources.

/// The papers that the printer reports under one code.
struct PRECHECK_PAPER_GROUP {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::PreCheck, 3}};
    int16_t id;
    uint16_t deviceCode;
    uint16_t nameId;
    int16_t count;
    int16_t members[64];
};
static_assert(sizeof(PRECHECK_PAPER_GROUP) == 136);

struct PRECHECK_SOURCE_GROUP {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::PreCheck, 5}};
    int16_t id;
    uint16_t deviceCode;
    uint16_t nameId;
    int16_t count;
    int16_t members[8];
};
static_assert(sizeof(PRECHECK_SOURCE_GROUP) == 24);

} // namespace kt
