// The second page of the document sheet: the number of copies, and how they leave the printer.
#pragma once

#include "common/resources/copies.h"
#include "sheets/framework/edits.h"
#include "sheets/framework/lists.h"
#include "sheets/framework/pages.h"

namespace kt::sheets {

class CCopiesDuplexPage : public CPreviewPage {
public:
    explicit CCopiesDuplexPage(SHEET_CONTEXT& context) : CPreviewPage(IDD_COPIES_DUPLEX, context) {}

private:
    void OnInitDialog() override;
    void RefreshControls() override;
    void ShowOfferedControls() const;
    void SetUpCopies();
    void RefreshCopies() const;
    void SetUpFinishing();
    void RefreshFinishing();

    CSignedNumberEdit copies_{*this, IDC_COPIES};
    ui::Spin copiesSpin_{*this, IDC_COPIES_SPIN};
    ui::Button collate_{*this, IDC_COLLATE};
    CIconComboBox order_{*this, IDC_OUTPUT_ORDER};
    CIconComboBox bin_{*this, IDC_OUTPUT_BIN};
    CIconComboBox staple_{*this, IDC_STAPLE};
    CIconComboBox punch_{*this, IDC_PUNCH};
    ui::Button mirror_{*this, IDC_MIRROR};
    ui::Button reverse_{*this, IDC_REVERSE_ORDER};
};

} // namespace kt::sheets
