// A port tool, department-code and pre-check library without a printer behind it. Each export answers what is scripted
// under its own name, and 0 or failure when nothing is:
//
//     MPMakeSelPortInfo                    "type,address", such as "3,192.0.2.1"
//     MPGetSysDescr, MPGetFinisherUnit     the text; "!" has a length but cannot be fetched
//     MPGetTrayInfo, MPGetOutputTrayInfo   "name,name,..."; all are reported, even those that do not fit
//     MPDeptcode                           "demanded,verdict", or one status for both questions
//     MPPreCheck                           "state,condition,search,paper"
//     all others                           the number

#include "common/base/strings.h"
#include "common/system/handles.h"
#include "sheets/core/detection/device_tools.h"
#include "tests/doubles/requests.h"
#include "tests/doubles/script.h"

using namespace kt;
using namespace kt::sheets;
using namespace kt::test;

namespace {

struct PortBlock {
    uint32_t level;
    uint32_t type;
    char portName[128];
    char address[128];
};

BOOL AnswerText(const char* question, DWORD size, char* buffer, DWORD* length)
{
    const std::string text = ScriptedText(question).value_or("");
    *length = text.size();
    if (!buffer || text == "!") return FALSE;
    text.copy(buffer, size);
    return TRUE;
}

BOOL AnswerTrays(const char* question, DWORD size, DEVICE_TRAY* trays, DWORD* length)
{
    const auto names = ScriptedList(question);
    for (size_t i = 0; i < std::min<size_t>(names.size(), size / sizeof *trays); ++i)
        SetField(trays[i].name, names[i]);
    *length = names.size() * sizeof *trays;
    return !names.empty();
}

} // namespace

extern "C" {

void* WINAPI MPMakeSelPortInfo(const char* portName, DWORD)
{
    const auto answer = ScriptedList(__func__);
    if (answer.size() != 2) return nullptr;
    auto block = AllocateGlobal<PortBlock>();
    *block = {.level = 2, .type = std::stoul(answer[0])};
    SetField(block->portName, portName);
    SetField(block->address, answer[1]);
    return block.release();
}

BOOL WINAPI MPGetSysDescr(void*, DWORD size, char* buffer, DWORD* length)
{
    return AnswerText(__func__, size, buffer, length);
}

BOOL WINAPI MPGetFinisherUnit(void*, DWORD size, char* buffer, DWORD* length)
{
    return AnswerText(__func__, size, buffer, length);
}

BOOL WINAPI MPGetTrayInfo(void*, DWORD size, DEVICE_TRAY* trays, DWORD* length)
{
    return AnswerTrays(__func__, size, trays, length);
}

BOOL WINAPI MPGetOutputTrayInfo(void*, DWORD size, DEVICE_TRAY* trays, DWORD* length)
{
    return AnswerTrays(__func__, size, trays, length);
}

uint16_t WINAPI MPDeptcode(void*, const DEPT_CODE_COMMAND* command, uint16_t* status)
{
    KeepRequest(__func__, *command);
    const auto answer = ScriptedList(__func__);
    if (answer.empty()) return 1;
    *status = std::stoi(command->command == DeptCodeQuestion::IsDemanded ? answer.front() : answer.back());
    return 0;
}

uint16_t WINAPI MPPreCheck(void*, const PRECHECK_REQUEST* request, PRECHECK_STATUS* status)
{
    KeepRequest(__func__, *request);
    const auto answer = ScriptedList(__func__);
    if (answer.size() != 4) return 1;
    *status = {DeviceState(std::stoi(answer[0])), DeviceCondition(std::stoi(answer[1])),
               PaperSearch(std::stoi(answer[2])), uint16_t(std::stoi(answer[3]))};
    return 0;
}

// clang-format off
int32_t WINAPI MPGetMaxTray(void*) { return ScriptedNumber(__func__); }
int32_t WINAPI MPGetMaxOutputTray(void*) { return ScriptedNumber(__func__); }
int32_t WINAPI MPGetDupUnit(void*) { return ScriptedNumber(__func__); }
int32_t WINAPI MPGetHddUnit(void*) { return ScriptedNumber(__func__); }
int32_t WINAPI MPGetSpoolerType(void*) { return ScriptedNumber(__func__); }
int32_t WINAPI MPGetMemSize(void*) { return ScriptedNumber(__func__); }
int32_t WINAPI MPGetPunchCap(void*) { return ScriptedNumber(__func__); }
// clang-format on
}
