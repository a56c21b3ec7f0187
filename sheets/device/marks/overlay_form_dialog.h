// Whether the job makes an overlay form or is printed with one. A form that is deleted here is gone despite Cancel.
#pragma once

#include "common/resources/marks.h"
#include "sheets/device/marks/overlay_preview.h"
#include "sheets/framework/dialogs.h"
#include "sheets/framework/edits.h"

namespace kt::sheets {

inline constexpr OverlayFlags kOverlayModes = OverlayFlags::Make | OverlayFlags::Print;

class COverlayFormDialog : public CSettingsDialog {
public:
    COverlayFormDialog(SHEET_CONTEXT& context, ui::Window parent) : CSettingsDialog(IDD_OVERLAY_FORM, context, parent)
    {}

    /// The mode to start in when the settings have none.
    void SetRememberedMode(OverlayFlags mode);

private:
    void OnInitDialog() override;
    void RefreshControls() override;
    void OnOK() override;
    UINT HelpId() const override { return IsPrinting() ? IDD_OVERLAY_FORM : IDD_OVERLAY_MAKE; }
    bool PreTranslateMessage(const MSG& message) override;
    ui::Reply OnMessage(const ui::Message& message) override;

    bool IsMaking() const { return Has(dm_.pdOverlayFlags, OverlayFlags::Make); }
    bool IsPrinting() const { return Has(dm_.pdOverlayFlags, OverlayFlags::Print); }
    std::wstring PrintName() const { return ToWide(FieldText(dm_.pdOverlayFileName)); }

    void FillList() const;
    void SelectPrintName();
    void TakeSelectedName();
    void OnModeChosen(OverlayFlags mode);
    void OnListSelChange();
    void OnDelete();
    /// Refreshes the controls and the preview.
    void ShowChosenForm();

    bool keyDown_ = false;
    bool reportDamage_ = true; ///< Once for the form that the dialog opens with, and once for each that is chosen.

    ui::RadioGroup<OverlayFlags> mode_{
        *this, {{IDC_OVERLAY_PRINT, OverlayFlags::Print}, {IDC_OVERLAY_MAKE, OverlayFlags::Make}}};
    ui::ListBox forms_{*this, IDC_OVERLAY_LIST};
    CByteLimitedEdit makeName_{*this, IDC_OVERLAY_NAME};
    ui::ComboBox pages_{*this, IDC_OVERLAY_PAGES};
    ui::ComboBox layer_{*this, IDC_OVERLAY_LAYER};
    COverlayPreview preview_{*this, IDC_DIALOG_PREVIEW};
};

} // namespace kt::sheets
