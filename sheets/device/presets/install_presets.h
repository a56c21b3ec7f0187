// The presets that an administrator ships with the driver.
#pragma once

#include "common/model/model_data.h"

namespace kt::sheets {

/// Merges the shipped presets into the file that each user's own starts from, and makes the first of them the
/// printer's default settings. Whatever fails is skipped: it is no reason to fail an installation.
void ApplyPresetFilesAtInstall(HANDLE printer, const MODEL_BINDING& binding);

} // namespace kt::sheets
