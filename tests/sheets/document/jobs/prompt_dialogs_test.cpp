/*
 * Calls the exports that ask the user for job data at print time, and plays the user in the
 * dialogs they open. A test fills plain records, passes them through Prompt with a script, and
 * reads the result and the records afterwards, since the exports write the answers back into them.
 * An empty script states that no dialog may open. The records are often used for several calls in
 * a row, so what one call leaves there is the starting point of the next.
 */
#include "common/base/format.h"
#include "common/interfaces/print_time_api.h"
#include "common/resources/job_type.h"
#include "tests/sheets/document/jobs/fixtures.h"
#include "tests/support/dialog_driver.h"

#include <doctest.h>

namespace kt::test {
namespace {

// The prompts here that do ask for a code have both flags set in the record and a model with the
// Counter rule.
constexpr DeptFlags kAskForCode = DeptFlags::InUse | DeptFlags::Counter;

/// Calls a prompt export and answers its result. Without a script no dialog may open.
template <class... Records>
bool Prompt(const SettingsPrinter& printer, const char* name, const DialogScript& script, Records&... records)
{
    // The types of the records complete the signature, so one helper serves exports that take one
    // record as well as those that take three. The order of the arguments must match that of the
    // export.
    auto* prompt = printer.Export<BOOL WINAPI(HANDLE, const MODEL_DATA*, Records*...)>(name);
    // Wine may take a program's first window for its own cursor clipping window, and ends the program if it is gone
    // when the focus moves. A prompt has no owner, so another window must come first, and stay.
    static const HWND firstWindow =
        CreateWindowW(L"Static", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    REQUIRE(firstWindow);
    bool result = false;
    WithModalDialog([&] { result = prompt(printer.Handle(), printer.Binding().data, &records...); }, script);
    return result;
}

void Inspect(DialogDriver dialog, const wchar_t* screenshot)
{
    dialog.CheckConventions();
    dialog.Screenshot(screenshot);
}

TEST_CASE("the names prompt cannot be cancelled, and never traps the user with a field that it hides")
{
    SettingsPrinter printer;
    // The job name is not allowed, but only the user name is asked for. Were the hidden field
    // checked, OK could never close the dialog.
    JOB_INFO_PROMPT_RECORD names{.flags = JobInfoFlags::AskUserName, .jobName = "a/b"};
    const auto work = [&](DialogDriver dialog) {
        CHECK_FALSE(dialog.IsShown(IDC_JOB_NAME));
        CHECK(dialog.FocusedId() == IDC_USER_NAME);
        // Escape must leave the dialog open, or the typing that follows would have no field to go
        // to.
        dialog.PressKey(VK_ESCAPE);
        dialog.Type(IDC_USER_NAME, L"who?");
        dialog.Ok();
        CHECK(TakeMessages(printer).size() == 1);
        // 21 characters are typed, and the record receives 20.
        dialog.Type(IDC_USER_NAME, L"Twenty-one characters");
        dialog.Ok();
    };
    CHECK(Prompt(printer, "uiInputUserJobInformation", work, names));
    CHECK(FieldText(names.userName) == "Twenty-one character");
    CHECK(FieldText(names.jobName) == "a/b");

    // Now both names are asked for. This call only serves the look of the dialog, so its result is
    // not checked.
    names.flags = kAskForNames;
    Prompt(
        printer, "uiInputUserJobInformation", [](DialogDriver dialog) { Inspect(dialog, L"prompt-names"); }, names);
}

TEST_CASE("the box prompt insists on a whole password, and only its Cancel stops the job")
{
    SettingsPrinter printer;
    SPOOL_PROMPT_RECORD spool{.jobType = JobType::SecureBox, .flags = JobTypeFlags::AskAtPrintTime, .box = "12"};
    const auto work = [&](DialogDriver dialog) {
        CHECK(dialog.Text() == DriverText(IDS_JOB_SECURE_BOX));
        CHECK(dialog.Item(IDC_PROMPT_PASSWORD).HasStyle(ES_PASSWORD));
        dialog.Type(IDC_PROMPT_PASSWORD, L"987");
        Inspect(dialog, L"prompt-box");
        dialog.Ok();
        // Three digits are refused with the required length of 4 in the message, and the dialog
        // stays open for the next try.
        CHECK(TakeMessages(printer) == Texts{Format(DriverText(IDS_PROMPT_BAD_PASSWORD), 4)});
        dialog.Type(IDC_PROMPT_PASSWORD, L"9876");
        dialog.Ok();
    };
    CHECK(Prompt(printer, "uiInputJobSpoolUserPwdInfo", work, spool));

    const auto cancel = [](DialogDriver dialog) {
        dialog.Type(IDC_PROMPT_BOX, L"5");
        dialog.Cancel();
    };
    CHECK_FALSE(Prompt(printer, "uiInputJobSpoolUserPwdInfo", cancel, spool));
    // The "5" typed before Cancel is dropped, and the record keeps the box and password of the
    // call before.
    CHECK(FieldText(spool.box) == "12");
    CHECK(FieldText(spool.password) == "9876");

    // The request to ask is still set, yet this job type opens no dialog and the job goes on.
    spool.jobType = JobType::Stored;
    CHECK(Prompt(printer, "uiInputJobSpoolUserPwdInfo", {}, spool));

    // A private job has a password and no box, and what the job holds for its box stays.
    spool.jobType = JobType::Private;
    const auto password = [](DialogDriver dialog) {
        CHECK_FALSE(dialog.IsShown(IDC_PROMPT_BOX));
        dialog.Type(IDC_PROMPT_PASSWORD, L"1234");
        dialog.Ok();
    };
    CHECK(Prompt(printer, "uiInputJobSpoolUserPwdInfo", password, spool));
    CHECK(FieldText(spool.box) == "12");
    CHECK(FieldText(spool.password) == "1234");
}

TEST_CASE("the department prompt follows the model's rules for an empty and for a remembered code")
{
    using enum DeptCodeRules;
    // Returns the code left in the record and the number of messages shown. Model and printer are
    // made anew for each set of rules, so that no rule or message carries over.
    const auto ask = [](DeptCodeRules rules, const DialogScript& script) {
        models::Model model = models::SampleModel();
        model.deptCode = {.rules = rules};
        SettingsPrinter printer(model);
        // The first question about an empty code gets No, and the second gets Yes.
        printer.messages.answers = {IDNO, IDYES};
        DEPT_PROMPT_RECORD department{.flags = kAskForCode, .deptCode = "42"};
        CHECK(Prompt(printer, "uiInputDeptCodeInfo", script, department));
        return std::pair(std::string(department.deptCode), printer.messages.shown.size());
    };
    using Outcome = std::pair<std::string, size_t>;

    // Without the Counter rule there is no dialog, and the remembered code stays.
    CHECK(ask(Offered, {}) == Outcome{"42", 0});
    // ClearCode empties the field at the start, and EmptyAllowed accepts it so without a question.
    CHECK(ask(Offered | Counter | ClearCode | EmptyAllowed, &DialogDriver::Ok) == Outcome{"", 0});
    // Here an empty code is questioned. No returns to the dialog, so a second OK is needed, and
    // Yes then accepts it: two messages.
    CHECK(ask(Offered | Counter | ClearCode, [](DialogDriver dialog) {
              Inspect(dialog, L"prompt-department");
              dialog.Ok();
              dialog.Ok();
          }) == Outcome{"", 2});
    // Typing replaces the remembered 42. The letter is dropped, and the field holds eight digits.
    CHECK(ask(Offered | Counter, [](DialogDriver dialog) {
              dialog.Type(IDC_PROMPT_DEPT_CODE, L"x123456789");
              dialog.Ok();
          }) == Outcome{"12345678", 0});
}

TEST_CASE("the combined prompt asks only what is wanted and leaves the rest alone")
{
    models::Model model = models::SampleModel();
    model.jobTypes[ModelInfo::SecureBoxJobs].rules |= JobTypeRules::Fixed | JobTypeRules::ClearFields;
    const SettingsPrinter printer(model);
    SPOOL_PROMPT_RECORD spool{.jobType = JobType::SecureBox, .box = "12"};
    JOB_INFO_PROMPT_RECORD names{.jobName = "a/b"};
    DEPT_PROMPT_RECORD department;
    // No record asks for anything, so the job goes on without a dialog.
    CHECK(Prompt(printer, "uiInputJobSpoolExt", {}, spool, names, department));

    department.flags = kAskForCode;
    const auto codeOnly = [](DialogDriver dialog) {
        // The list must match exactly, so a box or name field that could still be used would fail
        // the test.
        CHECK(dialog.UsableIds() == std::vector{IDC_COMBINED_DEPARTMENT_GROUP, IDC_COMBINED_DEPT_CODE_LABEL,
                                                IDC_COMBINED_DEPT_CODE, IDOK, IDCANCEL});
        CHECK(dialog.FocusedId() == IDC_COMBINED_DEPT_CODE);
        dialog.Type(IDC_COMBINED_DEPT_CODE, L"7");
        dialog.Ok();
    };
    CHECK(Prompt(printer, "uiInputJobSpoolExt", codeOnly, spool, names, department));
    CHECK(FieldText(department.deptCode) == "7");
    // ClearFields must not touch a box that was not asked for.
    CHECK(FieldText(spool.box) == "12");

    spool.flags = JobTypeFlags::AskAtPrintTime;
    names.flags = kAskForNames;
    const auto everything = [](DialogDriver dialog) {
        // The box is now asked for, and ClearFields shows it empty although the record holds "12".
        CHECK(dialog.Text(IDC_COMBINED_BOX).empty());
        Inspect(dialog, L"prompt-combined");
        dialog.Cancel();
    };
    CHECK_FALSE(Prompt(printer, "uiInputJobSpoolExt", everything, spool, names, department));
}

TEST_CASE("the combined prompt neither offers nor writes back a code that the model never asks for at print time")
{
    models::Model model = models::SampleModel();
    // The Counter rule is missing, so the flags in the record alone must not bring up the code.
    model.deptCode->rules = DeptCodeRules::Offered | DeptCodeRules::ClearCode;
    const SettingsPrinter printer(model);
    SPOOL_PROMPT_RECORD spool;
    JOB_INFO_PROMPT_RECORD names{.flags = kAskForNames, .userName = "me"};
    DEPT_PROMPT_RECORD department{.flags = kAskForCode, .deptCode = "42"};
    const auto namesOnly = [](DialogDriver dialog) {
        CHECK(dialog.UsableIds() == std::vector{IDC_COMBINED_NAMES_GROUP, IDC_COMBINED_USER_NAME_LABEL,
                                                IDC_COMBINED_USER_NAME, IDC_COMBINED_JOB_NAME_LABEL,
                                                IDC_COMBINED_JOB_NAME, IDOK, IDCANCEL});
        dialog.Ok();
    };
    CHECK(Prompt(printer, "uiInputJobSpoolExt", namesOnly, spool, names, department));
    // ClearCode would have emptied the code, had OK written that part back.
    CHECK(FieldText(department.deptCode) == "42");
    CHECK(FieldText(names.userName) == "me");
}

} // namespace
} // namespace kt::test
