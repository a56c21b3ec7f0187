// The range and consistency tests of the private settings that the model library does not make.
#pragma once

#include "common/settings/devmode.h"
#include "sheets/core/revise_context.h"

namespace kt::sheets {

/// For fresh defaults, also fills in the defaults that the model library does not know.
void ValidatePrivateDevmode(const REVISE_CONTEXT& context, DRIVER_DEVMODE& dm, ReviseType type);

} // namespace kt::sheets
