// Making a property sheet taller. The preview has a fixed size in pixels, so with a small dialog font the page that
// the template describes is too low for it.
#pragma once

#include "platform/ui/window.h"

namespace kt::sheets {

/// Moves `rect` up as far as it reaches below the desktop, or below a task bar along its lower edge, but never
/// above the top. False when it stays.
bool KeepRectAboveTaskbar(RECT& rect, const RECT& desktop, const RECT& taskbar);

/// Grows `page` by `pixels`, and with it the sheet and its tabs. A sheet with an application's own controls in it is
/// left alone, and the answer is false.
bool GrowSheet(ui::Window page, int pixels);

} // namespace kt::sheets
