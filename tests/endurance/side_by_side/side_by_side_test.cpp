// All of a user's applications share one spool folder, and one list of the files that their jobs are bound for.
#include "common/base/format.h"
#include "common/system/files.h"
#include "tests/endurance/small_jobs.h"
#include "tests/support/paths.h"
#include "tests/support/printed_values.h"

namespace kt::test {
namespace {

// Both counts must stay below ten. The second test below aside, an expected side is the two digits
// set next to each other, and the expected list is built in counting order but compared with one
// sorted as text, where client 10 would come before client 2.
constexpr int kClients = 4, kJobsEach = 5;

/// Every third job goes to the port, and not for all clients at the same time.
bool GoesToPort(int client, int job)
{
    // Client 1 sends its jobs 2 and 5 to the port, client 2 its jobs 1 and 4, client 3 its job 3,
    // and client 4 its jobs 2 and 5: seven of the twenty.
    return (client + job) % 3 == 0;
}

std::wstring OutputFile(const std::wstring& folder, int client, int job)
{
    return JoinPath(folder, Format(L"%d-%d.prn", client, job));
}

using Command = std::vector<std::wstring>;

// Each argument is put in quotes, so that paths with spaces stay whole. An argument must therefore
// hold no quote and not end in a backslash.
KernelHandle Start(const Command& arguments)
{
    std::wstring command;
    for (const std::wstring& argument : arguments)
        command += L'"' + argument + L"\" ";

    STARTUPINFOW startup = {sizeof startup};
    PROCESS_INFORMATION process;
    // CreateProcessW may write into the command line, so it is given the string's own buffer and
    // not a constant.
    REQUIRE(CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process));
    const KernelHandle thread(process.hThread);
    return KernelHandle(process.hProcess);
}

// A process that still runs would report STILL_ACTIVE, hence the wait. The code starts out as a
// failure, so that a query that fails is not taken for success.
DWORD ExitCodeOf(const KernelHandle& process)
{
    DWORD code = EXIT_FAILURE;
    WaitForSingleObject(process.get(), INFINITE);
    GetExitCodeProcess(process.get(), &code);
    return code;
}

// All clients are started before the first is waited for; otherwise they would run one after the
// other and never meet.
void RunClientsAtOnce(const std::function<Command(int client)>& commandOf)
{
    std::vector<KernelHandle> clients;
    for (int client = 1; client <= kClients; ++client)
        clients.push_back(Start(commandOf(client)));
    for (const KernelHandle& client : clients)
        CHECK(ExitCodeOf(client) == EXIT_SUCCESS);
}

} // namespace

TEST_CASE("four applications that print at once, to the port and to files, each get their own jobs")
{
    const std::wstring folder = NewScratchFolder(), settingsFile = JoinPath(folder, L"settings");
    REQUIRE(ReplaceWholeFile(settingsFile, BytesOf(QuickSettings(SamplePrinter(), {L"media=A6", L"number-up=4"}))));

    RunClientsAtOnce([&](int client) {
        Command command = {TestFile(L"print_client.exe"), SamplePrinter().Name(), settingsFile,
                           std::to_wstring(client)};
        for (int job = 1; job <= kJobsEach; ++job)
            command.push_back(GoesToPort(client, job) ? L"-" : OutputFile(folder, client, job));
        return command;
    });

    Sides expectedAtPort;
    for (int client = 1; client <= kClients; ++client) {
        for (int job = 1; job <= kJobsEach; ++job) {
            // The two pages of a job fill two of the four places on its sheet, and the others are
            // blank: job 3 of client 2 gives "23--".
            const std::string side = std::to_string(client) + std::to_string(job) + "--";
            if (GoesToPort(client, job)) {
                expectedAtPort.push_back(side);
                continue;
            }
            // A missing or empty file stands for an empty job, so that one check fails and the
            // others still run.
            const Bytes file = ReadWholeFile(OutputFile(folder, client, job)).value_or(Bytes());
            CHECK(ReadSides({file.empty() ? host::Job() : host::ParseJob(file)}, 2, 2) == Sides{side});
        }
    }
    // Jobs reach the port in no fixed order, so they are sorted before they are compared.
    Sides atPort = ReadSides(TakeJob(SamplePrinter()), 2, 2);
    std::ranges::sort(atPort);
    CHECK(atPort == expectedAtPort);
    CHECK(LeftJobFiles() == "");
}

// Whole jobs spend too little of their time at the list to meet there often.
TEST_CASE("applications that book output files at the same moment never take each other's slot")
{
    const std::wstring folder = JoinPath(NewScratchFolder(), L"spool");
    REQUIRE(CreateFolders(folder));
    // The clients' exit codes are the only verdict here.
    RunClientsAtOnce([&](int client) {
        return Command{TestFile(L"booking_client.exe"), folder, std::to_wstring(client)};
    });
}

} // namespace kt::test
