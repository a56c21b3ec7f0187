// The exports of the outside libraries through which the driver learns a printer's equipment and state.
#pragma once

#include "platform/win32.h"

#include <cstdint>

namespace kt::sheets {

// The port tool. Every question takes the tool's own block for the port, which `PORT_INFO` holds.

/// MPGetMaxTray, MPGetMaxOutputTray, MPGetDupUnit, MPGetHddUnit, MPGetSpoolerType, MPGetMemSize and MPGetPunchCap.
using PortNumberQuery = int32_t WINAPI(void* port);

/// MPGetTrayInfo, MPGetOutputTrayInfo and MPGetFinisherUnit. Only the low 16 bits of `*length` count.
using PortBufferQuery = BOOL WINAPI(void* port, DWORD size, void* buffer, DWORD* length);

/// An input tray or an output bin as the port tool reports it.
struct DEVICE_TRAY {
    uint32_t reserved[2];
    char name[256];
};
static_assert(sizeof(DEVICE_TRAY) == 264);

// The department-code library.

enum class DeptCodeQuestion : uint16_t { IsDemanded, IsAccepted };

/// All zero, it asks whether the printer demands department codes.
struct DEPT_CODE_COMMAND {
    DeptCodeQuestion command;
    char code[8]; ///< Without a terminator when it is full.
};
static_assert(sizeof(DEPT_CODE_COMMAND) == 10);

/// MPDeptcode. Answers 0 when the printer has answered.
using DeptCodeQuery = uint16_t WINAPI(void* port, const DEPT_CODE_COMMAND* command, uint16_t* status);

// The pre-check library.

/// In the printer's own codes.
struct PRECHECK_REQUEST {
    uint16_t paper;
    uint16_t source;
};

enum class DeviceState : uint16_t { Down = 5 };

enum class DeviceCondition : int16_t {
    TonerLow = -2,
    Unknown = -1,
    Ready = 0,
    PaperLow = 1,
    TrayEmpty = 2,
    TrayOpen = 3,
    NoColorToner = 98,
    NoAnswer = 99,
};

enum class PaperSearch : uint16_t { Found, NotFound };

struct PRECHECK_STATUS {
    DeviceState state;
    DeviceCondition condition;
    PaperSearch search; ///< Whether automatic selection finds a tray with the job's paper.
    uint16_t paper;     ///< The code of the paper that the printer would use.
};
static_assert(sizeof(PRECHECK_STATUS) == 8);

/// MPPreCheck. Answers 0 when the printer has answered.
using PreCheckQuery = uint16_t WINAPI(void* port, const PRECHECK_REQUEST* request, PRECHECK_STATUS* status);

// The schema library.

/// What a schema path stands for, and so whether its number or its value counts.
enum class SchemaType : uint32_t {
    Memory = 1, ///< number: KB
    DuplexUnit = 2,
    HardDisk = 3,
    Stapler = 4,
    PunchUnit = 5,
    SwitchableBin = 6,
    FinisherName = 7, ///< text
    TrayCount = 8,    ///< number
    OtherMemory = 9,  ///< number: KB
    OtherHardDisk = 10,
    PlainFinisher = 11,
    MemoryLevel = 12,   ///< number: KB, which only tell the standard memory from the expanded one
    DiskSize = 13,      ///< number
    OtherDiskSize = 14, ///< number
    SpecialTray = 21,
    Tray2 = 22, ///< And so on to the fifth tray.
    Tray5 = 25,
    FinisherSlot1 = 41, ///< And so on to the fourth finisher of the model.
    FinisherSlot4 = 44,
    DeviceName = 255, ///< text
};

/// For a text, `*number` is its size in units of so many characters.
constexpr size_t kSchemaTextUnit = 64;

/// GetOptionInfoFromSchema, and GetOptionInfo, whose path is the argument of a configuration-change event. Without
/// `text` they give only the type, the number and the value.
using SchemaQuery = BOOL WINAPI(const wchar_t* printerName, const wchar_t* path, const wchar_t* schemaFile,
                                DWORD* unused, SchemaType* type, DWORD* number, DWORD* value, wchar_t* text);

} // namespace kt::sheets
