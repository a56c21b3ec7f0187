#include "pclui/driver_files.h"

#include "common/interfaces/despool_request.h"
#include "common/interfaces/driver_modules.h"
#include "common/resources/front.h"
#include "common/settings/job_policy.h"
#include "common/system/files.h"

#include <algorithm>

namespace kt::front {
namespace {

/// Of the files that a model lists, only these are needed in order to print.
bool IsPrintTimeTool(const FILE_RECORD& file)
{
    return file.id == ModelFile::PortTool || file.id == ModelFile::PreCheckLibrary ||
           file.id == ModelFile::DeptCodeLibrary;
}

bool AreFilesInstalled(HANDLE printer, FileCheck check)
{
    const ModelImage data = LoadModelData(printer);
    const std::wstring folder = GetDriverDirectory(printer);
    if (!data || folder.empty()) return false;

    // A model needs no file that it does not name.
    const auto isInstalled = [&](const std::wstring& name) {
        return name.empty() || FileExists(JoinPath(folder, name));
    };
    const std::wstring modelName = GetModuleFileNameOf(*data, DriverModule::Model);
    const Library modelLibrary = LoadLibraryIn(folder, modelName);
    if (!isInstalled(kGraphicsLibrary) || (!modelName.empty() && !modelLibrary) ||
        !isInstalled(GetModuleFileNameOf(*data, DriverModule::Interface)) ||
        !isInstalled(GetModuleFileNameOf(*data, DriverModule::Resources)))
        return false;
    if (check == FileCheck::Light) return true;

    const MODEL_BINDING model{modelLibrary.get(), data.get()};
    std::vector<FILE_RECORD> files;
    if (!isInstalled(kPlayerLibrary) || QueryInto(files, model, ModelInfo::Files) != ERROR_SUCCESS) return false;
    if (HasJobPolicy(model, JobPolicy::DespoolProgram) && !isInstalled(kPlayerProgram)) return false;
    return std::ranges::all_of(
        files, [&](const FILE_RECORD& file) { return !IsPrintTimeTool(file) || isInstalled(CompanionFileName(file)); });
}

void ReportMissingFiles()
{
    wchar_t caption[MAX_PATH];
    wchar_t text[MAX_PATH];
    // The caller may be the spooler, which has no desktop of its own.
    if (LoadStringW(ThisModule(), IDS_FRONT_ERROR, caption, std::size(caption)) &&
        LoadStringW(ThisModule(), IDS_FRONT_MISSING_FILES, text, std::size(text)))
        MessageBoxW(nullptr, text, caption, MB_ICONHAND | MB_SERVICE_NOTIFICATION);
}

} // namespace

bool CheckDriverFiles(HANDLE printer, FileCheck check)
{
    const bool installed = AreFilesInstalled(printer, check);
    if (!installed) ReportMissingFiles();
    return installed;
}

Library LoadUiModuleForPrinter(HANDLE printer)
{
    return LoadDriverModule(printer, LoadModelData(printer).get(), DriverModule::Interface);
}

} // namespace kt::front
