// The outside program that shows the printer's state.
#pragma once

#include "platform/ui/window.h"
#include "sheets/framework/sheet_context.h"

namespace kt::sheets {

enum class MonitorPort : uint32_t { Other = 0, Type3 = 1, Type1 = 2, Type2 = 3 };

/// The argument of the monitor's export `CallStatusmonitor`.
struct STATUS_MONITOR_REQUEST {
    char address[16]; ///< Without a terminator when it is full.
    char vendor[32];
    char model[256];
    char driverName[128];
    char portName[256];
    char reserved1[128];
    MonitorPort portKind;
    uint32_t reserved2;
};
static_assert(sizeof(STATUS_MONITOR_REQUEST) == 824 && offsetof(STATUS_MONITOR_REQUEST, portKind) == 816);

/// Starts the monitor for the sheet's port, and tells the user when that fails.
void LaunchStatusMonitor(ui::Window owner, const SHEET_CONTEXT& context);

} // namespace kt::sheets
