// The page for what the printer is to do with a job, and for whose job it is.
#pragma once

#include "common/resources/job_type.h"
#include "sheets/document/jobs/job_inputs.h"
#include "sheets/framework/pages.h"

namespace kt::sheets {

class CJobTypePage : public CPreviewPage {
public:
    explicit CJobTypePage(SHEET_CONTEXT& context) : CPreviewPage(IDD_JOB_TYPE, context) {}

private:
    void OnInitDialog() override;
    bool OnKillActive() override;
    void OnOK() override;
    void OnEdited() override;
    void RefreshControls() override;

    void SetUpTypeButtons();
    void SetUpBoxFields(bool promptOptional);
    void SetUpNames();
    void SetUpDepartment();
    void MakeRoomForBoxPrompt();
    void MakeRoomForDeptCodePrompt();

    void RefreshTypes();
    void RefreshBoxFields();
    void RefreshDepartment();

    void OnTypeSwitched();
    void OnBoxChanged();

    bool IsTypeAllowed(JobType type) const;
    std::optional<JobType> FirstAllowedType() const;
    CRestrictedCharEdit& Password() { return box_.IsShown() ? boxPassword_ : lonePassword_; }

    ui::Button typeOn_{*this, IDC_JOB_TYPE_ON};
    ui::RadioGroup<JobType> typeButtons_{*this,
                                         {{IDC_JOB_PROOF, JobType::Proof},
                                          {IDC_JOB_MAILBOX, JobType::Mailbox},
                                          {IDC_JOB_SECURE_BOX, JobType::SecureBox},
                                          {IDC_JOB_STORED, JobType::Stored},
                                          {IDC_JOB_PRIVATE, JobType::Private}}};
    CRestrictedCharEdit box_{*this, IDC_BOX};
    CRestrictedCharEdit boxPassword_{*this, IDC_BOX_PASSWORD};
    CRestrictedCharEdit lonePassword_{*this, IDC_LONE_PASSWORD};
    ui::Button askForBox_{*this, IDC_ASK_FOR_BOX};
    CByteLimitedEdit userName_{*this, IDC_USER_NAME};
    CByteLimitedEdit jobName_{*this, IDC_JOB_NAME};
    ui::Button askForNames_{*this, IDC_ASK_FOR_NAMES};
    CRestrictedCharEdit deptCode_{*this, IDC_DEPT_CODE};
    ui::Button keepDeptCode_{*this, IDC_KEEP_DEPT_CODE};
    ui::Button askForDeptCode_{*this, IDC_ASK_FOR_DEPT_CODE};
    ui::Button keepSettings_{*this, IDC_KEEP_JOB_SETTINGS};

    JOB_TYPE_INFO types_;
    /// What ticking the box comes back to.
    JobType rememberedType_ = JobType::Proof;
};

} // namespace kt::sheets
