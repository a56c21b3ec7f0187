// A preset file on disk: the user's own, one of the installer's, or one that is imported or exported.
#pragma once

#include "sheets/core/feature_availability.h"
#include "sheets/device/presets/preset_file.h"

#include <optional>

namespace kt::sheets {

struct PresetFailure {
    PresetError kind = PresetError::None;
    DWORD systemCode = ERROR_SUCCESS; ///< When a call of Windows has failed.
};

/// Where a new preset goes. `InPlace` is that of the preset which it replaces, or else the end.
enum class PresetPlace { InPlace, First };

/// Keeps nothing between calls: each reads the file once, and a change replaces it in one step. A missing or empty
/// file can be added to; one that cannot be read to its end is left as it is.
class CPresetStore {
public:
    /// With `printer`, which must outlive the store, presets are adapted to the options that it has installed.
    CPresetStore(const MODEL_BINDING& binding, std::wstring path, const CFeatureAvailability* printer = nullptr)
        : binding_(binding), path_(std::move(path)), printer_(printer)
    {}

    const std::wstring& Path() const { return path_; }
    /// What went wrong in the last call. A listing may have both presets and a failure.
    const PresetFailure& Failure() const { return failure_; }

    /// In the file's order. These two also bring a file of the old format up to date.
    std::vector<PRESET_ENTRY> GetPresetList();
    std::optional<PRESET_ENTRY> FindPreset(std::string_view name);

    /// Gives `target` the settings that the preset carries.
    bool ApplyPreset(DRIVER_DEVMODE& target, std::string_view name);

    /// Replaces a preset of the same name.
    bool AddPreset(const DRIVER_DEVMODE& settings, const PRESET_ENTRY& entry, PresetPlace place = PresetPlace::InPlace);
    /// Adds a preset of another file, as it is there or under the entry `replacement`.
    bool CopyPresetFrom(CPresetStore& source, std::string_view name, const std::optional<PRESET_ENTRY>& replacement,
                        PresetPlace place = PresetPlace::InPlace);
    /// Makes a preset of another file the only one of this file, whatever that held before.
    bool ReplaceAllFrom(CPresetStore& source, std::string_view name);

    /// A name that is not there is no failure.
    bool DeletePreset(std::string_view name);

    /// Adapts the presets that a driver for another class of Windows has written.
    void MigratePresetFile();

private:
    PresetFile Load();
    /// Nothing when the file must not be written.
    std::optional<PresetFile> LoadForChange();
    bool Save(const PresetFile& file);
    bool Add(const Preset& preset, PresetPlace place);

    /// Reads a preset of `source`, which may be this store, and adapts it to this store's printer.
    std::optional<Preset> ReadPreset(CPresetStore& source, std::string_view name);
    void Adapt(Preset& preset, OsClass writer) const;
    void AdoptAsOwn(PresetFile& file) const;

    MODEL_BINDING binding_;
    std::wstring path_;
    const CFeatureAvailability* printer_;
    PresetFailure failure_;
};

} // namespace kt::sheets
