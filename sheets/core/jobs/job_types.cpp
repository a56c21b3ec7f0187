#include "sheets/core/jobs/job_types.h"

#include "common/settings/job_flags.h"
#include "common/settings/job_policy.h"
#include "sheets/core/feature_availability.h"

namespace kt::sheets {
namespace {

struct JobTypeRow {
    JobType type;
    CapsA offered;
    ModelInfo info;
    JobFields firstField;
};

/// In the order in which the types may claim to be the default.
constexpr JobTypeRow kJobTypes[] = {
    {JobType::Proof, CapsA::ProofJobs, ModelInfo::ProofJobs, JobFields::Mailbox},
    {JobType::Stored, CapsA::StoredJobs, ModelInfo::StoredJobs, JobFields::Mailbox},
    {JobType::Private, CapsA::PrivateJobs, ModelInfo::PrivateJobs, JobFields::Mailbox},
    {JobType::Mailbox, CapsA::MailboxJobs, ModelInfo::MailboxJobs, JobFields::Mailbox},
    {JobType::SecureBox, CapsA::SecureBoxJobs, ModelInfo::SecureBoxJobs, JobFields::BoxName},
};

constexpr int16_t kDefaultFieldLength = 8;

bool HasHardDisk(const REVISE_CONTEXT& context)
{
    if (context.availability) return context.availability->HasHardDisk();
    CInstalledOptions options(context.printer, context.binding);
    return CFeatureAvailability(context.binding, options).HasHardDisk();
}

/// The texts that a job type asks for and remembers.
JobFields RememberedFields(const JobTypeRow& row, JobTypeRules rules)
{
    JobFields fields = JobFields::None;
    if (Has(rules, JobTypeRules::ClearFields)) return fields;
    Set(fields, row.firstField, Has(rules, JobTypeRules::FirstField));
    Set(fields, JobFields::Password, Has(rules, JobTypeRules::SecondField));
    return fields;
}

JOB_FIELD_RULES FieldRules(bool used, INPUT_RULE rule, std::string_view allowed = {})
{
    const auto length = static_cast<int16_t>(rule.length);
    return {.used = used,
            .length = length != 0 ? length : kDefaultFieldLength,
            .flags = (rule.flags != InputFlags::None ? rule.flags : InputFlags::Digits) | InputFlags::Restricted,
            .allowed = std::string(allowed)};
}

JOB_TYPE_FIELDS FieldsOfImposedType(const MODEL_BINDING& binding)
{
    for (const ModelInfo info : kJobTypeInfos) {
        const auto fields = QueryOrZero<JOB_TYPE_FIELDS>(binding, info);
        if (Has(fields.rules, JobTypeRules::Fixed | JobTypeRules::Forced | JobTypeRules::Prompt)) return fields;
    }
    return {};
}

} // namespace

JOB_TYPE_INFO GetAllowedJobTypes(const REVISE_CONTEXT& context, const DRIVER_DEVMODE& dm, JobType current)
{
    JOB_TYPE_INFO types{.jobType = current, .hasHardDisk = HasHardDisk(context)};
    JobFields dropped = JobFields::Type | JobFields::Mailbox | JobFields::BoxName | JobFields::Password;
    bool anyFixed = false;
    for (const JobTypeRow& row : kJobTypes) {
        if (types.jobType != current) break;
        const auto support = QueryOne<JOB_TYPE_SUPPORT>(context.binding, row.info);
        if (!support || !Has(dm.pdCapsA, row.offered)) continue;

        if (Has(support->rules, JobTypeRules::Forced)) types.jobType = row.type;
        if (Has(support->rules, JobTypeRules::Prompt | JobTypeRules::PromptOptional)) types.promptOptional = true;
        // A type that the user may choose leaves all of the user's settings in force.
        if (!Has(support->rules, JobTypeRules::Fixed)) return types;
        types.permitted[Raw(row.type)] = false;
        Clear(dropped, RememberedFields(row, support->rules));
        anyFixed = true;
    }
    if (anyFixed) Clear(types.keep, dropped);
    types.forced = anyFixed && types.jobType != JobType::None;
    return types;
}

JobFields AddDeptCounterDefault(const MODEL_BINDING& binding, JobFields fields)
{
    constexpr auto kCounterOn = DeptCodeRules::Offered | DeptCodeRules::Counter | DeptCodeRules::CounterByDefault;
    return Has(QueryOrZero<DEPT_CODE_SUPPORT>(binding).rules, kCounterOn) ? fields | JobFields::CounterByDefault
                                                                          : fields;
}

JOB_SPOOL_INPUT_RULES GetJobSpoolInputRules(const MODEL_BINDING& binding, JobType type)
{
    const auto row = std::ranges::find(kJobTypes, type, &JobTypeRow::type);
    const auto fields = row != std::end(kJobTypes) ? QueryOne<JOB_TYPE_FIELDS>(binding, row->info) : std::nullopt;
    if (!fields) {
        const JOB_TYPE_FIELDS imposed = FieldsOfImposedType(binding);
        return {FieldRules(false, {.length = imposed.first.length}),
                FieldRules(false, {.length = imposed.second.length}), imposed.rules};
    }

    auto lists = QueryOrZero<JOB_TYPE_RECORD>(binding, row->info);
    Terminate(lists.firstAllowed);
    Terminate(lists.secondAllowed);
    return {FieldRules(Has(fields->rules, JobTypeRules::FirstField), fields->first, lists.firstAllowed),
            FieldRules(Has(fields->rules, JobTypeRules::SecondField), fields->second, lists.secondAllowed),
            fields->rules};
}

bool GetDefaultNoJournalFlag(const MODEL_BINDING& binding)
{
    const auto policy = GetJobPolicyFlags(binding);
    return policy && !Has(*policy, JobPolicy::JournalByDefault);
}

bool IsNoJournalOptionShown(const MODEL_BINDING& binding)
{
    return HasJobPolicy(binding, JobPolicy::ShowNoJournal);
}

bool IsJobOption285Allowed(const MODEL_BINDING& binding)
{
    return !HasJobPolicy(binding, JobPolicy::HideJobOption285);
}

bool UseRegistryJobSettings(const MODEL_BINDING& binding)
{
    return HasJobPolicy(binding, JobPolicy::RegistryJobSettings);
}

bool ApplyJobFlagRules(DRIVER_DEVMODE& dm)
{
    dm.pdNoJournal = 1;
    return EvaluateJobFlagRule(dm);
}

} // namespace kt::sheets
