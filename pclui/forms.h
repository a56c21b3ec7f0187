// Keeps the paper fields of a DEVMODE in step with the spooler's list of forms.
#pragma once

#include "common/interfaces/driver_modules.h"

namespace kt::front {

/// Gives a standard paper its size. Where the paper is known only by its size or by the name of a form, takes that
/// form, whose position in the spooler's list becomes the paper id.
void MatchFormToDevmode(const DriverModules& modules, DEVMODEW& dm);

} // namespace kt::front
