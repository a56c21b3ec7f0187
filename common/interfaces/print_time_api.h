// The exports of the interface library that involve the user when a job starts: the prompts and the pre-print check.
#pragma once

#include "common/interfaces/job_prompts.h"
#include "common/interfaces/sheets_api.h"

namespace kt {

/// What `uiCheckPriorPrint` asks the printer. Any other value counts as the first.
enum class PriorCheck : int { DeptCodeOnly = 0, Everything = 1 };

extern "C" {

/// Asks the printer whether it will take the job, and the user where something is amiss. FALSE stops the job. The
/// settings become monochrome when the user agrees to that.
BOOL WINAPI uiCheckPriorPrint(HANDLE printer, HWND owner, const wchar_t* portName, DEVMODEW* dm,
                              PRIVATE_DEVMODE* settings, const MODEL_DATA* data, PriorCheck check);

/// The print-time prompts, which leave their answers in the records. Only the user's Cancel gives FALSE: a prompt that
/// is not wanted, or cannot be shown, lets the job print. The first two cannot be cancelled.
BOOL WINAPI uiInputDeptCodeInfo(HANDLE printer, const MODEL_DATA* data, DEPT_PROMPT_RECORD* department);
BOOL WINAPI uiInputUserJobInformation(HANDLE printer, const MODEL_DATA* data, JOB_INFO_PROMPT_RECORD* names);
BOOL WINAPI uiInputJobSpoolUserPwdInfo(HANDLE printer, const MODEL_DATA* data, SPOOL_PROMPT_RECORD* spool);
BOOL WINAPI uiInputJobSpoolExt(HANDLE printer, const MODEL_DATA* data, SPOOL_PROMPT_RECORD* spool,
                               JOB_INFO_PROMPT_RECORD* names, DEPT_PROMPT_RECORD* department);

} // extern "C"

} // namespace kt
