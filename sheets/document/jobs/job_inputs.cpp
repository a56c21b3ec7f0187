#include "sheets/document/jobs/job_inputs.h"

#include "common/base/format.h"
#include "common/model/model_query.h"
#include "common/resources/job_type.h"

namespace kt::sheets {
namespace {

bool Refuse(const CRcbDialog& dialog, const ui::Edit& edit, const std::wstring& text, UINT captionId)
{
    dialog.ShowMessage(text, captionId);
    edit.FocusAndSelectAll();
    return false;
}

bool AcceptName(const CRcbDialog& dialog, const ui::Edit& edit, UINT complaintId)
{
    // What counts is the name as it is stored, where a character outside the code page has become a question mark.
    if (!IsEditable(edit) || !HasInvalidNameChars(ToWide(ToAnsi(edit.Text())))) return true;
    const std::wstring text = Format(dialog.LoadString(complaintId), dialog.LoadString(IDS_INVALID_NAME_CHARS));
    return Refuse(dialog, edit, text, IDS_JOB_INFO_CAPTION);
}

} // namespace

UINT JobTypeNameId(JobType type, UINT otherwise)
{
    constexpr UINT kNames[] = {IDS_JOB_PROOF, IDS_JOB_MAILBOX, IDS_JOB_SECURE_BOX, IDS_JOB_STORED, IDS_JOB_PRIVATE};
    const size_t index = Raw(type) - Raw(JobType::Proof);
    return index < std::size(kNames) ? kNames[index] : otherwise;
}

JOB_FIELD_RULES GetDeptCodeRules(const MODEL_BINDING& binding)
{
    const auto record = QueryOne<DEPT_CODE_RECORD>(binding);
    if (!record) return {.flags = EDIT_RESTRICTION().flags};
    return {.length = static_cast<int16_t>(record->input.length),
            .flags = record->input.flags,
            .allowed = std::string(FieldText(record->allowed))};
}

void Restrict(CRestrictedCharEdit& edit, const JOB_FIELD_RULES& rules)
{
    edit.SetRestriction(rules.flags, rules.length, rules.allowed);
}

bool IsEditable(ui::Window edit)
{
    return edit.IsShown() && edit.IsEnabled();
}

bool AcceptBoxField(const CRcbDialog& dialog, const CRestrictedCharEdit& edit, Complaint complaint, EmptyField empty)
{
    if (!IsEditable(edit)) return true;
    const TextVerdict verdict = edit.Check(ToAnsi(edit.Text()));
    if (verdict == TextVerdict::Accepted || (verdict == TextVerdict::Empty && empty == EmptyField::Accepted))
        return true;
    const std::wstring text = Format(dialog.LoadString(complaint.textId), edit.GetRestriction().maxLength);
    return Refuse(dialog, edit, text, complaint.captionId);
}

bool AcceptDeptCode(const CRcbDialog& dialog, const CRestrictedCharEdit& edit, EmptyField empty)
{
    if (!IsEditable(edit) || !edit.Text().empty() || empty != EmptyField::Questioned)
        return AcceptBoxField(dialog, edit, {IDS_BAD_DEPT_CODE, IDS_DEPT_CODE_CAPTION}, empty);

    const std::wstring question =
        dialog.LoadString(IDS_BAD_DEPT_CODE) + L"\n\n" + dialog.LoadString(IDS_DEPT_CODE_QUESTION);
    if (dialog.Confirm(question, IDS_DEPT_CODE_CAPTION, MB_ICONWARNING)) return true;
    edit.FocusAndSelectAll();
    return false;
}

bool AcceptNames(const CRcbDialog& dialog, const ui::Edit& userName, const ui::Edit& jobName)
{
    return AcceptName(dialog, userName, IDS_BAD_USER_NAME) && AcceptName(dialog, jobName, IDS_BAD_JOB_NAME);
}

} // namespace kt::sheets
