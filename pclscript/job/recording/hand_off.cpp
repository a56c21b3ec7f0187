#include "pclscript/job/recording/hand_off.h"

#include "common/base/format.h"
#include "common/interfaces/despool_request.h"
#include "common/system/files.h"
#include "common/system/library.h"
#include "common/system/spooler.h"
#include "pclscript/job/programs.h"

namespace kt::render {
namespace {

/// A folder whose name does not survive the ANSI code page is left out, and the player finds it by itself.
void SetDirectory(std::span<char> field, const std::wstring& folder)
{
    const std::string ansi = ToAnsi(folder);
    if (ToWide(ansi) != folder || !SetField(field, ansi)) SetField(field, "");
}

HandOff RunInProcessDespool(const PDEV& pdev, const DESPOOL_REQUEST& request)
{
    const Library player = LoadLibraryIn(GetDriverDirectory(pdev.printer), kPlayerLibrary);
    auto* print = FindExport<PrintEmfFunction>(player, kPrintEmfExport);
    const MODEL_BINDING model = pdev.modules.Binding();
    if (!print || !model.module || !model.data) return HandOff::NoPlayer;
    return print(&request, &model) ? HandOff::Done : HandOff::PlayerFailed;
}

HandOff StartDespoolProcess(const PDEV& pdev, const DESPOOL_REQUEST& request)
{
    const auto driver = GetDriverInfo<DRIVER_INFO_2W>(pdev.printer);
    if (!driver || !driver->pDataFile) return HandOff::NoPlayer;

    JOB_INFO_FILE info{.flags = request.flags};
    SetField(info.directory, FieldText(request.directory));
    SetField(info.dataFile, ToAnsi(driver->pDataFile));
    if (!WriteJobInfoFile(request.jobNumber, info)) return HandOff::NoPlayer;

    const std::wstring program = JoinPath(GetDriverDirectory(pdev.printer), kPlayerProgram);
    if (StartProgram(program, Format(L"%u", request.jobNumber))) return HandOff::Done;
    const KeptLastError reason;
    DeleteFileW(JobInfoPath(request.jobNumber).c_str());
    return HandOff::NoPlayer;
}

std::wstring ConfiguredSpoolDirectory()
{
    HANDLE opened = nullptr;
    if (!OpenPrinterW(nullptr, &opened, nullptr)) return {};
    const PrinterHandle server(opened);
    const Bytes value = ReadPrinterData(server.get(), L"DefaultSpoolDirectory").value_or(Bytes());
    return std::wstring(reinterpret_cast<const wchar_t*>(value.data()), value.size() / sizeof(wchar_t)).c_str();
}

std::wstring SpoolerDirectory()
{
    if (std::wstring configured = ConfiguredSpoolDirectory(); !configured.empty()) return configured;
    wchar_t system[MAX_PATH]{};
    return GetSystemDirectoryW(system, MAX_PATH) < MAX_PATH ? JoinPath(system, L"spool\\Printers") : std::wstring();
}

} // namespace

HandOff HandOffJob(const PDEV& pdev, const std::wstring& workingFolder, bool toFile)
{
    DESPOOL_REQUEST request{pdev.document.jobNumber, DespoolFlags::Always | DespoolFlags::DriverFormat};
    Set(request.flags, DespoolFlags::AskOverlayReplace, pdev.emfFlagFromModel);
    Set(request.flags, DespoolFlags::ToFile, toFile);
    SetDirectory(request.directory, workingFolder);

    const bool byProgram = Has(pdev.deviceOptions, DeviceOptions::DespoolProgram);
    return byProgram ? StartDespoolProcess(pdev, request) : RunInProcessDespool(pdev, request);
}

bool CopySpoolerJobFiles(DWORD jobId, const JobFiles& copies)
{
    const std::wstring directory = SpoolerDirectory();
    const auto copy = [&](const wchar_t* extension, const std::wstring& target) {
        return CopyFileW(JoinPath(directory, Format(L"%05u.%s", jobId, extension)).c_str(), target.c_str(), FALSE);
    };
    return CreateFolders(FolderOf(copies.SpoolCopyPath())) && copy(L"spl", copies.SpoolCopyPath()) &&
           copy(L"shd", copies.ShadowCopyPath());
}

} // namespace kt::render
