// The graphics library starts the real prompt program here, and a second thread plays the user.
#include "common/interfaces/job_prompts.h"
#include "common/resources/job_type.h"
#include "host/show/job.h"
#include "platform/ui/window.h"
#include "tests/sheets/document/jobs/fixtures.h"
#include "tests/support/ddi_dc.h"

#include <doctest.h>

#include <atomic>
#include <map>

namespace kt::test {
namespace {

// `DdiDc` prints as job 12.
constexpr wchar_t kPromptBlock[] = L"QEXAJOB0012";

struct Visit {
    std::wstring title;
    int button;
    std::map<int, std::wstring> typed = {};
};

/// Works the dialogs of another process, one after the other.
class User : Pinned {
public:
    explicit User(std::vector<Visit> visits) : visits_(std::move(visits)) {}
    ~User()
    {
        done_ = true;
        WaitForSingleObject(thread_.get(), INFINITE);
    }

    /// The header of the prompt's block at each visit.
    std::vector<JOB_PROMPT_BLOCK> blocks;

private:
    static DWORD WINAPI Run(void* self)
    {
        auto& user = *static_cast<User*>(self);
        for (const Visit& visit : user.visits_)
            user.Work(visit);
        return 0;
    }

    void Work(const Visit& visit)
    {
        HWND dialog = nullptr;
        while (!done_ && !IsWindowVisible(dialog = FindWindowW(L"#32770", visit.title.c_str())))
            Sleep(20);
        const KernelHandle section(OpenFileMappingW(FILE_MAP_READ, FALSE, kPromptBlock));
        if (const MappedView view{MapViewOfFile(section.get(), FILE_MAP_READ, 0, 0, 0)})
            blocks.push_back(*static_cast<JOB_PROMPT_BLOCK*>(view.get()));
        for (const auto& [id, text] : visit.typed)
            ui::Window(GetDlgItem(dialog, id)).Send(WM_SETTEXT, 0, text.c_str());
        PostMessageW(dialog, WM_COMMAND, visit.button, 0);
    }

    std::vector<Visit> visits_;
    std::atomic<bool> done_ = false;
    KernelHandle thread_{CreateThread(nullptr, 0, Run, this, 0, nullptr)};
};

struct PromptingPrinter {
    explicit PromptingPrinter(JobPolicy policy = JobPolicy::None) : printer(Model(policy))
    {
        dm.dmPaperSize = DMPAPER_A5;
        dm.pdRasterMode = 0;
    }

    static models::Model Model(JobPolicy policy)
    {
        models::Model model = WithDeviceTools(OfficeModel(policy));
        model.jobTypes[ModelInfo::SecureBoxJobs].rules |= JobTypeRules::Prompt;
        return model;
    }

    void AskForEverything()
    {
        dm.pdJobType = JobType::SecureBox;
        Set(dm.pdDeptFlags, DeptFlags::Counter);
        Set(dm.pdJobInfoFlags, kAskForNames);
    }

    void CheckFirst(const char* status)
    {
        dm.pdPortOption = 1;
        script.Set("MPPreCheck", status);
    }

    SettingsPrinter printer;
    DRIVER_DEVMODE dm = printer.Defaults();
    Script script{{"MPMakeSelPortInfo", "3,192.0.2.1"}, {"MPDeptcode", "0"}};
    CapturedSpool spool;
};

std::string ParametersOf(const host::Job& job, char letter)
{
    for (const auto& command : job.All<host::DeviceCommand>()) {
        if (command.letter == letter) return std::string(AsText(command.parameters));
    }
    return {};
}

TEST_CASE_FIXTURE(PromptingPrinter, "the answers to separate prompts reach the printer")
{
    AskForEverything();
    User user({{L"Secure box", IDOK, {{IDC_PROMPT_BOX, L"12345678"}, {IDC_PROMPT_PASSWORD, L"4321"}}},
               {L"Department Code", IDOK, {{IDC_PROMPT_DEPT_CODE, L"87654321"}}}});
    CHECK(DdiDc(printer, dm).Print(2));

    const host::Job job = host::ParseJob(spool.Take());
    CHECK(job.pages.size() == 2);
    CHECK(ParametersOf(job, 'N') == "123456784321");
    CHECK(ParametersOf(job, 'H') == "87654321");
    REQUIRE(user.blocks.size() == 2);
    CHECK(user.blocks[0].magic == 0x11223344);
    CHECK(user.blocks[0].printerNameOffset == 1132);
    CHECK(user.blocks[0].size == 1132 + printer.Name().size() + 1);
    CHECK(user.blocks[1].printerNameOffset == 1100);
}

TEST_CASE("the combined prompt hands back the names too, and its Cancel drops the job without a word")
{
    PromptingPrinter office(JobPolicy::CombinedPrompt);
    office.AskForEverything();
    {
        User user({{L"Print Job",
                    IDOK,
                    {{IDC_COMBINED_BOX, L"1"},
                     {IDC_COMBINED_PASSWORD, L"4321"},
                     {IDC_COMBINED_JOB_NAME, L"Minutes"},
                     {IDC_COMBINED_DEPT_CODE, L"87654321"}}}});
        CHECK(DdiDc(office.printer, office.dm).Print());
        const Bytes bytes = office.spool.Take();
        CHECK(AsText(bytes).find("JOBNAME=\"Minutes\"") != std::string_view::npos);
        CHECK(ParametersOf(host::ParseJob(bytes), 'H') == "87654321");
        CHECK(user.blocks.at(0).printerNameOffset == 1296);
    }
    const User user({{L"Print Job", IDCANCEL}});
    CHECK(DdiDc(office.printer, office.dm).Print(2));
    CHECK(office.spool.Take().empty());
    CHECK(office.printer.messages.shown.empty());
}

TEST_CASE_FIXTURE(PromptingPrinter, "a prompt that cannot be shown fails the job and says so")
{
    AskForEverything();
    KernelHandle squatter;
    SUBCASE("the program is missing")
    {
        DeleteFileW(InstalledPrinter::File(kPromptProgram).c_str());
    }
    SUBCASE("somebody else has made the block")
    {
        squatter.reset(CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 4096, kPromptBlock));
    }
    DdiDc dc(printer, dm);
    CHECK(dc.StartDoc());
    CHECK_FALSE(dc.StartPage());
    CHECK_FALSE(dc.EndDoc());
    CHECK(printer.messages.shown.size() == 1);
    CHECK(spool.Take().empty());
}

TEST_CASE_FIXTURE(PromptingPrinter, "monochrome, once agreed to in the program, outlasts a ResetDC")
{
    CheckFirst("0,98,0,0");
    dm.pdColorMode = ColorMode::Color;
    const User user({{L"Printer Check", IDYES}});
    DdiDc dc(printer, dm);
    CHECK((dc.StartDoc() && dc.Page() && dc.Reset(dm) && dc.Page()));
    CHECK(dc.Settings().pdColorMode == ColorMode::Monochrome);
    CHECK(dc.EndDoc());
    CHECK(AsText(spool.Take()).find("RENDERMODE=GRAYSCALE") != std::string_view::npos);
}

TEST_CASE_FIXTURE(PromptingPrinter,
                  "without the program the check runs in the application, and No ends the job quietly")
{
    CheckFirst("5,0,0,0");
    DeleteFileW(InstalledPrinter::File(kPromptProgram).c_str());
    printer.messages.answers = {IDNO};
    CHECK(DdiDc(printer, dm).Print(2));
    CHECK(printer.messages.shown.size() == 1);
    CHECK(spool.Take().empty());
}

} // namespace
} // namespace kt::test
