// What the model's rules say about the stored job types, their input fields and the options of the job pages.
#pragma once

#include "sheets/core/jobs/job_fields.h"
#include "sheets/core/revise_context.h"

#include <array>
#include <string>

namespace kt::sheets {

struct JOB_TYPE_INFO {
    /// The type that the model makes the default; else the type that was asked about.
    JobType jobType = JobType::None;
    /// Without a disk the printer stores no job, and the model's choice of type does not apply.
    bool hasHardDisk = false;
    /// The user decides whether the box and password are asked for at print time.
    bool promptOptional = false;
    /// The user has no say in any type, so `jobType` is imposed.
    bool forced = false;
    /// The user's settings that survive.
    JobFields keep = JobFields::All;
    /// By job type.
    std::array<bool, 6> permitted{true, true, true, true, true, true};

    bool Applies() const { return hasHardDisk && jobType != JobType::None; }
    bool IsPermitted(JobType type) const { return Raw(type) >= permitted.size() || permitted[Raw(type)]; }
};

/// Examines the job types that `dm` offers, starting from `current`.
JOB_TYPE_INFO GetAllowedJobTypes(const REVISE_CONTEXT& context, const DRIVER_DEVMODE& dm,
                                 JobType current = JobType::None);

/// Adds JobFields::CounterByDefault when the model wants it.
JobFields AddDeptCounterDefault(const MODEL_BINDING& binding, JobFields fields);

struct JOB_FIELD_RULES {
    bool used = false;
    int16_t length = 0;
    InputFlags flags = InputFlags::None;
    std::string allowed;
};

struct JOB_SPOOL_INPUT_RULES {
    JOB_FIELD_RULES first;  ///< The mailbox or box.
    JOB_FIELD_RULES second; ///< The password.
    JobTypeRules modelFlags = JobTypeRules::None;
};

/// Eight digits, where the model says nothing. A type that it does not describe has no field in use, and takes its
/// flags and lengths from the type that the model imposes with a prompt.
JOB_SPOOL_INPUT_RULES GetJobSpoolInputRules(const MODEL_BINDING& binding, JobType type);

bool GetDefaultNoJournalFlag(const MODEL_BINDING& binding);
/// The option is never enabled, only shown: every revision turns journalling off.
bool IsNoJournalOptionShown(const MODEL_BINDING& binding);
/// Whether the user may ask for the job settings to be remembered.
bool IsJobOption285Allowed(const MODEL_BINDING& binding);
bool UseRegistryJobSettings(const MODEL_BINDING& binding);

/// `EvaluateJobFlagRule`, and no journalling.
bool ApplyJobFlagRules(DRIVER_DEVMODE& dm);

} // namespace kt::sheets
