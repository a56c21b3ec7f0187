#include "pclscript/job/document.h"

#include "common/base/strings.h"
#include "common/interfaces/sheets_api.h"
#include "common/system/identity.h"
#include "common/system/library.h"
#include "common/system/os_version.h"
#include "common/system/spooler.h"
#include "pclscript/job/job_stream.h"
#include "pclscript/job/page_stream.h"
#include "pclscript/job/print_error.h"
#include "pclscript/job/prompts.h"
#include "pclscript/job/recording.h"
#include "pclscript/job/recording/recorded_job.h"
#include "pclscript/render/hook_guard.h"
#include "pclscript/render/raster/banding.h"
#include "pclscript/render/text/font_slots.h"

namespace kt::render {
namespace {

// The start of a document

std::wstring WithoutLeadingBackslashes(std::wstring name)
{
    return name.erase(0, name.find_first_not_of(L'\\'));
}

void ReadJobOwner(HANDLE printer, DocumentState& document)
{
    const auto job = GetJobInfo<JOB_INFO_2W>(printer, document.spoolerJobId);
    document.userName = job ? std::wstring(TextOrEmpty<wchar_t>(job->pUserName)) : CurrentUserName();
    document.machineName =
        job && job->pMachineName ? WithoutLeadingBackslashes(job->pMachineName) : CurrentComputerName();
}

bool StartDocument(PDEV& pdev, const wchar_t* name, DWORD jobId)
{
    Set(pdev.jobFlags, JobState::DocStarted);
    // The engine starts the document once more on the PDEV that ResetDC has made.
    if (Has(pdev.jobFlags, JobState::ResetContinues)) return true;

    Clear(pdev.jobFlags, JobState::HeaderSent | JobState::PageOpen);
    ForgetFonts(pdev);

    // The output name has come by escape just before, and the colour override is part of the DC's settings by now.
    DocumentState& document = pdev.document;
    document = {.outputName = std::move(document.outputName), .colorOverride = document.colorOverride};
    document.documentName = TextOrEmpty(name);
    document.spoolerJobId = document.jobNumber = jobId;
    document.osVersion = NtMajorVersion();
    document.docStarted = true;
    ReadJobOwner(pdev.printer, document);
    return true;
}

// The start of a page

/// Whether an output name stands for a file or a pipe rather than for a port.
bool IsFileName(const std::wstring& name)
{
    if (name.find(L"\\\\") == name.npos && name.find(L":\\") == name.npos) return false;
    const KernelHandle file(
        NullIfInvalid(CreateFileW(name.c_str(), 0, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr)));
    const DWORD type = file ? GetFileType(file.get()) : FILE_TYPE_UNKNOWN;
    return type == FILE_TYPE_DISK || type == FILE_TYPE_PIPE;
}

/// Asks the interface library whether a job that the pre-print check refused may end quietly.
bool RunPreCancelCheck(PDEV& pdev)
{
    auto* check = FindExport<decltype(uiPreCheckCancelJob)>(pdev.modules.interfaceModule, "uiPreCheckCancelJob");
    return check && check(pdev.modules.modelData.get(), &pdev.document.cancelCookie, 0);
}

void RunPostCancelCheck(PDEV& pdev)
{
    if (auto* check = FindExport<decltype(uiPostCheckCancelJob)>(pdev.modules.interfaceModule, "uiPostCheckCancelJob"))
        check(pdev.modules.modelData.get(), &pdev.document.cancelCookie, 1);
}

/// Before the first page: settles where the job goes and whether it is printed at all.
void AdmitJob(PDEV& pdev)
{
    pdev.document.printToFile = IsFileName(pdev.document.outputName);
    pdev.document.firstPageOnly = Has(pdev.devmode.pdOverlayFlags, OverlayFlags::Make);

    if (!RunJobInfoPrompts(pdev))
        Set(pdev.jobFlags, JobState::PagesSwallowed, !IsAborted(pdev));
    else if (!CheckBeforePrint(pdev))
        Set(pdev.jobFlags,
            !IsAborted(pdev) && RunPreCancelCheck(pdev) ? JobState::CancelledByCheck : JobState::Aborted);
    pdev.channel.abortCheckTick = 0;
}

/// Our own defaults serve a printer without a data file. In place of a model that cannot be asked, they would print
/// another job than the user has set up. That holds for one question that found no model as much as for all.
/// True when this refuses a job that was going on.
bool RefuseJobIfModelIsMute(PDEV& pdev)
{
    const DriverModules& modules = pdev.modules;
    if (!modules.modelData || (modules.interfaceModule && modules.modelModule && !modules.modelLost)) return false;
    const bool wasGoingOn = !IsAborted(pdev);
    AbortJob(pdev);
    ShowPrintError(pdev, ERROR_MOD_NOT_FOUND);
    return wasGoingOn;
}

bool StartStreamPage(PDEV& pdev, SURFOBJ& surface)
{
    if (pdev.document.pageCount == 0) {
        WriteJobHeader(pdev);
        Set(pdev.jobFlags, JobState::HeaderSent);
        SendJobSettings(pdev);
    }
    Clear(pdev.jobFlags, JobState::ResetContinues);
    Set(pdev.jobFlags, JobState::PageOpen);
    ++pdev.document.pageCount;
    ++pdev.document.streamPageCount;

    if (pdev.outputMode == OutputMode::Raster) BeginRasterPage(pdev, surface);
    BeginPageStream(pdev);
    RefuseJobIfModelIsMute(pdev);
    return !IsAborted(pdev);
}

bool StartPage(PDEV& pdev, SURFOBJ& surface)
{
    DocumentState& document = pdev.document;
    const bool first = document.pageCount == 0;
    RefuseJobIfModelIsMute(pdev);
    if (first && !IsAborted(pdev)) AdmitJob(pdev);
    if (IsAborted(pdev)) return false;

    const Road road = RoadOf(pdev);
    if (ArePagesSwallowed(pdev) || (document.firstPageOnly && !first) || road == Road::Count) {
        ++document.pageCount;
        return true;
    }
    if (Has(pdev.jobFlags, JobState::PageOpen)) return true;
    if (road != Road::Record) return StartStreamPage(pdev, surface);

    ++document.pageCount;
    if (!BeginEmfPage(pdev)) return false;
    Set(pdev.jobFlags, JobState::PageOpen);
    return true;
}

// The end of a page

bool SendPage(PDEV& pdev, SURFOBJ& surface)
{
    if (!IsDrawingWanted(pdev)) {
        Clear(pdev.jobFlags, JobState::PageOpen);
        return !IsAborted(pdev);
    }
    // An engine that does not band hands over a raster page here, in one piece.
    if (pdev.outputMode == OutputMode::Raster && !SendUnbandedPage(pdev, surface)) AbortJob(pdev);
    return ClosePage(pdev);
}

// The end of a document

/// Gives the interface library the department code that the job was printed with.
void HandBackDeptCode(PDEV& pdev)
{
    auto* setDeptCode = FindExport<decltype(uiSetDeptCode)>(pdev.modules.interfaceModule, "uiSetDeptCode");
    if (!setDeptCode || !pdev.modules.modelModule) return;

    DRIVER_DEVMODE& devmode = pdev.devmode;
    if (!Has(devmode.pdDeptFlags, DeptFlags::KeepCode)) SetField(devmode.pdDeptCode, "");
    if (const auto printer = GetPrinterInfo<PRINTER_INFO_2W>(pdev.printer))
        SetField(devmode.dmDeviceName, TextOrEmpty<wchar_t>(printer->pPrinterName));
    const MODEL_BINDING binding = pdev.modules.Binding();
    setDeptCode(&binding, &devmode);
}

bool EndStreamDocument(PDEV& pdev)
{
    if (Has(pdev.jobFlags, JobState::HeaderSent)) {
        RemoveAllFonts(pdev);
        EndJobStream(pdev);
    }
    RefuseJobIfModelIsMute(pdev);
    HandBackDeptCode(pdev);
    return !IsAborted(pdev);
}

bool EndDocument(PDEV& pdev, bool abandoned)
{
    const ScopeExit close([&] {
        Clear(pdev.jobFlags, JobState::DocStarted | JobState::HeaderSent | JobState::PageOpen |
                                 JobState::ResetContinues | JobState::PagesSwallowed | JobState::CancelledByCheck);
    });
    if (Has(pdev.jobFlags, JobState::CancelledByCheck)) RunPostCancelCheck(pdev);
    if (ArePagesSwallowed(pdev)) return true;

    const Road road = RoadOf(pdev);
    const bool recorded = (road == Road::Record || road == Road::Count) && pdev.document.pageCount > 0;
    if (!recorded) return EndStreamDocument(pdev);
    // A recording that asked the model in vain is discarded, not played.
    const bool refused = RefuseJobIfModelIsMute(pdev);
    return EndRecordedDocument(pdev, abandoned) && !refused;
}

/// The document hooks have no surface that the engine could be asked about.
BOOL RunDocumentHook(SURFOBJ* surface, auto body)
{
    return RunHook(PdevOf(surface), [&](PDEV& pdev) {
        SetAbortCheckSurface(pdev, nullptr);
        return body(pdev);
    });
}

} // namespace

bool IsJobDeleted(const PDEV& pdev)
{
    const auto job = GetJobInfo<JOB_INFO_1W>(pdev.printer, pdev.document.spoolerJobId);
    return job && (job->Status & (JOB_STATUS_DELETING | JOB_STATUS_DELETED));
}

bool ClosePage(PDEV& pdev)
{
    Clear(pdev.jobFlags, JobState::PageOpen);
    if (RoadOf(pdev) == Road::Record) {
        if (!IsAborted(pdev) && IsJobDeleted(pdev)) AbortJob(pdev);
        return EndEmfPage(pdev);
    }
    EndPageStream(pdev);
    RefuseJobIfModelIsMute(pdev);
    return !IsAborted(pdev);
}

} // namespace kt::render

using namespace kt::render;

BOOL APIENTRY DrvStartDoc(SURFOBJ* surface, LPWSTR name, DWORD jobId)
{
    return RunDocumentHook(surface, [&](PDEV& pdev) { return StartDocument(pdev, name, jobId); });
}

BOOL APIENTRY DrvStartPage(SURFOBJ* surface)
{
    return RunDocumentHook(surface, [&](PDEV& pdev) { return StartPage(pdev, *surface); });
}

BOOL APIENTRY DrvSendPage(SURFOBJ* surface)
{
    return RunDocumentHook(surface, [&](PDEV& pdev) { return SendPage(pdev, *surface); });
}

BOOL APIENTRY DrvEndDoc(SURFOBJ* surface, FLONG flags)
{
    // An application that gives up its document has got what it asked for, whatever became of the job.
    const bool abandoned = flags & ED_ABORTDOC;
    return RunDocumentHook(surface, [&](PDEV& pdev) { return EndDocument(pdev, abandoned) || abandoned; });
}
