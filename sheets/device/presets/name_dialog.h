// Asks for the name and the comment of a preset, and whether it is to keep the document's paper.
#pragma once

#include "common/resources/presets.h"
#include "sheets/device/presets/preset_store.h"
#include "sheets/framework/dialogs.h"
#include "sheets/framework/edits.h"

namespace kt::sheets {

/// Empty, or the name of an entry that the saved-settings page lists of its own. A preset of such a name could be
/// neither chosen nor deleted there.
bool IsReservedPresetName(const CRcbDialog& dialog, std::wstring_view name);

class CPresetNameDialog : public CRcbDialog {
public:
    /// The user is asked before taking a name that `store` has already.
    CPresetNameDialog(ui::Window parent, CPresetStore& store, PRESET_ENTRY proposal, bool mayChooseKeepPaper);

    /// Shows the dialog; nothing when it is cancelled.
    std::optional<PRESET_ENTRY> Ask();

private:
    void OnInitDialog() override;
    void OnOK() override;
    void UpdateOkButton() const;
    /// Tells the user what is wrong with the name.
    bool AcceptName(const std::wstring& name);

    CPresetStore& store_;
    PRESET_ENTRY entry_;
    bool mayChooseKeepPaper_;

    CByteLimitedEdit name_{*this, IDC_PRESET_NEW_NAME};
    CByteLimitedEdit comment_{*this, IDC_PRESET_NEW_COMMENT};
    ui::Button keepPaper_{*this, IDC_PRESET_KEEP_PAPER};
};

} // namespace kt::sheets
