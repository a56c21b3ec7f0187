// The exports that are called while a job starts: the prompts and the check before printing.
#include "common/base/guard.h"
#include "common/interfaces/print_time_api.h"
#include "common/interfaces/sheets_api.h"
#include "sheets/core/model_info_query.h"
#include "sheets/document/jobs/printer_checks.h"
#include "sheets/document/jobs/prompt_dialogs.h"

namespace kt::sheets {
namespace {

/// The printer's resource library, as the current resource module for the span of one export.
class PrinterResources {
public:
    PrinterResources(HANDLE printer, const MODEL_DATA* data)
        : library_(LoadDriverModule(printer, data, DriverModule::Resources))
    {
        if (library_) scope_.emplace(library_.get());
    }

    bool IsLoaded() const { return library_ != nullptr; }

private:
    Library library_;
    std::optional<ResourceScope> scope_;
};

/// Runs `prompt`, which answers what its dialog did, with the printer's model and resources at hand.
BOOL RunPrompt(HANDLE printer, const MODEL_DATA* data, auto prompt)
{
    return Guarded(true, [&] {
        const PrinterResources resources(printer, data);
        const CModelInfoQuery model(printer, data);
        return !resources.IsLoaded() || !model.IsLoaded() || prompt(model.Binding()) != IDCANCEL;
    });
}

/// No field is in use when the record does not ask. A model that never remembers the fields has them emptied.
JOB_SPOOL_INPUT_RULES PrepareSpoolPrompt(const MODEL_BINDING& binding, SPOOL_PROMPT_RECORD& spool)
{
    JOB_SPOOL_INPUT_RULES rules = GetJobSpoolInputRules(binding, spool.jobType);
    if (!spool.IsWanted()) {
        rules.first.used = rules.second.used = false;
    } else if (Has(rules.modelFlags, JobTypeRules::ClearFields)) {
        SetField(spool.box, "");
        SetField(spool.password, "");
    }
    return rules;
}

/// None when the model cannot ask for the code at print time.
DeptCodeRules GetDeptPromptRules(const MODEL_BINDING& binding)
{
    const DeptCodeRules rules = QueryOrZero<DEPT_CODE_SUPPORT>(binding).rules;
    return Has(rules, DeptCodeRules::Offered | DeptCodeRules::Counter) ? rules : DeptCodeRules::None;
}

/// The field is in use only when the model lets the code be asked for at print time.
DEPT_CODE_INPUT PrepareDeptPrompt(const MODEL_BINDING& binding, DEPT_PROMPT_RECORD& department)
{
    const DeptCodeRules rules = QueryOrZero<DEPT_CODE_SUPPORT>(binding).rules;
    DEPT_CODE_INPUT input{GetDeptCodeRules(binding)};
    input.field.used = department.IsWanted() && Has(rules, DeptCodeRules::Counter);
    if (input.field.flags == InputFlags::None) input.field.flags = EDIT_RESTRICTION().flags;
    if (Has(rules, DeptCodeRules::EmptyAllowed)) input.empty = EmptyField::Accepted;
    if (input.field.used && Has(rules, DeptCodeRules::ClearCode)) SetField(department.deptCode, "");
    return input;
}

bool CheckPriorPrint(HANDLE printer, HWND owner, std::wstring_view portName, DRIVER_DEVMODE& dm, const MODEL_DATA* data,
                     PriorCheck check)
{
    const CModelInfoQuery model(printer, data);
    const MODEL_BINDING binding = model.Binding();
    const PORT_INFO port = BuildPortInfo(binding, portName);
    if (!IsPrePrintCheckAllowed(binding, port)) return true;

    // Whoever asks only about the department code has chosen the resource module already.
    const bool everything = check == PriorCheck::Everything;
    const PrinterResources resources(printer, everything ? data : nullptr);
    CurrentRcb().Update();

    if (Has(dm.pdCapsA, CapsA::DeptCode) && !CheckDeptCode(binding, owner, port, dm)) return false;
    return !everything || PreCheckPrinter(binding, port, dm);
}

} // namespace
} // namespace kt::sheets

namespace kt {

using namespace sheets;

BOOL WINAPI uiInputDeptCodeInfo(HANDLE printer, const MODEL_DATA* data, DEPT_PROMPT_RECORD* department)
{
    if (!department || !department->IsWanted()) return TRUE;
    return RunPrompt(printer, data, [&](const MODEL_BINDING& binding) {
        if (GetDeptPromptRules(binding) != DeptCodeRules::None)
            CDeptCodeDialog(*department, PrepareDeptPrompt(binding, *department)).DoModal();
        return IDOK;
    });
}

BOOL WINAPI uiInputUserJobInformation(HANDLE printer, const MODEL_DATA* data, JOB_INFO_PROMPT_RECORD* names)
{
    if (!names || !names->IsWanted()) return TRUE;
    Guarded([&] {
        const PrinterResources resources(printer, data);
        if (resources.IsLoaded()) CUserJobInfoDialog(*names).DoModal();
    });
    return TRUE;
}

BOOL WINAPI uiInputJobSpoolUserPwdInfo(HANDLE printer, const MODEL_DATA* data, SPOOL_PROMPT_RECORD* spool)
{
    if (!spool || !spool->IsWanted()) return TRUE;
    return RunPrompt(printer, data, [&](const MODEL_BINDING& binding) {
        const JOB_SPOOL_INPUT_RULES rules = PrepareSpoolPrompt(binding, *spool);
        return rules.first.used || rules.second.used ? CSpoolUserPasswordDialog(*spool, rules).DoModal() : IDOK;
    });
}

BOOL WINAPI uiInputJobSpoolExt(HANDLE printer, const MODEL_DATA* data, SPOOL_PROMPT_RECORD* spool,
                               JOB_INFO_PROMPT_RECORD* names, DEPT_PROMPT_RECORD* department)
{
    if (!spool || !names || !department) return TRUE;
    if (!spool->IsWanted() && !names->IsWanted() && !department->IsWanted()) return TRUE;
    return RunPrompt(printer, data, [&](const MODEL_BINDING& binding) {
        return CJobSpoolExtDialog(*spool, PrepareSpoolPrompt(binding, *spool), *names, *department,
                                  PrepareDeptPrompt(binding, *department))
            .DoModal();
    });
}

BOOL WINAPI uiCheckPriorPrint(HANDLE printer, HWND owner, const wchar_t* portName, DEVMODEW* dm,
                              PRIVATE_DEVMODE* settings, const MODEL_DATA* data, PriorCheck check)
{
    if (!dm || !settings || !WantsPreCheck(*settings)) return TRUE;
    return Guarded(true, [&] {
        // The caller's two parts need not lie one behind the other.
        DRIVER_DEVMODE whole{*dm, *settings};
        const bool print = CheckPriorPrint(printer, owner, TextOrEmpty(portName), whole, data, check);
        dm->dmICMMethod = whole.dmICMMethod;
        *settings = whole;
        return print;
    });
}

/// The user who answered No knows why nothing prints, so the application need not hear of it.
BOOL WINAPI uiPreCheckCancelJob(const MODEL_DATA*, DWORD* cookie, DWORD)
{
    return cookie != nullptr;
}

BOOL WINAPI uiPostCheckCancelJob(const MODEL_DATA*, DWORD*, DWORD)
{
    return TRUE;
}

} // namespace kt
