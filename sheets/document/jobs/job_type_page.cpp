#include "sheets/document/jobs/job_type_page.h"

#include "common/interfaces/job_prompts.h"
#include "common/model/model_query.h"
#include "common/resources/icons.h"
#include "sheets/framework/control_layout.h"

namespace kt::sheets {
namespace {

struct TypeRow {
    JobType type;
    CapsA offered;
    UINT iconId;
};

/// In the order in which the page picks a type when it has to.
constexpr TypeRow kTypes[] = {
    {JobType::Mailbox, CapsA::MailboxJobs, IDI_JOB_MAILBOX},
    {JobType::SecureBox, CapsA::SecureBoxJobs, IDI_JOB_SECURE_BOX},
    {JobType::Proof, CapsA::ProofJobs, IDI_JOB_PROOF},
    {JobType::Stored, CapsA::StoredJobs, IDI_JOB_STORED},
    {JobType::Private, CapsA::PrivateJobs, IDI_JOB_PRIVATE},
};

constexpr SIZE kSmallestTypeButton{48, 48};

bool IsOffered(const DRIVER_DEVMODE& dm, JobType type)
{
    return std::ranges::any_of(kTypes,
                               [&](const TypeRow& row) { return row.type == type && Has(dm.pdCapsA, row.offered); });
}

/// Spreads the buttons evenly from where `first` begins to where `last` ends.
void SpreadButtons(std::span<const ui::Window> buttons, const RECT& first, const RECT& last)
{
    const int count = std::ssize(buttons);
    const int step = count > 1 ? (last.right - first.right) / (count - 1) : 0;
    for (int index = 0; index < count; ++index)
        buttons[index].MoveTo(first.left + index * step, first.top);
}

} // namespace

void CJobTypePage::OnInitDialog()
{
    const JOB_TYPE_INFO types = GetAllowedJobTypes(context_.ReviseContext(), dm_, dm_.pdJobType);
    if (types.Applies()) types_ = types;

    SetUpTypeButtons();
    SetUpBoxFields(types.promptOptional);
    SetUpNames();
    SetUpDepartment();

    // Keeping the settings is asked for anew each time, and is no setting of a preset.
    dm_.pdOption936 = 0;
    keepSettings_.Offer(IsJobOption285Allowed(context_.binding));
    keepSettings_.OnClick([this] {
        dm_.pdOption936 = Raw(keepSettings_.IsChecked() ? JobFields::All : JobFields::None);
        SetModified(true, false);
    });
}

void CJobTypePage::SetUpTypeButtons()
{
    std::vector<ui::Window> offered;
    for (const auto& [id, type] : typeButtons_.Choices()) {
        Item(id).Offer(IsOffered(dm_, type));
        if (IsOffered(dm_, type)) offered.push_back(Item(id));
    }
    SpreadButtons(offered, Item(IDC_JOB_PROOF).Bounds(), Item(IDC_JOB_PRIVATE).Bounds());

    for (const TypeRow& row : kTypes) {
        const ui::Window button = typeButtons_.ButtonOf(row.type);
        SetButtonFace(button, row.iconId, JobTypeNameId(row.type, IDS_JOB_NORMAL));
        GrowControlToSize(button, kSmallestTypeButton);
    }

    typeOn_.OnClick([this] { OnTypeSwitched(); });
    typeButtons_.OnChoose([this](JobType type) { rememberedType_ = type; });
    Bind(typeButtons_, dm_.pdJobType);
}

void CJobTypePage::SetUpBoxFields(bool promptOptional)
{
    bool boxUsed = false;
    bool passwordUsed = false;
    for (const TypeRow& row : kTypes) {
        if (!Has(dm_.pdCapsA, row.offered)) continue;
        const JOB_SPOOL_INPUT_RULES rules = GetJobSpoolInputRules(context_.binding, row.type);
        boxUsed |= rules.first.used;
        passwordUsed |= rules.second.used;
    }
    ShowItems({IDC_BOX_LABEL, IDC_BOX}, boxUsed);
    ShowItems({IDC_BOX_PASSWORD_LABEL, IDC_BOX_PASSWORD}, passwordUsed && boxUsed);
    ShowItems({IDC_LONE_PASSWORD_LABEL, IDC_LONE_PASSWORD}, passwordUsed && !boxUsed);
    askForBox_.Show(promptOptional);
    if (promptOptional) MakeRoomForBoxPrompt();

    box_.OnChange([this] { OnBoxChanged(); });
    BindText(Password(), dm_.pdPassword);
    BindFlag(askForBox_, dm_.pdJobTypeFlags, JobTypeFlags::AskAtPrintTime);
}

void CJobTypePage::SetUpNames()
{
    const bool supported = context_.pAvailability->IsJobInformationSupported();
    for (int id = IDC_JOB_INFO_GROUP; id <= IDC_ASK_FOR_NAMES; ++id)
        Item(id).Offer(supported);

    userName_.SetLimit(kUserNameLimit);
    jobName_.SetLimit(kJobNameLimit);
    BindText(userName_, dm_.pdJobUserName);
    BindText(jobName_, dm_.pdJobName);
    BindFlag(askForNames_, dm_.pdJobInfoFlags, kAskForNames);
}

void CJobTypePage::SetUpDepartment()
{
    const bool offered = Has(dm_.pdCapsA, CapsA::DeptCode);
    const DeptCodeRules rules = QueryOrZero<DEPT_CODE_SUPPORT>(context_.binding).rules;
    const bool promptOptional = Has(rules, DeptCodeRules::Counter) && !Has(rules, DeptCodeRules::CounterFixed);
    ShowItems({IDC_DEPARTMENT_GROUP, IDC_DEPT_CODE_LABEL, IDC_DEPT_CODE}, offered);
    askForDeptCode_.Show(offered && promptOptional);
    if (offered && promptOptional) MakeRoomForDeptCodePrompt();

    Restrict(deptCode_, GetDeptCodeRules(context_.binding));
    const auto forgetCode = [this] { context_.bDeptCodeDone = false; };
    deptCode_.OnChange(forgetCode);
    keepDeptCode_.OnClick(forgetCode);
    BindText(deptCode_, dm_.pdDeptCode);
    BindFlag(keepDeptCode_, dm_.pdDeptFlags, DeptFlags::KeepCode);
    BindFlag(askForDeptCode_, dm_.pdDeptFlags, DeptFlags::Counter);
}

void CJobTypePage::MakeRoomForBoxPrompt()
{
    const int height = askForBox_.Bounds().bottom - boxPassword_.Bounds().bottom;
    ApplyControlGrowth(Item(IDC_JOB_TYPE_GROUP), {.bottom = height});
    for (int id = IDC_JOB_INFO_GROUP; id <= IDC_ASK_FOR_DEPT_CODE; ++id)
        Item(id).MoveBy(0, height);
}

/// The group takes its distance and its lower margin from the groups above it.
void CJobTypePage::MakeRoomForDeptCodePrompt()
{
    const ui::Window group = Item(IDC_DEPARTMENT_GROUP);
    const RECT names = Item(IDC_JOB_INFO_GROUP).Bounds();
    const int gap = names.top - Item(IDC_JOB_TYPE_GROUP).Bounds().bottom;
    const int margin = names.bottom - askForNames_.Bounds().bottom;

    const int shift = names.bottom + gap - group.Bounds().top;
    for (const int id :
         {IDC_DEPARTMENT_GROUP, IDC_DEPT_CODE_LABEL, IDC_DEPT_CODE, IDC_KEEP_DEPT_CODE, IDC_ASK_FOR_DEPT_CODE})
        Item(id).MoveBy(0, shift);
    const int bottom = askForDeptCode_.Bounds().bottom + margin;
    group.Resize(ui::Width(group.Bounds()), bottom - group.Bounds().top);
    keepSettings_.MoveBy(0, std::max<int>(0, bottom + gap - keepSettings_.Bounds().top));
}

bool CJobTypePage::IsTypeAllowed(JobType type) const
{
    return IsOffered(dm_, type) && context_.pAvailability->IsJobTypeAvailable(type) && types_.IsPermitted(type);
}

std::optional<JobType> CJobTypePage::FirstAllowedType() const
{
    for (const TypeRow& row : kTypes) {
        if (IsTypeAllowed(row.type)) return row.type;
    }
    return std::nullopt;
}

void CJobTypePage::RefreshControls()
{
    RefreshTypes();
    RefreshBoxFields();
    RefreshDepartment();
    keepSettings_.SetChecked(dm_.pdOption936 != 0);
    ShowBoundValues();
}

void CJobTypePage::RefreshTypes()
{
    const bool on = dm_.pdJobType != JobType::None;
    typeOn_.SetChecked(on);
    typeOn_.Enable(FirstAllowedType().has_value());
    for (const auto& [id, type] : typeButtons_.Choices())
        Item(id).Enable(on && IsTypeAllowed(type));

    const ui::Window name = Item(IDC_JOB_TYPE_NAME);
    name.SetText(LoadString(IDS_JOB_TYPE_PREFIX) + LoadString(JobTypeNameId(dm_.pdJobType, IDS_JOB_NORMAL)));
    name.Enable(on && Has(types_.keep, JobFields::Type));
}

void CJobTypePage::RefreshBoxFields()
{
    const JOB_SPOOL_INPUT_RULES rules = GetJobSpoolInputRules(context_.binding, dm_.pdJobType);
    const bool permitted = types_.IsPermitted(dm_.pdJobType);
    const bool needsBox = permitted && rules.first.used;
    const bool needsPassword = permitted && rules.second.used;
    EnableItems({IDC_BOX_LABEL, IDC_BOX}, needsBox);
    EnableItems({IDC_BOX_PASSWORD_LABEL, IDC_BOX_PASSWORD, IDC_LONE_PASSWORD_LABEL, IDC_LONE_PASSWORD}, needsPassword);
    askForBox_.Enable(askForBox_.IsShown() && (needsBox || needsPassword));
    Restrict(box_, rules.first);
    Restrict(Password(), rules.second);

    const std::string_view box = FieldText(BoxOf(dm_, dm_.pdJobType));
    if (box != ToAnsi(box_.Text())) box_.SetText(ToWide(box));
}

void CJobTypePage::RefreshDepartment()
{
    const bool inUse = deptCode_.IsShown() && Has(dm_.pdDeptFlags, DeptFlags::InUse);
    EnableItems({IDC_DEPARTMENT_GROUP, IDC_DEPT_CODE_LABEL, IDC_DEPT_CODE}, inUse);
    askForDeptCode_.Enable(inUse && askForDeptCode_.IsShown());
}

/// Of all the fields only the switch of the job type resolves the constraints.
void CJobTypePage::OnEdited()
{
    SetModified();
    RefreshControls();
}

void CJobTypePage::OnTypeSwitched()
{
    const bool on = typeOn_.IsChecked();
    if (on && !IsTypeAllowed(rememberedType_)) rememberedType_ = FirstAllowedType().value_or(rememberedType_);
    dm_.pdJobType = on ? rememberedType_ : JobType::None;
    CPreviewPage::OnEdited();
}

/// Both fields take the text, so that it stays when the user tries another type.
void CJobTypePage::OnBoxChanged()
{
    const std::string text = ToAnsi(box_.Text());
    SetField(dm_.pdMailbox, text);
    SetField(dm_.pdBoxName, text);
    OnEdited();
}

bool CJobTypePage::OnKillActive()
{
    CPreviewPage::OnKillActive();
    if (!context_.HasPermission()) return true;

    const bool askedLater = askForBox_.IsShown() && askForBox_.IsChecked();
    const EmptyField emptyBox = askedLater ? EmptyField::Accepted : EmptyField::Refused;
    const bool codesExist = context_.pInstalledOptions->CountOfClass(OptionClass::DeptCode) > 0;
    return AcceptBoxField(*this, box_, {IDS_BAD_BOX, IDS_JOB_TYPE}, emptyBox) &&
           AcceptBoxField(*this, Password(), {IDS_BAD_PASSWORD, IDS_JOB_TYPE}, emptyBox) &&
           AcceptDeptCode(*this, deptCode_, codesExist ? EmptyField::Questioned : EmptyField::Accepted) &&
           AcceptNames(*this, userName_, jobName_);
}

void CJobTypePage::OnOK()
{
    CPreviewPage::OnOK();
    RefreshControls();
    DisableLockedControls();
}

} // namespace kt::sheets
