// The graphics engine's device driver interface, as a user-mode printer driver sees it.
#pragma once

#include "platform/win32.h"

#define USERMODE_DRIVER
#include <winddi.h>
