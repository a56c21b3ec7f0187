// Applications bring paper ids from other drivers and from user papers that are long gone.
#pragma once

#include "common/model/model_data.h"
#include "common/settings/devmode.h"

namespace kt::sheets {

/// Maps the paper of `in` to one that the model or the user's list knows, by its size where the id tells nothing.
/// A paper that cannot be mapped gives way to the default paper, source and media of `defaults`.
void NormalizeInputPaper(const MODEL_BINDING& binding, DEVMODEW& in, const ANSI_DEVMODE& defaults);

} // namespace kt::sheets
