// Job settings follow the person: they are remembered for each user and printer, and a DEVMODE that comes from
// another user, computer or installation does not bring its own along.
#pragma once

#include "sheets/core/jobs/job_fields.h"
#include "sheets/core/revise_context.h"

namespace kt::sheets {

/// From or to the store that JobFields::InRegistry selects. Reading fails when the user has stored nothing.
bool ReadUserJobSettings(const REVISE_CONTEXT& context, PRIVATE_DEVMODE& settings, JobFields fields);
bool WriteUserJobSettings(const REVISE_CONTEXT& context, const PRIVATE_DEVMODE& settings, JobFields fields);

/// What accepting a property sheet does: stores the fields that pdOption936 selects (all, where the model keeps them
/// in the registry), as far as the job types allow, and clears pdOption936. False when they could not be stored.
bool StoreUserJobSettings(const REVISE_CONTEXT& context, DRIVER_DEVMODE& dm);

/// Marks fresh defaults as this user's. In a revision, replaces the job settings of somebody else by this user's.
void SyncUserJobSettings(const REVISE_CONTEXT& context, DRIVER_DEVMODE& dm, ReviseType type);

} // namespace kt::sheets
