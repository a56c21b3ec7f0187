// KTPLAYER.EXE <job number>: plays a recorded job in a process of its own, so that the application need not wait.
// The exit code is 0 when the job was printed.
#include "common/base/guard.h"
#include "common/base/strings.h"
#include "common/interfaces/despool_request.h"
#include "common/jobs/job_files.h"
#include "common/jobs/output_file_slots.h"
#include "common/model/model_data.h"
#include "common/system/files.h"
#include "common/system/library.h"

#include <cstdlib>
#include <cwchar>

namespace kt {
namespace {

bool ReportFailure()
{
    MessageBoxW(nullptr, L"Failed to print a document.", L"Error", MB_ICONHAND | MB_SETFOREGROUND | MB_SYSTEMMODAL);
    return false;
}

/// For a job that no player has taken over.
void Discard(const DESPOOL_REQUEST& request)
{
    const std::wstring spoolFolder = SpoolFolderIn(ToWide(request.directory));
    JobFiles(spoolFolder, request.jobNumber).Delete();
    if (Has(request.flags, DespoolFlags::ToFile)) OutputFileSlots(spoolFolder).CancelBooking(request.jobNumber);
}

bool Despool(uint32_t jobNumber)
{
    const auto info = TakeJobInfoFile(jobNumber);
    if (!info) return ReportFailure();
    DESPOOL_REQUEST request{jobNumber, info->flags};
    SetField(request.directory, info->directory);

    // Any sandboxed process can write a job-information file, and the data file says which library to load.
    // So that file, like the libraries, comes only from the driver's folder.
    const std::wstring driverFolder = FolderOf(ModulePath(ThisModule()));
    const ModelImage data = ReadModelData(JoinPath(driverFolder, FileNameOf(ToWide(info->dataFile))));
    const Library model = data ? LoadLibraryIn(driverFolder, GetModuleFileNameOf(*data, DriverModule::Model)) : nullptr;
    const Library player = LoadLibraryIn(driverFolder, kPlayerLibrary);
    const auto printEmf = FindExport<PrintEmfFunction>(player, kPrintEmfExport);
    if (!model || !printEmf) {
        Discard(request);
        return ReportFailure();
    }

    const MODEL_BINDING binding{model.get(), data.get()};
    return printEmf(&request, &binding);
}

} // namespace
} // namespace kt

int WINAPI wWinMain(HINSTANCE, HINSTANCE, wchar_t* arguments, int)
{
    wchar_t* end = nullptr;
    const uint32_t jobNumber = std::wcstoul(arguments, &end, 10);
    return end != arguments && kt::Guarded(false, [&] { return kt::Despool(jobNumber); }) ? EXIT_SUCCESS : EXIT_FAILURE;
}
