// The fields that the job type page and the print-time prompts both ask for.
//
// Each `Accept` function tells the user what is wrong with a field and puts the caret there. A field that is hidden or
// disabled is always accepted, because the user could do nothing about it.
#pragma once

#include "sheets/core/jobs/job_types.h"
#include "sheets/framework/dialogs.h"
#include "sheets/framework/edits.h"

namespace kt::sheets {

/// In bytes.
inline constexpr int kUserNameLimit = 20;
inline constexpr int kJobNameLimit = 80;

/// The id of the type's name, or `otherwise` for a value that is none of the five types.
UINT JobTypeNameId(JobType type, UINT otherwise);

/// Eight digits where the model says nothing.
JOB_FIELD_RULES GetDeptCodeRules(const MODEL_BINDING& binding);

void Restrict(CRestrictedCharEdit& edit, const JOB_FIELD_RULES& rules);

bool IsEditable(ui::Window edit);

/// What the user is told about a box or password that is refused. The text may take the field's length.
struct Complaint {
    UINT textId;
    UINT captionId;
};

enum class EmptyField { Refused, Questioned, Accepted };

bool AcceptBoxField(const CRcbDialog& dialog, const CRestrictedCharEdit& edit, Complaint complaint,
                    EmptyField empty = EmptyField::Refused);
bool AcceptDeptCode(const CRcbDialog& dialog, const CRestrictedCharEdit& edit, EmptyField empty);
bool AcceptNames(const CRcbDialog& dialog, const ui::Edit& userName, const ui::Edit& jobName);

} // namespace kt::sheets
