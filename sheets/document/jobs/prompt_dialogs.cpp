#include "sheets/document/jobs/prompt_dialogs.h"

#include "common/base/format.h"
#include "sheets/framework/control_layout.h"

namespace kt::sheets {
namespace {

UINT TitleOf(const SPOOL_PROMPT_RECORD& spool)
{
    return JobTypeNameId(spool.jobType, IDS_JOB_SECURE_BOX);
}

void ShowField(CRestrictedCharEdit& edit, const JOB_FIELD_RULES& rules, std::string_view text)
{
    Restrict(edit, rules);
    if (rules.used) edit.SetText(ToWide(text));
}

void ShowNames(const ui::Edit& userName, const ui::Edit& jobName, const JOB_INFO_PROMPT_RECORD& names)
{
    userName.SetLimit(kUserNameLimit);
    userName.SetText(ToWide(FieldText(names.userName)));
    jobName.SetLimit(kJobNameLimit);
    jobName.SetText(ToWide(FieldText(names.jobName)));
}

/// A field that the user could not edit keeps what the job holds, for the edit may never have been given it.
void TakeText(const ui::Edit& edit, std::span<char> field)
{
    if (IsEditable(edit)) SetField(field, ToAnsi(edit.Text()));
}

} // namespace

ui::Reply CPromptDialog::OnMessage(const ui::Message& message)
{
    const ui::Reply reply = CRcbDialog::OnMessage(message);
    if (message.id != WM_INITDIALOG) return reply;
    ui::Window(GetNextDlgTabItem(handle_, Children().back().Handle(), FALSE)).Focus();
    return FALSE;
}

void CUserJobInfoDialog::OnInitDialog()
{
    const CONTROL_GROUP rows[] = {
        {{IDC_USER_NAME, IDC_USER_NAME_LABEL}, Has(names_.flags, JobInfoFlags::AskUserName)},
        {{IDC_JOB_NAME, IDC_JOB_NAME_LABEL}, Has(names_.flags, JobInfoFlags::AskJobName)},
    };
    ShowControlGroups(*this, rows, Direction::Vertical);
    ShowNames(userName_, jobName_, names_);
}

void CUserJobInfoDialog::OnOK()
{
    if (!AcceptNames(*this, userName_, jobName_)) return;
    TakeText(userName_, names_.userName);
    TakeText(jobName_, names_.jobName);
    CPromptDialog::OnOK();
}

void CSpoolUserPasswordDialog::OnInitDialog()
{
    SetText(LoadString(TitleOf(spool_)));
    const CONTROL_GROUP rows[] = {
        {{IDC_PROMPT_BOX, IDC_PROMPT_BOX_LABEL}, rules_.first.used},
        {{IDC_PROMPT_PASSWORD, IDC_PROMPT_PASSWORD_LABEL}, rules_.second.used},
    };
    ShowControlGroups(*this, rows, Direction::Vertical);
    Item(IDC_PROMPT_BOX_LABEL).SetText(Format(LoadString(IDS_PROMPT_BOX_LABEL), rules_.first.length));
    ShowField(box_, rules_.first, FieldText(spool_.box));
    ShowField(password_, rules_.second, FieldText(spool_.password));
}

void CSpoolUserPasswordDialog::OnOK()
{
    if (!AcceptBoxField(*this, box_, {IDS_PROMPT_BAD_BOX, TitleOf(spool_)}) ||
        !AcceptBoxField(*this, password_, {IDS_PROMPT_BAD_PASSWORD, TitleOf(spool_)}))
        return;
    TakeText(box_, spool_.box);
    TakeText(password_, spool_.password);
    CPromptDialog::OnOK();
}

void CDeptCodeDialog::OnInitDialog()
{
    ShowField(code_, input_.field, FieldText(department_.deptCode));
}

void CDeptCodeDialog::OnOK()
{
    if (!AcceptDeptCode(*this, code_, input_.empty)) return;
    TakeText(code_, department_.deptCode);
    CPromptDialog::OnOK();
}

void CJobSpoolExtDialog::OnInitDialog()
{
    SetUpBoxFields();

    Item(IDC_COMBINED_NAMES_GROUP).Enable(names_.IsWanted());
    EnableItems({IDC_COMBINED_USER_NAME_LABEL, IDC_COMBINED_USER_NAME}, Has(names_.flags, JobInfoFlags::AskUserName));
    EnableItems({IDC_COMBINED_JOB_NAME_LABEL, IDC_COMBINED_JOB_NAME}, Has(names_.flags, JobInfoFlags::AskJobName));
    ShowNames(userName_, jobName_, names_);

    EnableItems({IDC_COMBINED_DEPARTMENT_GROUP, IDC_COMBINED_DEPT_CODE_LABEL, IDC_COMBINED_DEPT_CODE},
                deptInput_.field.used);
    ShowField(code_, deptInput_.field, FieldText(department_.deptCode));
}

void CJobSpoolExtDialog::SetUpBoxFields()
{
    const ui::Window group = Item(IDC_COMBINED_BOX_GROUP);
    if (spool_.jobType != JobType::None)
        group.SetText(Format(LoadString(IDS_COMBINED_BOX_HEADING), LoadString(TitleOf(spool_))));
    group.Enable(rules_.first.used || rules_.second.used);
    EnableItems({IDC_COMBINED_BOX_LABEL, IDC_COMBINED_BOX}, rules_.first.used);
    EnableItems({IDC_COMBINED_PASSWORD_LABEL, IDC_COMBINED_PASSWORD}, rules_.second.used);
    ShowField(box_, rules_.first, FieldText(spool_.box));
    ShowField(password_, rules_.second, FieldText(spool_.password));

    if (!HasLongMessages()) return;
    const ui::Window label = Item(IDC_COMBINED_BOX_LABEL);
    label.SetText(Format(LoadString(IDS_COMBINED_BOX_LABEL), rules_.first.length));
    ApplyControlGrowth(label, {.top = ui::Height(label.Bounds()) / 2});
}

bool CJobSpoolExtDialog::AcceptBoxFields() const
{
    if (HasLongMessages()) {
        return AcceptBoxField(*this, box_, {IDS_PROMPT_BAD_BOX, TitleOf(spool_)}) &&
               AcceptBoxField(*this, password_, {IDS_PROMPT_BAD_PASSWORD, TitleOf(spool_)});
    }
    return AcceptBoxField(*this, box_, {IDS_BAD_BOX, IDS_JOB_TYPE}) &&
           AcceptBoxField(*this, password_, {IDS_BAD_PASSWORD, IDS_JOB_TYPE});
}

void CJobSpoolExtDialog::OnOK()
{
    if (!AcceptBoxFields() || !AcceptNames(*this, userName_, jobName_) ||
        !AcceptDeptCode(*this, code_, deptInput_.empty))
        return;

    TakeText(box_, spool_.box);
    TakeText(password_, spool_.password);
    TakeText(userName_, names_.userName);
    TakeText(jobName_, names_.jobName);
    TakeText(code_, department_.deptCode);
    CPromptDialog::OnOK();
}

} // namespace kt::sheets
