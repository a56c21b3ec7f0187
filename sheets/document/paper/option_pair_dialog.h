// The options of 2-sided printing: which of the printer's two methods is used, and one switch.
#pragma once

#include "common/resources/paper_layout.h"
#include "sheets/framework/dialogs.h"

namespace kt::sheets {

class COptionPairDialog : public CSettingsDialog {
public:
    COptionPairDialog(SHEET_CONTEXT& context, ui::Window parent) : CSettingsDialog(IDD_OPTION_PAIR, context, parent) {}

    /// Whether the model has either option.
    static bool IsOffered(const DRIVER_DEVMODE& dm);
    /// Whether the working settings leave anything to choose.
    static bool HasChoices(const SHEET_CONTEXT& context);

private:
    void OnInitDialog() override;

    ui::ComboBox kind_{*this, IDC_DUPLEX_KIND};
    ui::Button option_{*this, IDC_DUPLEX_OPTION};
};

} // namespace kt::sheets
