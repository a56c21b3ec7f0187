#include "sheets/framework/status_monitor.h"

void kt::sheets::LaunchStatusMonitor(ui::Window, const SHEET_CONTEXT&) {}
