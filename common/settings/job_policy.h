// The model's policy for handling jobs.
#pragma once

#include "common/model/model_query.h"

namespace kt {

/// Nothing when the model states no policy. Of several rows the last one counts.
std::optional<JobPolicy> GetJobPolicyFlags(const ModelSource auto& model)
{
    std::optional<JobPolicy> policy;
    for (const POLICY_RECORD& row : QueryAll<POLICY_RECORD>(model))
        if (row.key == PolicyKey::Job) policy = row.flags;
    return policy;
}

bool HasJobPolicy(const ModelSource auto& model, JobPolicy flags)
{
    return Has(GetJobPolicyFlags(model).value_or(JobPolicy::None), flags);
}

} // namespace kt
