#include "sheets/device/presets/install_presets.h"

#include "common/model/model_query.h"
#include "common/system/files.h"
#include "common/system/library.h"
#include "common/system/spooler.h"
#include "sheets/core/revision/revise.h"
#include "sheets/device/presets/preset_store.h"

namespace kt::sheets {
namespace {

CPresetStore InstalledStore(const MODEL_BINDING& binding, ModelFile file)
{
    return {binding, JoinPath(FolderOf(ModulePath(binding.module)), QueryFileName(binding, file))};
}

/// A spooler that asks for the defaults before the printer can be opened stores a DEVMODE with only its header.
bool IsUnfilled(const DEVMODEW* dm)
{
    return !dm || (dm->dmFields == 0 && !AsOwnDevmode(dm));
}

void MakePrinterDefault(HANDLE printer, const MODEL_BINDING& binding, CPresetStore& store, std::string_view name)
{
    const auto stored = GetPrinterInfo<PRINTER_INFO_8W>(printer);
    PRINTER_INFO_8W info{stored ? stored->pDevMode : nullptr};
    DRIVER_DEVMODE defaults = BlankDevmode();
    if (IsUnfilled(info.pDevMode) && BuildDefaultDevmode(printer, binding.data, defaults)) info.pDevMode = &defaults;

    // A preset that cannot be read leaves the settings as they are, which are still worth storing when they have just
    // been made.
    DRIVER_DEVMODE* settings = AsOwnDevmode(info.pDevMode);
    if (!settings) return;
    store.ApplyPreset(*settings, name);
    SetPrinterInfo(printer, info);
}

} // namespace

void ApplyPresetFilesAtInstall(HANDLE printer, const MODEL_BINDING& binding)
{
    if (!binding.module) return;
    CPresetStore target = InstalledStore(binding, ModelFile::Presets);
    CPresetStore shipped = InstalledStore(binding, ModelFile::InstallerPresets);
    target.MigratePresetFile();

    const std::vector<PRESET_ENTRY> entries = shipped.GetPresetList();
    for (const PRESET_ENTRY& entry : entries)
        target.CopyPresetFrom(shipped, entry.name, std::nullopt, PresetPlace::First);
    if (!entries.empty()) MakePrinterDefault(printer, binding, shipped, entries.front().name);
}

} // namespace kt::sheets
