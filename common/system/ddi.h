// The graphics engine's device driver interface, for the graphics library and the host that stands in for the engine.
#pragma once

#include "platform/ddi.h"
