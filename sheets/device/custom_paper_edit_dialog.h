// The name and size of one of the user's own papers, within the limits of the model.
#pragma once

#include "common/resources/custom_paper.h"
#include "sheets/framework/dialogs.h"
#include "sheets/framework/edits.h"

namespace kt::sheets {

/// Changes only its own copy of the paper. One without a name is new, and only a new one can be named.
class CCustomPaperEditDialog : public CSheetDialog {
public:
    CCustomPaperEditDialog(SHEET_CONTEXT& context, ui::Window parent, const USER_PAPER& paper);

    /// The result, after IDOK.
    const USER_PAPER& Paper() const { return paper_; }

private:
    /// The width or the length.
    struct Side {
        int16_t PAPER_EXTENT::*extent;
        CDecimalEdit edit;
        ui::Static rangeLabel;
        CMeasureValue value;
        double shown = 0; ///< What the edit held before the user typed.
    };

    void OnInitDialog() override;
    void RefreshControls() override;
    void OnOK() override;

    CUSTOM_PAPER_RECORD Limits(bool extended) const;
    void ShowSide(Side& side, const CUSTOM_PAPER_RECORD& limits);
    void UpdateExtendedCaption();
    void TakeTypedSizes();

    bool Validate(const std::wstring& name);
    bool Refuse(const ui::Edit& edit, const std::wstring& reason) const;
    bool IsStandardName(const std::wstring& name) const;

    USER_PAPER paper_;
    const bool isNew_ = FieldText(paper_.name).empty();
    bool metric_ = paper_.metric;
    bool extended_ = false;

    CByteLimitedEdit name_{*this, IDC_CUSTOM_NAME};
    Side width_{&PAPER_EXTENT::width, {*this, IDC_CUSTOM_WIDTH}, {*this, IDC_CUSTOM_WIDTH_RANGE}};
    Side length_{&PAPER_EXTENT::length, {*this, IDC_CUSTOM_LENGTH}, {*this, IDC_CUSTOM_LENGTH_RANGE}};
    ui::Button extendedCheck_{*this, IDC_CUSTOM_EXTENDED};
    ui::RadioGroup<bool> unit_{*this, {{IDC_CUSTOM_MILLIMETERS, true}, {IDC_CUSTOM_INCHES, false}}};
};

} // namespace kt::sheets
