// The outside program that shows the printer's state.
#pragma once

#include "platform/ui/window.h"
#include "sheets/framework/sheet_context.h"

namespace kt::sheets {

/// Starts the monitor for the sheet's port, and tells the user when that fails.
void LaunchStatusMonitor(ui::Window owner, const SHEET_CONTEXT& context);

} // namespace kt::sheets
