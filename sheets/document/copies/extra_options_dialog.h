// The settings of a job that are seldom changed: who collates, the check before printing, and blank pages.
#pragma once

#include "common/resources/copies.h"
#include "sheets/framework/dialogs.h"

namespace kt::sheets {

class CExtraOptionsDialog : public CSettingsDialog {
public:
    CExtraOptionsDialog(SHEET_CONTEXT& context, ui::Window parent) : CSettingsDialog(IDD_EXTRA_OPTIONS, context, parent)
    {}

private:
    void OnInitDialog() override;
    void RefreshControls() override;
    ui::Reply OnMessage(const ui::Message& message) override;
    void ArrangeControls() const;
    void FollowPort();

    ui::ComboBox collateMethod_{*this, IDC_COLLATE_METHOD};
    ui::Button prePrintCheck_{*this, IDC_PRE_PRINT_CHECK};
    ui::Button printBlankPages_{*this, IDC_PRINT_BLANK_PAGES};
    ui::Button journal_{*this, IDC_JOURNAL};
    /// The pages behind the dialog may learn of a new port first, so the context's name does not show the change.
    std::wstring port_ = context_.szPortName;
};

} // namespace kt::sheets
