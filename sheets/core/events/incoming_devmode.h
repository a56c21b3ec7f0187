// Makes valid settings of whatever DEVMODE the spooler hands over: ours, an earlier version's or another driver's.
#pragma once

#include "common/model/model_data.h"
#include "common/settings/devmode.h"

namespace kt::sheets {

/// `incoming` revised for the printer; without it, the printer's defaults. Without `data` nothing is revised, and the
/// result only has the driver's sizes.
DRIVER_DEVMODE ReviseIncomingDevmode(HANDLE printer, const MODEL_DATA* data, const DEVMODEW* incoming);

} // namespace kt::sheets
