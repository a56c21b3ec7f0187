// Importing presets from a file that the user picks, and exporting one to such a file.
#pragma once

#include "sheets/device/presets/preset_store.h"
#include "sheets/framework/dialogs.h"

namespace kt::sheets {

/// Asks the user all that it needs, reports its failures, and remembers the folder from one use to the next.
class PresetTransfer {
public:
    /// `store` is the user's own file. Both must outlive this object.
    PresetTransfer(const CSheetDialog& page, CPresetStore& store) : page_(page), store_(store) {}

    void Import();
    void Export(const std::wstring& name);

private:
    struct FileQuestion;

    /// Nothing when the user cancels, or picks the own file.
    std::optional<CPresetStore> AskForFile(const FileQuestion& question, const std::wstring& proposedName);
    void ImportPreset(CPresetStore& source, const PRESET_ENTRY& entry);
    bool ConfirmReplacing(UINT questionId, const std::wstring& name, UINT captionId) const;
    void ShowPresetError(const PresetFailure& failure, UINT captionId) const;

    const CSheetDialog& page_;
    CPresetStore& store_;
    std::wstring folder_;
};

} // namespace kt::sheets
