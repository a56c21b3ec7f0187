// How the graphics library and the printer interface library reach the printer model: through the driver data file
// and the interface library, which they load from the driver directory.
#pragma once

#include "common/handles.h"

namespace kt {

struct DriverModules {
    Library interfaceModule;
    Library modelModule;
};

} // namespace kt
