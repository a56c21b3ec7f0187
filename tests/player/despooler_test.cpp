#include "common/interfaces/despool_request.h"

#include "common/base/strings.h"
#include "common/jobs/overlay_file.h"
#include "common/system/files.h"
#include "host/system/install.h"
#include "tests/player/recorded_job.h"
#include "tests/support/paths.h"

#include <doctest.h>

namespace kt::test {

TEST_CASE("the despool program plays the job that its job-information file describes")
{
    // Making an overlay needs no printer.
    const JobOnDisk job;
    ANSI_DEVMODE dm = LetterPage();
    dm.pdOverlayFlags = OverlayFlags::Make;
    SetField(dm.pdOverlayMakeName, "Form");
    job.Write(dm, 1);

    JOB_INFO_FILE info{.flags = job.Request().flags};
    SetField(info.directory, ToAnsi(job.workingFolder));
    SetField(info.dataFile, ToAnsi(host::FindDataFile(DriverFile(L""))));
    REQUIRE(WriteJobInfoFile(JobOnDisk::kNumber, info));
    CHECK(JobInfoPath(JobOnDisk::kNumber).ends_with(L"\\Low\\QEX50012.QPI"));

    std::wstring command = L'"' + DriverFile(kPlayerProgram) + L"\" 50012";
    STARTUPINFOW startup{sizeof startup};
    PROCESS_INFORMATION started{};
    REQUIRE(CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started));
    const KernelHandle process(started.hProcess);
    const KernelHandle thread(started.hThread);

    // A failure would wait in a message box.
    if (WaitForSingleObject(process.get(), 60000) != WAIT_OBJECT_0) TerminateProcess(process.get(), EXIT_FAILURE);
    DWORD exitCode = STILL_ACTIVE;
    GetExitCodeProcess(process.get(), &exitCode);
    CHECK(exitCode == EXIT_SUCCESS);
    CHECK(ReadOverlayFile(job.workingFolder + L"Form.POL"));
    CHECK(job.IsGone());
    CHECK_FALSE(FileExists(JobInfoPath(JobOnDisk::kNumber)));
}

} // namespace kt::test
