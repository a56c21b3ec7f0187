// The page of saved settings: lists the user's presets beside the printer's defaults, and applies the one chosen.
#pragma once

#include "common/resources/presets.h"
#include "sheets/device/presets/preset_transfer.h"
#include "sheets/framework/lists.h"
#include "sheets/framework/pages.h"

namespace kt::sheets {

/// Unlike the other pages it works on a copy of the settings, which it hands back when the user leaves.
class CPresetPage : public CPreviewPage {
public:
    explicit CPresetPage(SHEET_CONTEXT& context);

private:
    /// What an entry of the list stands for.
    enum class EntryKind { Current = 1, Defaults = 2, Preset = 3 };

    void OnInitDialog() override;
    bool OnSetActive() override;
    bool OnKillActive() override;
    void RefreshControls() override;
    ui::Reply OnMessage(const ui::Message& message) override;

    EntryKind ClassifyPresetSettings(const DRIVER_DEVMODE& dm) const;
    /// The preset that the settings are named after may be gone, or no longer hold these settings.
    void DropOutdatedName();
    /// Makes what the page shows the user's own settings, which belong to no preset.
    void KeepAsCurrent();
    DRIVER_DEVMODE Revised(const DRIVER_DEVMODE& dm) const;

    /// Fills the list, selects the entry that the settings came from, and answers its kind.
    EntryKind ShowList(const std::vector<PRESET_ENTRY>& presets);
    std::wstring SelectedName() const { return list_.TextAt(list_.Selection().value_or(0)); }

    void Apply(EntryKind kind);
    void ApplySelectedPreset();
    void Save();
    void Delete();

    CPresetStore store_;
    PresetTransfer transfer_{*this, store_};
    /// Its pdPresetName tells which entry the settings came from.
    DRIVER_DEVMODE shown_ = dm_;
    /// The settings that the user had before trying presets, when they match no entry.
    std::optional<DRIVER_DEVMODE> current_;

    ui::ListBox list_{*this, IDC_PRESET_LIST};
    CColumnListBox summary_{*this, IDC_PRESET_SUMMARY};
};

} // namespace kt::sheets
