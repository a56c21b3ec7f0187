// What the printer is asked before a job is sent. Outside libraries do the talking; they and the texts come from where
// the current resource module is. Whatever is missing on the way lets the job print.
#pragma once

#include "common/settings/devmode.h"
#include "sheets/core/port_info.h"

namespace kt::sheets {

/// False, after telling the user, when the printer would refuse the job for its department code. `owner` may be null.
bool CheckDeptCode(const MODEL_BINDING& binding, HWND owner, const PORT_INFO& port, const PRIVATE_DEVMODE& settings);

/// Asks the user whether to print when the printer's state or paper does not suit the job; false for No. The settings
/// become monochrome when the user agrees to do without colour.
bool PreCheckPrinter(const MODEL_BINDING& binding, const PORT_INFO& port, DRIVER_DEVMODE& dm);

} // namespace kt::sheets
