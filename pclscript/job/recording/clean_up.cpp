#include "pclscript/job/recording/clean_up.h"

#include "common/system/files.h"
#include "common/system/registry.h"

namespace kt::render {
namespace {

constexpr wchar_t kRunOnceKey[] = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\RunOnce";

/// One name for each printer model.
std::wstring BuildCleanupValueName(const MODEL_BINDING& model)
{
    std::string name = "EMF_";
    for (const ModelInfo part : {ModelInfo::Vendor, ModelInfo::ModelName}) {
        if (const std::string text = QueryText(model, part); !text.empty()) name += text + '_';
    }
    name += QueryText(model, ModelInfo::Product);
    std::ranges::replace(name, ' ', '_');
    return ToWide(name);
}

} // namespace

bool RegisterSpoolCleanup(const PDEV& pdev, const std::wstring& spoolFolder)
{
    const MODEL_BINDING model = pdev.modules.Binding();
    const std::wstring name = QueryFileName(model, ModelFile::CleanUpProgram);
    const std::wstring program = name.empty() ? name : JoinPath(GetDriverDirectory(pdev.printer), name);
    if (program.empty()) return false;

    const RegistryKey key = CreateKey(HKEY_CURRENT_USER, kRunOnceKey, KEY_SET_VALUE);
    return WriteText(key.get(), BuildCleanupValueName(model).c_str(), L'"' + program + L"\" \"" + spoolFolder + L'"');
}

} // namespace kt::render
