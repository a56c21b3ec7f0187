/*
 * Calls the export that checks the printer before a job is printed, and compares its verdict and
 * its questions with scripted replies of the device library. The fixture holds a printer, a
 * DEVMODE and a script; a test sets the replies, calls Check with the answers that the user will
 * give, and takes the messages. A result of true lets the job go on. Replies and DEVMODE changes
 * last until the end of a test, so later steps build on earlier ones.
 */
#include "common/base/format.h"
#include "common/interfaces/print_time_api.h"
#include "common/model/model_query.h"
#include "common/resources/model_names.h"
#include "common/resources/printer_checks.h"
#include "sheets/core/detection/device_tools.h"
#include "tests/doubles/requests.h"
#include "tests/sheets/document/jobs/fixtures.h"
#include "tests/support/printed_values.h"

#include <doctest.h>

namespace kt::test {
namespace {

struct CheckedPrinter {
    CheckedPrinter()
    {
        dm.pdPortOption = 1;
        dm.dmPaperSize = DMPAPER_A4;
    }

    // The same DEVMODE is passed for both arguments, so a change that the export makes to the job
    // can be read from dm afterwards.
    bool Check(std::deque<int> answers = {}, PriorCheck check = PriorCheck::Everything)
    {
        printer.messages.answers = std::move(answers);
        return printer.Export<decltype(uiCheckPriorPrint)>("uiCheckPriorPrint")(printer.Handle(), nullptr, L"IP_1", &dm,
                                                                                &dm, printer.Binding().data, check);
    }

    // The printer reports paper by the model's device code, not by the DMPAPER number, so expected
    // replies must be translated first.
    int CodeOf(int16_t paper) const { return QueryOrZero<PRECHECK_PAPER>(printer.Binding(), paper).deviceCode; }

