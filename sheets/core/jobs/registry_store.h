// The user's registry key for one printer, and the job settings that are kept below it.
#pragma once

#include "sheets/core/jobs/job_fields.h"
#include "sheets/core/revise_context.h"

#include <optional>
#include <string>

namespace kt::sheets {

/// The path below HKEY_CURRENT_USER. Nothing when the printer or one of the model's three folder names is unknown.
std::optional<std::wstring> UserSettingsKey(const REVISE_CONTEXT& context);

/// When this user first used the printer, which tells settings from before a reinstallation. With `create`, now if
/// no time is stored yet. All zero when there is none.
SYSTEMTIME ReadInstalledTime(const REVISE_CONTEXT& context, bool create);

/// Reads the selected fields, and the department counter in any case. False when nothing was ever stored for
/// `settings.pdUserName`.
bool ReadSecureSettings(const REVISE_CONTEXT& context, PRIVATE_DEVMODE& settings, JobFields fields);

/// Writes every field. False when any of them could not be written.
bool WriteSecureSettings(const REVISE_CONTEXT& context, const PRIVATE_DEVMODE& settings);

} // namespace kt::sheets
