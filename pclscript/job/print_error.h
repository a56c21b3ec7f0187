// The message boxes that tell the user why a job is lost.
#pragma once

#include "common/base/flags.h"
#include "common/system/win32.h"

#include <cstdint>

namespace kt::render {

struct PDEV;

/// There is one message for each of these.
enum class PrintErrors : uint32_t { OutOfMemory = 0x1, DiskFull = 0x2, Other = 0x4 };
KT_FLAGS(PrintErrors);

PrintErrors KindOfError(DWORD error);

/// Shows the message for a Win32 error, unless there is no error or this PDEV has shown its message before. Leaves
/// `error` as the last error.
void ShowPrintError(PDEV& pdev, DWORD error);

} // namespace kt::render
