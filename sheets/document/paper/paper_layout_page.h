// The first page of the document sheet: the paper, the layout of the pages on it, and 2-sided printing.
#pragma once

#include "common/resources/icons.h"
#include "common/resources/paper_layout.h"
#include "sheets/document/layouts/length_field.h"
#include "sheets/document/paper/centered_bitmap.h"
#include "sheets/framework/lists.h"
#include "sheets/framework/pages.h"

namespace kt::sheets {

class CPaperLayoutPage : public CPreviewPage {
public:
    explicit CPaperLayoutPage(SHEET_CONTEXT& context) : CPreviewPage(IDD_PAPER_LAYOUT, context) {}

private:
    struct LayoutButton;

    void OnInitDialog() override;
    bool OnSetActive() override;
    void RefreshControls() override;

    void SetUpPaper();
    void RefreshPaper();
    void FillPaperSizeCombo() const;
    void EditUserPapers();

    void SetUpDuplex();
    void RefreshDuplex();
    bool ListsMargins() const;

    void SetUpLayouts();
    void RefreshLayouts() const;
    bool IsLayoutAllowed(const LayoutButton& button) const;
    void ChooseLayout(const LayoutButton& button);

    void RestoreDefaults();
    void PlaceDefaultsButton() const;
    void GrowSheetToFitPage();

    static const LayoutButton kLayoutButtons[6];

    ui::ComboBox paper_{*this, IDC_PAPER_SIZE};
    ui::ComboBox orientation_{*this, IDC_ORIENTATION};
    ui::ComboBox outputPaper_{*this, IDC_OUTPUT_PAPER};
    ui::ComboBox source_{*this, IDC_PAPER_SOURCE};
    ui::ComboBox media_{*this, IDC_MEDIA_TYPE};
    CIconComboBox duplex_{*this, IDC_DUPLEX};
    LengthField margin_{*this, IDC_MARGIN, IDC_MARGIN_SPIN, IDC_MARGIN_RANGE};
    ui::Button defaults_{*this, IDC_RESTORE_DEFAULTS};
    CCenteredBitmapStatic wordmark_{*this, IDC_WORDMARK, IDB_WORDMARK};

    /// The margin is no length of the user's choosing, but a variant of each entry of the 2-sided list.
    bool marginInList_ = context_.pAvailability->IsBindingMarginSupported();
    /// 0 unless the page had to grow; nothing before its first activation.
    std::optional<int> grownHeight_;
};

} // namespace kt::sheets
