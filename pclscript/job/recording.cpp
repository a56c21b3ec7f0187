#include "pclscript/job/recording.h"

#include "common/jobs/output_file_slots.h"
#include "common/system/files.h"
#include "common/system/spooler.h"
#include "common/system/user_folder.h"
#include "pclscript/job/document.h"
#include "pclscript/job/recording/clean_up.h"
#include "pclscript/job/recording/hand_off.h"
#include "pclscript/job/recording/recorded_job.h"
#include "pclscript/render/units.h"

namespace kt::render {
namespace {

/// Empty without the model library, for then the player would not find the folder either.
std::wstring GetModelWorkDir(const PDEV& pdev)
{
    const bool hasModel = pdev.modules.modelModule && pdev.modules.modelData;
    return hasModel ? ResolveUserDataFolder(pdev.modules.Binding()) : std::wstring();
}

/// Deletes the job's files and tells the user. Returns false, so that a failing step can end with it.
bool FailJob(PDEV& pdev, DWORD error = GetLastError())
{
    pdev.document.recording.reset();
    // Not every failing step leaves an error behind, a slot for the output file that cannot be had among them; the
    // job is lost all the same, and the user must hear of it.
    ShowPrintError(pdev, error != ERROR_SUCCESS ? error : ERROR_GEN_FAILURE);
    return false;
}

bool BeginRecordedJob(PDEV& pdev)
{
    const std::wstring spoolFolder = SpoolFolderIn(GetModelWorkDir(pdev));
    if (spoolFolder.empty()) SetLastError(ERROR_PATH_NOT_FOUND);
    if (!CreateFolders(spoolFolder)) return false;
    RegisterSpoolCleanup(pdev, spoolFolder);

    const auto printer = GetPrinterInfo<PRINTER_INFO_2W>(pdev.printer);
    if (!printer || !printer->pPrinterName) return false;

    DocumentState& document = pdev.document;
    document.recording = std::make_unique<RecordedJob>();
    RecordedJob& job = *document.recording;
    job.layout = TakeLayoutSnapshot(pdev);
    if (!job.CreateIndex(spoolFolder, document.spoolerJobId)) return false;
    document.jobNumber = job.Number();
    return job.Describe(pdev.devmode, printer->pPrinterName, document.documentName);
}

bool OpenPage(PDEV& pdev, RecordedJob& job)
{
    const LONG dpi = pdev.devmode.dmPrintQuality;
    const SIZEL size = {MicronsToDots(Width(pdev.printableArea), dpi), MicronsToDots(Height(pdev.printableArea), dpi)};
    job.scale = ComputeLayoutScale(pdev, job.layout);
    return job.BeginPage(pdev.devmode, size);
}

bool HandOverRecordedJob(PDEV& pdev, RecordedJob& job)
{
    if (!job.CloseIndex()) return FailJob(pdev);

    const DocumentState& document = pdev.document;
    const std::wstring workingFolder = GetModelWorkDir(pdev);
    const OutputFileSlots slots(SpoolFolderIn(workingFolder));
    if (document.printToFile && !slots.Book(job.Number(), document.outputName)) return FailJob(pdev);

    const HandOff result = HandOffJob(pdev, workingFolder, document.printToFile);
    if (result == HandOff::NoPlayer) {
        const DWORD error = GetLastError();
        if (document.printToFile) slots.CancelBooking(job.Number());
        return FailJob(pdev, error);
    }
    job.LeaveFiles();
    return result == HandOff::Done;
}

/// The spooler has kept the pages, and the player is given copies of its files.
bool HandOverSpooledJob(PDEV& pdev)
{
    const std::wstring workingFolder = GetModelWorkDir(pdev);
    const JobFiles copies(SpoolFolderIn(workingFolder), pdev.document.spoolerJobId);
    if (CopySpoolerJobFiles(pdev.document.spoolerJobId, copies)) {
        const HandOff result = HandOffJob(pdev, workingFolder, false);
        if (result != HandOff::NoPlayer) return result == HandOff::Done;
    }
    const DWORD error = GetLastError();
    DeleteFileW(copies.SpoolCopyPath().c_str());
    DeleteFileW(copies.ShadowCopyPath().c_str());
    return FailJob(pdev, error);
}

} // namespace

bool BeginEmfPage(PDEV& pdev)
{
    const DWORD applicationError = GetLastError();
    if (pdev.document.pageCount == 1 && !BeginRecordedJob(pdev)) return FailJob(pdev);
    RecordedJob* job = pdev.document.recording.get();
    if (!job) return false;
    if (!OpenPage(pdev, *job)) return FailJob(pdev);
    SetLastError(applicationError);
    return true;
}

bool EndEmfPage(PDEV& pdev)
{
    const DWORD applicationError = GetLastError();
    RecordedJob* job = pdev.document.recording.get();
    if (!job) return false;
    if (!job->EndPage()) return FailJob(pdev);
    SetLastError(applicationError);
    return true;
}

bool EndRecordedDocument(PDEV& pdev, bool abandoned)
{
    const ScopeExit close([&] { pdev.document.recording.reset(); });
    RecordedJob* job = pdev.document.recording.get();
    if (pdev.document.docStarted && !job) return false;
    if (job && job->PendingError()) return FailJob(pdev, job->PendingError());

    if (!IsAborted(pdev) && IsJobDeleted(pdev)) AbortJob(pdev);
    if (abandoned || HasAny(pdev.jobFlags, JobState::Aborted | JobState::PageOpen)) return true;
    return job ? HandOverRecordedJob(pdev, *job) : HandOverSpooledJob(pdev);
}

bool MoveOutputFile(PDEV& pdev)
{
    const DocumentState& document = pdev.document;
    // Half a job is not delivered; the player clears it away.
    if (!document.printToFile || !IsPlayBack(pdev) || IsAborted(pdev)) return false;
    const OutputFileSlots slots(SpoolFolderIn(GetModelWorkDir(pdev)));
    return slots.Deliver(document.spoolerJobId, document.outputName) || FailJob(pdev);
}

} // namespace kt::render