    // Must stay in front of dm, which is initialised from the printer's defaults in the order of
    // declaration.
    SettingsPrinter printer{WithDeviceTools(OfficeModel())};
    DRIVER_DEVMODE dm = printer.Defaults();
    Script script{{"MPMakeSelPortInfo", "3,192.0.2.1"}};
};

TEST_CASE_FIXTURE(CheckedPrinter, "a silent printer is asked about the department code until the user gives up")
{
    // No reply is scripted for the library's checks, which counts as silence. Two times Yes
    // repeats the check, and No ends it, hence three equal messages.
    CHECK_FALSE(Check({IDYES, IDYES, IDNO}));
    CHECK(TakeMessages(printer) == Texts(3, DriverText(IDS_CHECK_NO_ANSWER)));

    // Nothing is asked on a port that the model does not check, or when the user has turned the check off.
    script.Set("MPMakeSelPortInfo", "1,");
    CHECK(Check());
    script.Set("MPMakeSelPortInfo", "3,192.0.2.1");
    dm.pdPortOption = 0;
    CHECK(Check());
    CHECK(TakeMessages(printer).empty());
}

TEST_CASE_FIXTURE(CheckedPrinter, "a job that the printer would refuse for its code is stopped with the reason")
{
    script.Set("MPPreCheck", "0,0,0,0");
    script.Set("MPDeptcode", "1,0");
    CHECK_FALSE(Check());
    // Nine digits, of which the request carries the first eight.
    SetField(dm.pdDeptCode, "123456789");
    CHECK(Check());
    CHECK(FieldText(TakeRequest<sheets::DEPT_CODE_COMMAND>("MPDeptcode").value().code) == "12345678");
    // With the code switched off the same reply stops the job for another reason. The three
    // refusals leave one message apiece, and the accepted check between them leaves none.
    Clear(dm.pdDeptFlags, DeptFlags::InUse);
    CHECK_FALSE(Check());
    script.Set("MPDeptcode", "1,2");
    CHECK_FALSE(Check());
    CHECK(TakeMessages(printer) == Texts{DriverText(IDS_DEPT_CHECK_NO_CODE), DriverText(IDS_DEPT_CHECK_TURNED_OFF),
                                         DriverText(IDS_DEPT_CHECK_REFUSED)});
}

TEST_CASE_FIXTURE(CheckedPrinter, "each state of the printer raises its own question, and No stops the job")
{
    // Settles the department check in silence, so that the messages below come from the state of
    // the printer alone.
    script.Set("MPDeptcode", "0");
    const int16_t automatic = dm.dmDefaultSource;
    const int a4 = CodeOf(DMPAPER_A4);
    constexpr int kNoPaper = 255;
    const auto otherPaper = [](UINT nameId) {
        return Format(DriverText(IDS_CHECK_OTHER_PAPER), DriverText(IDS_MODEL_PAPER_A4), DriverText(nameId));
    };
    // The four numbers form the printer's reply. The paper source matters as well: "0,1,1" with A4
    // asks for feeding by hand when the source is automatic, but warns of low paper when it is
    // manual. An empty question means that the job passes.
    const struct {
        int16_t source;
        int state, condition, search, paper;
        std::wstring question;
    } cases[] = {
        {automatic, 0, 0, 0, kNoPaper, L""},
        {automatic, 5, 3, 0, a4, DriverText(IDS_CHECK_DEVICE_ERROR)},
        {automatic, 0, -2, 0, a4, DriverText(IDS_CHECK_TONER_LOW)},
        {automatic, 0, -1, 0, a4, DriverText(IDS_CHECK_UNKNOWN_STATE)},
        {automatic, 0, 3, 0, a4, DriverText(IDS_CHECK_TRAY_OPEN)},
        {automatic, 0, 99, 0, a4, DriverText(IDS_CHECK_NO_ANSWER)},
        {automatic, 0, 98, 0, a4, L""}, // The job is monochrome.
        {automatic, 0, 1, 1, a4, DriverText(IDS_CHECK_FEED_BY_HAND)},
        {DMBIN_MANUAL, 0, 1, 1, a4, DriverText(IDS_CHECK_PAPER_LOW)},
        {DMBIN_MANUAL, 0, 2, 0, kNoPaper, DriverText(IDS_CHECK_TRAY_EMPTY)},
        {DMBIN_MANUAL, 0, 0, 0, kNoPaper, DriverText(IDS_CHECK_NO_ANSWER)},
        {DMBIN_MANUAL, 0, 0, 0, CodeOf(DMPAPER_A5), otherPaper(IDS_MODEL_PAPER_A5)},
        {DMBIN_MANUAL, 0, 0, 0, 200, otherPaper(IDS_CHECK_UNLISTED_PAPER)},
    };
    for (const auto& row : cases) {
        const std::string status = Format("%d,%d,%d,%d", row.state, row.condition, row.search, row.paper);
        CAPTURE(status);
        script.Set("MPPreCheck", status);
        dm.dmDefaultSource = row.source;
        // The only answer on offer is No, so the job can pass only if nothing was asked.
        CHECK(Check({IDNO}) == row.question.empty());
        CHECK(TakeMessages(printer) == (row.question.empty() ? Texts() : Texts{row.question}));
    }
    // The last reply, with unlisted paper 200, is still in force and would raise a question. The
    // narrower check must not look at it.
    CHECK(Check({IDNO}, PriorCheck::DeptCodeOnly));

    // A size that the model does not list goes under the code for other papers.
    dm.dmPaperSize = DMPAPER_USER;
    CHECK(Check({IDYES}));
    CHECK(TakeRequest<sheets::PRECHECK_REQUEST>("MPPreCheck").value().paper ==
          models::SampleModel().customPaper->device.code);
    CHECK(TakeMessages(printer).at(0).find(DriverText(IDS_CHECK_CUSTOM_PAPER)) != std::wstring::npos);
}

TEST_CASE_FIXTURE(CheckedPrinter, "a colour job becomes monochrome when the user agrees")
{
    script.Set("MPDeptcode", "0");
    // The condition 98 raised no question for the monochrome job of the table above. Here the job
    // is in colour, so the user is asked.
    script.Set("MPPreCheck", "0,98,0,0");
    dm.pdColorMode = ColorMode::Color;
    dm.pdColorFlag302 = 0;
    dm.dmICMMethod = DMICMMETHOD_SYSTEM;
    CHECK(Check({IDYES}));
    CHECK(dm.pdColorMode == ColorMode::Monochrome);
    // Agreeing changes the colour mode together with this flag and turns the system's colour
    // matching off.
    CHECK(dm.pdColorFlag302 == 1);
    CHECK(dm.dmICMMethod == DMICMMETHOD_NONE);
}

} // namespace
} // namespace kt::test
