// The pipeline through which every DEVMODE passes before this library hands it out.
#pragma once

#include "common/settings/devmode.h"
#include "sheets/core/revise_context.h"

#include <string_view>

namespace kt::sheets {

/// Lets the model fill `out` or merge `in` into it, then applies the job types, the user's job settings, the installed
/// options and the constraints. Answers the model's result; the other steps run whatever that is.
DWORD ReviseDevmodeCore(const REVISE_CONTEXT& context, const DRIVER_DEVMODE* in, DRIVER_DEVMODE& out, ReviseType type);

/// Only the model's part of that. `in` may be `out`.
DWORD CallModelReviseDevmode(const MODEL_BINDING& binding, const DRIVER_DEVMODE* in, DRIVER_DEVMODE& out,
                             ReviseType type);

/// The printer's defaults, with the driver's header. The name is cut to fit.
bool BuildDefaultDevmode(HANDLE printer, const MODEL_DATA* data, DRIVER_DEVMODE& out,
                         std::wstring_view deviceName = {});

} // namespace kt::sheets
