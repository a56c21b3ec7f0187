// The job settings that belong to a person rather than to a document, and masks that select among them.
#pragma once

#include "common/settings/devmode.h"

namespace kt::sheets {

/// The low byte is also what pdOption936 holds.
enum class JobFields : uint32_t {
    None = 0,
    Type = 0x1,
    Mailbox = 0x2,
    BoxName = 0x4,
    Password = 0x8,
    JobInfo = 0x10,
    UserName = 0x20,
    JobName = 0x40,
    DeptCode = 0x80, ///< With the department counter.
    All = 0xFF,

    // These select no field.
    CounterByDefault = 0x10000, ///< The department counter is on unless the user has stored otherwise.
    InRegistry = 0x80000000,    ///< The store is the user's registry, not the per-user DEVMODE.
};
KT_FLAGS(JobFields);

/// Calls `visit(registry value name, that text of each of the settings...)` for the selected texts but the password.
void ForEachPlainJobText(JobFields fields, auto visit, auto&... settings)
{
    if (Has(fields, JobFields::Mailbox)) visit("MailboxID", settings.pdMailbox...);
    if (Has(fields, JobFields::BoxName)) visit("SecureBoxID", settings.pdBoxName...);
    if (Has(fields, JobFields::JobName)) visit("JobName", settings.pdJobName...);
    if (Has(fields, JobFields::UserName)) visit("UserName", settings.pdJobUserName...);
    if (Has(fields, JobFields::DeptCode)) visit("DeptCode", settings.pdDeptCode...);
}

void CopyJobFields(const PRIVATE_DEVMODE& from, PRIVATE_DEVMODE& to, JobFields fields);

/// Of the job information, only the requests to ask at print time are withdrawn.
void ClearUserJobSettings(PRIVATE_DEVMODE& settings, JobFields fields);

/// Makes the settings nobody's, so that the next revision reads those of whoever prints.
void ClearJobSettingsOwner(PRIVATE_DEVMODE& settings);

} // namespace kt::sheets
