// The dialogs that ask for a job's details at print time. Each writes into the caller's records when it is accepted.
#pragma once

#include "common/interfaces/job_prompts.h"
#include "common/resources/job_type.h"
#include "sheets/document/jobs/job_inputs.h"

namespace kt::sheets {

/// How the department code is asked for.
struct DEPT_CODE_INPUT {
    JOB_FIELD_RULES field;
    EmptyField empty = EmptyField::Questioned;
};

class CPromptDialog : public CRcbDialog {
protected:
    using CRcbDialog::CRcbDialog;

    /// Puts the caret into the first field that can be edited, once OnInitDialog has settled which those are.
    ui::Reply OnMessage(const ui::Message& message) override;
};

/// The user name and the job name. It cannot be cancelled.
class CUserJobInfoDialog : public CPromptDialog {
public:
    explicit CUserJobInfoDialog(JOB_INFO_PROMPT_RECORD& names) : CPromptDialog(IDD_NAMES_PROMPT), names_(names) {}

private:
    void OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override {}

    JOB_INFO_PROMPT_RECORD& names_;
    CByteLimitedEdit userName_{*this, IDC_USER_NAME};
    CByteLimitedEdit jobName_{*this, IDC_JOB_NAME};
};

/// The box and the password.
class CSpoolUserPasswordDialog : public CPromptDialog {
public:
    CSpoolUserPasswordDialog(SPOOL_PROMPT_RECORD& spool, JOB_SPOOL_INPUT_RULES rules)
        : CPromptDialog(IDD_BOX_PROMPT), spool_(spool), rules_(std::move(rules))
    {}

private:
    void OnInitDialog() override;
    void OnOK() override;

    SPOOL_PROMPT_RECORD& spool_;
    JOB_SPOOL_INPUT_RULES rules_;
    CRestrictedCharEdit box_{*this, IDC_PROMPT_BOX};
    CRestrictedCharEdit password_{*this, IDC_PROMPT_PASSWORD};
};

/// The department code. It cannot be cancelled.
class CDeptCodeDialog : public CPromptDialog {
public:
    CDeptCodeDialog(DEPT_PROMPT_RECORD& department, DEPT_CODE_INPUT input)
        : CPromptDialog(IDD_DEPT_CODE_PROMPT), department_(department), input_(std::move(input))
    {}

private:
    void OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override {}

    DEPT_PROMPT_RECORD& department_;
    DEPT_CODE_INPUT input_;
    CRestrictedCharEdit code_{*this, IDC_PROMPT_DEPT_CODE};
};

/// All three in one. What is not asked for is shown disabled, and its record stays as it is.
class CJobSpoolExtDialog : public CPromptDialog {
public:
    CJobSpoolExtDialog(SPOOL_PROMPT_RECORD& spool, JOB_SPOOL_INPUT_RULES rules, JOB_INFO_PROMPT_RECORD& names,
                       DEPT_PROMPT_RECORD& department, DEPT_CODE_INPUT deptInput)
        : CPromptDialog(IDD_COMBINED_PROMPT), spool_(spool), rules_(std::move(rules)), names_(names),
          department_(department), deptInput_(std::move(deptInput))
    {}

private:
    void OnInitDialog() override;
    void OnOK() override;

    void SetUpBoxFields();
    bool AcceptBoxFields() const;
    /// A user who cannot choose the job type has never seen these fields on the page, and is told more about them.
    bool HasLongMessages() const { return Has(rules_.modelFlags, JobTypeRules::Fixed); }

    SPOOL_PROMPT_RECORD& spool_;
    JOB_SPOOL_INPUT_RULES rules_;
    JOB_INFO_PROMPT_RECORD& names_;
    DEPT_PROMPT_RECORD& department_;
    DEPT_CODE_INPUT deptInput_;
    CRestrictedCharEdit box_{*this, IDC_COMBINED_BOX};
    CRestrictedCharEdit password_{*this, IDC_COMBINED_PASSWORD};
    CByteLimitedEdit userName_{*this, IDC_COMBINED_USER_NAME};
    CByteLimitedEdit jobName_{*this, IDC_COMBINED_JOB_NAME};
    CRestrictedCharEdit code_{*this, IDC_COMBINED_DEPT_CODE};
};

} // namespace kt::sheets
