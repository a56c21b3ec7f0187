// The front and back covers of a job, and the paper of the sheets between them.
#pragma once

#include "common/resources/paper_layout.h"
#include "sheets/framework/dialogs.h"

namespace kt::sheets {

class CCoverSheetDialog : public CSettingsDialog {
public:
    CCoverSheetDialog(SHEET_CONTEXT& context, ui::Window parent);

private:
    /// What tells the two covers apart.
    struct CoverSide;

    struct Cover {
        Cover(ui::Dialog& dialog, const CoverSide& side);

        const CoverSide& side;
        ui::Button used;
        ui::ComboBox printing;
        ui::ComboBox source;
        ui::ComboBox media;
    };

    void OnInitDialog() override;
    void OnEdited() override;
    void RefreshControls() override;
    void OnOK() override;
    void SetUpCover(Cover& cover, bool mediaOffered);
    void RefreshCover(const Cover& cover) const;
    void ListOptions(const ui::ComboBox& list, Feature feature, AnyValue value) const;

    static const CoverSide kFront;
    static const CoverSide kBack;

    Cover front_{*this, kFront};
    Cover back_{*this, kBack};
    ui::ComboBox source_{*this, IDC_BODY_SOURCE};
    ui::ComboBox media_{*this, IDC_BODY_MEDIA};
    /// The sheet's own snapshot must not learn of edits that may yet be cancelled.
    CDevmodeSnapshot snapshot_;
};

} // namespace kt::sheets
