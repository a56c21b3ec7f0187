/*
 * Drives the job type page inside an open sheet, as a user would, and checks what reaches the
 * DEVMODE. Message boxes do not appear: the printer fixture records them and answers from a queue,
 * and TakeMessages empties the record, so the order of taking and checking matters. Leaving the
 * page, Apply and OK are the moments at which fields are checked. The last case leaves the job
 * settings and follows the status button to a double of the monitor library, whose results come
 * from a script.
 */
#include "common/base/format.h"
#include "common/interfaces/job_prompts.h"
#include "common/resources/framework.h"
#include "common/resources/job_type.h"
#include "common/resources/printer_checks.h"
#include "sheets/framework/status_monitor.h"
#include "tests/doubles/requests.h"
#include "tests/sheets/document/jobs/fixtures.h"
#include "tests/support/open_sheet.h"

#include <doctest.h>

namespace kt::test {
namespace {

TEST_CASE("the page is not left until its fields are valid")
{
    SettingsPrinter printer(OfficeModel());
    OpenSheet sheet(printer);
    const DialogDriver page = sheet.Page(IDD_JOB_TYPE);
    CHECK_FALSE(sheet.IsModified());
    CHECK_FALSE(page.IsEnabled(IDC_JOB_SECURE_BOX));

    page.Tick(IDC_JOB_TYPE_ON);
    CHECK(page.IsChecked(IDC_JOB_PROOF));
    CHECK_FALSE(page.IsEnabled(IDC_BOX));
    page.Click(IDC_JOB_SECURE_BOX);
    page.Type(IDC_BOX, L"12x34");
    page.Type(IDC_BOX_PASSWORD, L"56");
    page.Type(IDC_USER_NAME, L"a/b");
    page.CheckConventions();
    page.Screenshot(L"job-type");

    // The check stops at the first field that is wrong, so there is one message although the user
    // name is bad too. The focus moves to the field at fault.
    CHECK_FALSE(sheet.TryPage(IDD_QUALITY_COLOR));
    CHECK(TakeMessages(printer) == Texts{Format(DriverText(IDS_BAD_PASSWORD), 4)});
    CHECK(page.FocusedId() == IDC_BOX_PASSWORD);

    page.Type(IDC_BOX_PASSWORD, L"5678");
    // With the password right, the empty department code is next. It raises a question whose
    // default button is No, and without a Yes the page stays.
    CHECK_FALSE(sheet.TryPage(IDD_QUALITY_COLOR));
    REQUIRE(printer.messages.shown.size() == 1);
    CHECK(printer.messages.shown[0].style == (MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2));
    CHECK(page.FocusedId() == IDC_DEPT_CODE);

    // A Yes lets the missing code pass, and only then is the user name reached. The earlier
    // question is still in the record, hence the look at the last message alone.
    printer.messages.answers = {IDYES};
    CHECK_FALSE(sheet.TryPage(IDD_QUALITY_COLOR));
    CHECK(TakeMessages(printer).back().ends_with(DriverText(IDS_INVALID_NAME_CHARS)));
    CHECK(page.FocusedId() == IDC_USER_NAME);

    page.Type(IDC_USER_NAME, L"Ann");
    page.Type(IDC_DEPT_CODE, L"77");
    page.Tick(IDC_ASK_FOR_NAMES);
    const DRIVER_DEVMODE dm = sheet.Ok();
    CHECK(dm.pdJobType == JobType::SecureBox);
    // Typed as "12x34": the box field takes digits only, and the number also serves as the name of
    // the box.
    CHECK(FieldText(dm.pdMailbox) == "1234");
    CHECK(FieldText(dm.pdBoxName) == "1234");
    CHECK(FieldText(dm.pdPassword) == "5678");
    CHECK(FieldText(dm.pdJobUserName) == "Ann");
    CHECK(FieldText(dm.pdDeptCode) == "77");
    CHECK(Has(dm.pdJobInfoFlags, kAskForNames));
}

TEST_CASE("Apply stores the user's job settings and withdraws the request to")
{
    const SettingsPrinter printer;
    OpenSheet sheet(printer);
    const DialogDriver page = sheet.Page(IDD_JOB_TYPE);
    page.Type(IDC_JOB_NAME, L"Minutes");
    page.Tick(IDC_KEEP_JOB_SETTINGS);
    // The tick is a request for one Apply, so it is gone from both the DEVMODE and the page
    // afterwards.
    CHECK(sheet.Apply().pdOption936 == 0);
    CHECK_FALSE(page.IsChecked(IDC_KEEP_JOB_SETTINGS));
    // The name was stored outside the DEVMODE, since merging the printer's plain defaults brings
    // it back.
    CHECK(FieldText(printer.Merge(printer.Defaults()).pdJobName) == "Minutes");
}

TEST_CASE("the page shows only what the model has, and checks only what it shows")
{
    using enum JobTypeRules;
    models::Model model = OfficeModel();
    // With these three types gone, the private job is the one chosen when job types are switched
    // on.
    for (const ModelInfo type : {ModelInfo::ProofJobs, ModelInfo::SecureBoxJobs, ModelInfo::StoredJobs})
        model.jobTypes.erase(type);
    model.jobTypes[ModelInfo::PrivateJobs].rules |= Prompt | PromptOptional;
    model.jobTypes[ModelInfo::MailboxJobs].rules = Offered;
    model.jobTypes[ModelInfo::MailboxJobs].requiredUnits = RequiredUnits::Finisher;
    model.deptCode->rules = DeptCodeRules::Offered | DeptCodeRules::Counter;
    Clear(model.modelFlags->flags, ModelFlags::JobInformation);
    SettingsPrinter printer(model);

    DRIVER_DEVMODE dm = printer.Defaults();
    // A slash is not allowed in a name, but this model hides the field. The OK below succeeds only
    // if hidden fields are not checked.
    SetField(dm.pdJobName, "a/b");
    OpenSheet sheet(printer, {.devmode = dm});
    const DialogDriver page = sheet.Page(IDD_JOB_TYPE);
    page.Tick(IDC_JOB_TYPE_ON);
    page.Tick(IDC_ASK_FOR_BOX);
    CHECK(page.IsChecked(IDC_JOB_PRIVATE));
    CHECK(page.IsShown(IDC_LONE_PASSWORD));
    for (const int id : {IDC_JOB_PROOF, IDC_BOX, IDC_BOX_PASSWORD, IDC_JOB_NAME})
        CHECK_FALSE(page.IsShown(id));
    // The mailbox button moves to the left edge of the hidden proof button, so that no gap is
    // left.
    CHECK(page.Item(IDC_JOB_MAILBOX).Bounds().left == page.Item(IDC_JOB_PROOF).Bounds().left);
    page.CheckConventions();
    page.Screenshot(L"job-type-sparse");

    // A password that is asked for later may be left out, but may not be wrong.
    page.Type(IDC_LONE_PASSWORD, L"1");
    CHECK_FALSE(sheet.TryOk());
    // The backspace removes the single digit. An empty field passes and the job is marked to ask
    // at print time, so the message about "1" stays the only one.
    page.Type(IDC_LONE_PASSWORD, L"\b");
    CHECK(Has(sheet.Ok().pdJobTypeFlags, JobTypeFlags::AskAtPrintTime));
    CHECK(printer.messages.shown.size() == 1);
}

TEST_CASE("without permission nothing on the page can be changed or is checked")
{
    // In this model the department code is in use and empty, which makes the page ask when the
    // user may change it. Silence on Apply shows that the check is skipped.
    const SettingsPrinter printer(OfficeModel());
    OpenSheet sheet(printer, {.flags = DM_NOPERMISSION});
    const DialogDriver page = sheet.Page(IDD_JOB_TYPE);
    sheet.Apply();
    CHECK(page.UsableIds().empty());
    CHECK(printer.messages.shown.empty());
}

TEST_CASE("the status button describes the port to the monitor and reports its errors")
{
    models::Model model = WithDeviceTools(models::SampleModel());
    model.files.push_back({ModelFile::StatusMonitor, FileNameKind::Library, "KTSTATUS.DLL"});
    // Any known text will do here: finding it in a message box below proves that the text was
    // looked up through the model's resources.
    model.resources.push_back({Raw(ResourceKey::StatusMonitorText2), IDS_JOB_NORMAL});
    SettingsPrinter printer(model);
    Script script{{"MPMakeSelPortInfo", "3,printer.example.org"}};
    OpenSheet sheet(printer);
    const DialogDriver page = sheet.Page(IDD_JOB_TYPE);

    page.Click(IDC_PRINTER_STATUS);
    // The library is named by the model but not installed yet, so the click ends in a message
    // instead of a call.
    CHECK(TakeMessages(printer) == Texts{DriverText(IDS_STATUS_MONITOR_UNUSABLE)});

    InstalledPrinter::AddDouble(L"KTSTATUS.DLL");
    // Four results lead to two messages, so the other two must pass in silence.
    for (const char* result : {"0", "-4", "-3", "-7"}) {
        script.Set("CallStatusmonitor", result);
        page.Click(IDC_PRINTER_STATUS);
    }
    CHECK(printer.messages.shown.back().style == MB_ICONINFORMATION);
    CHECK(TakeMessages(printer) == Texts{DriverText(IDS_JOB_NORMAL), DriverText(IDS_STATUS_MONITOR_RUNNING)});

    const auto request = TakeRequest<sheets::STATUS_MONITOR_REQUEST>("CallStatusmonitor");
    REQUIRE(request);
    // The address "printer.example.org" is cut to its first 16 characters.
    CHECK(FieldText(request->address) == "printer.example.");
    CHECK(FieldText(request->vendor) == "KT Sample");
    CHECK(FieldText(request->model) == "KT Test");
    CHECK(FieldText(request->portName).ends_with("port.prn"));
    CHECK(Raw(request->portKind) == 1);
}

} // namespace
} // namespace kt::test
