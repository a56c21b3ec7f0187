// What the graphics library, the prompt program and the interface library exchange before a job's first page.
//
// The graphics library may run where no window can be shown. So it puts its questions into a block of shared memory,
// starts the prompt program with the block's name, and reads the answers when the program has ended.
#pragma once

#include "common/settings/devmode.h"

#include <cstddef>
#include <span>

namespace kt {

inline constexpr wchar_t kPromptProgram[] = L"KTPROMPT.EXE";

inline constexpr JobInfoFlags kAskForNames = JobInfoFlags::AskUserName | JobInfoFlags::AskJobName;

/// The box and the password of a job that the printer is to keep.
struct SPOOL_PROMPT_RECORD {
    bool IsWanted() const { return Has(flags, JobTypeFlags::AskAtPrintTime); }

    uint16_t size = sizeof(SPOOL_PROMPT_RECORD);
    JobType jobType{};
    JobTypeFlags flags{};
    uint16_t reserved = 0;
    char box[32] = {};
    char password[32] = {};
};

struct JOB_INFO_PROMPT_RECORD {
    bool IsWanted() const { return HasAny(flags, kAskForNames); }

    uint32_t size = sizeof(JOB_INFO_PROMPT_RECORD);
    JobInfoFlags flags{};
    char jobName[84] = {};
    char userName[32] = {};
};

struct DEPT_PROMPT_RECORD {
    bool IsWanted() const { return Has(flags, DeptFlags::InUse | DeptFlags::Counter); }

    uint32_t size = sizeof(DEPT_PROMPT_RECORD);
    DeptFlags flags{};
    uint16_t reserved = 0;
    char deptCode[32] = {};
};
static_assert(sizeof(SPOOL_PROMPT_RECORD) == 72 && offsetof(SPOOL_PROMPT_RECORD, flags) == 4 &&
              offsetof(SPOOL_PROMPT_RECORD, box) == 8 && offsetof(SPOOL_PROMPT_RECORD, password) == 40);
static_assert(sizeof(JOB_INFO_PROMPT_RECORD) == 124 && offsetof(JOB_INFO_PROMPT_RECORD, jobName) == 8 &&
              offsetof(JOB_INFO_PROMPT_RECORD, userName) == 92);
static_assert(sizeof(DEPT_PROMPT_RECORD) == 40 && offsetof(DEPT_PROMPT_RECORD, deptCode) == 8);

/// The names have no prompt program of their own: they are asked for only in the combined prompt.
enum class PromptKind : uint32_t { None = 0, Spool = 1, Names = 2, Department = 4, Combined = 8 };
KT_FLAGS(PromptKind);

struct PromptRecords {
    /// The records that a block of this kind carries; none for a kind that has no prompt.
    std::span<uint8_t> Carried(PromptKind kind)
    {
        const auto bytes = [](auto& record) { return std::span(reinterpret_cast<uint8_t*>(&record), sizeof record); };
        switch (kind) {
        case PromptKind::Spool: return bytes(spool);
        case PromptKind::Department: return bytes(department);
        case PromptKind::Combined: return bytes(*this);
        default: return {};
        }
    }

    SPOOL_PROMPT_RECORD spool;
    JOB_INFO_PROMPT_RECORD names;
    DEPT_PROMPT_RECORD department;
};
static_assert(sizeof(PromptRecords) == 236 && offsetof(PromptRecords, names) == 72 &&
              offsetof(PromptRecords, department) == 196);

/// The block of a prompt. The records of its kind follow, and then the printer's name in ANSI.
struct JOB_PROMPT_BLOCK {
    static constexpr uint32_t kMagic = 0x11223344;
    static constexpr wchar_t kNamePattern[] = L"QEXAJOB%04d";

    uint32_t magic = kMagic;
    uint32_t size = 0; ///< With all that follows.
    WCHAR interfaceLibrary[MAX_PATH] = {};
    WCHAR dataFile[MAX_PATH] = {};
    PromptKind kind{};
    BOOL answered = FALSE;
    uint32_t printerNameOffset = 0;
};
static_assert(sizeof(JOB_PROMPT_BLOCK) == 1060 && offsetof(JOB_PROMPT_BLOCK, dataFile) == 528 &&
              offsetof(JOB_PROMPT_BLOCK, kind) == 1048 && offsetof(JOB_PROMPT_BLOCK, printerNameOffset) == 1056);

/// The block of the pre-print check. The names of the printer and of its port follow in UTF-16, and then the job's
/// DEVMODE, which the program may change.
struct PRECHECK_BLOCK {
    static constexpr uint32_t kMagic = FourCc("prek");
    static constexpr wchar_t kNamePattern[] = L"PRECHECK_MAPPING_NAME_%05d";

    uint32_t magic = kMagic;
    BOOL print = FALSE;
    WCHAR dataFile[MAX_PATH] = {};
    WCHAR interfaceLibrary[MAX_PATH] = {};
    uint32_t printerNameSize = 0; ///< In bytes, with the terminator.
    uint32_t portNameSize = 0;
};
static_assert(sizeof(PRECHECK_BLOCK) == 1056 && offsetof(PRECHECK_BLOCK, interfaceLibrary) == 528 &&
              offsetof(PRECHECK_BLOCK, printerNameSize) == 1048);

/// The field of the settings that holds the box of a job of this type.
inline auto& BoxOf(auto& settings, JobType type)
{
    return type == JobType::SecureBox ? settings.pdBoxName : settings.pdMailbox;
}

/// Whether the model offers the check before printing and the user has turned it on.
inline bool WantsPreCheck(const PRIVATE_DEVMODE& settings)
{
    return Has(settings.pdCapsC, CapsC::PreCheck) && settings.pdPortOption != 0;
}

} // namespace kt
