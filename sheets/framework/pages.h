// The bases of the property pages. A page edits the sheet's working DEVMODE as the user acts; OK hands it back.
#pragma once

#include "sheets/framework/dialogs.h"
#include "sheets/framework/settings_preview.h"

namespace kt::sheets {

/// What the outside web-link tool is to offer.
enum class WebLinks : uint32_t { InstalledOptions = 1, DriverInformation = 2 };

class CPropPage : public CSheetDialog {
public:
    CPropPage(UINT templateId, SHEET_CONTEXT& context);
    ~CPropPage() override;

    /// Hands the page to the context's sheet, which deletes it in the end. Returns the sheet's handle for the page,
    /// or null after a failure, when the page is gone.
    static HANDLE AddSheetPage(std::unique_ptr<CPropPage> page);

protected:
    /// The page comes to the front: refreshes its controls without marking it modified. False refuses the page.
    virtual bool OnSetActive();
    /// Lets the focused control commit its text. False keeps the user on the page.
    virtual bool OnKillActive();
    /// OK or Apply, on every page that the user has seen. False keeps the sheet open.
    virtual bool OnApply();
    virtual void OnReset() { OnCancel(); }
    virtual bool OnQueryCancel() { return true; }

    /// Hands the working DEVMODE to the caller and reports success to the sheet.
    void OnOK() override;
    void OnCancel() override {}
    void ReportSuccess() const;

    /// What follows most edits: marks the page modified, resolves the constraints and refreshes the controls.
    void OnEdited() override;
    /// Marks the page modified and refreshes the controls.
    void OnUnconstrainedEdit() override;
    /// What follows a modal dialog, whose copy the option model has seen whether or not it was accepted.
    void AfterDialog(int result);

    /// Lets related settings follow the edit and enables the sheet's Apply button. With `clearPreset` the settings
    /// cease to count as those of a saved preset.
    void SetModified(bool changed = true, bool clearPreset = true);
    void SetSuppressModified(bool suppress) { suppressModified_ = suppress; }
    void ReapplyConstraints(bool reset = false) { sheets::ReapplyConstraints(context_, dm_, reset); }
    /// Leaves only the buttons that open a dialog. It runs at each activation too.
    void DisableLockedControls() const override;

    /// Returns the tool's result; 0 when it is missing, which the user is told.
    int RunUrlJumpDialog(WebLinks kind) const;
    ui::Window Sheet() const { return Parent(); }

    ui::Reply OnMessage(const ui::Message& message) override;

    DRIVER_DEVMODE& dm_ = context_.dmWorking;

private:
    virtual void OnModified() {}

    static INT_PTR CALLBACK Procedure(HWND window, UINT id, WPARAM wParam, LPARAM lParam) noexcept;
    PROPSHEETPAGEW Describe();
    void JoinSheet();
    bool Activate();
    ui::Reply OnSheetNotification(UINT code);

    std::shared_ptr<SHEET_CONTEXT> share_ = context_.shared_from_this();
    HANDLE pageHandle_ = nullptr;
    bool suppressModified_ = false;
};

/// A document page with the preview IDC_PAGE_PREVIEW and, on top of it, the button IDC_PRINTER_STATUS. Both are set
/// up before OnInitDialog, and the preview is redrawn at each activation and whenever the page is marked modified.
class CPreviewPage : public CPropPage {
public:
    using CPropPage::CPropPage;

protected:
    bool OnSetActive() override;
    void OnContextMenu(ui::Window window, POINT onScreen) override;
    ui::Reply OnMessage(const ui::Message& message) override;

    /// For a change that does not go through `SetModified`.
    void RefreshPreview() const { preview_.Invalidate(); }

    CSettingsPreview preview_{*this, IDC_PAGE_PREVIEW};
    ui::Button statusButton_{*this, IDC_PRINTER_STATUS};

private:
    void OnModified() override { RefreshPreview(); }
    void SetUpPreview();
    bool CanShowStatus() const;
};

} // namespace kt::sheets

/// Every page's PROPSHEETPAGE callback: deletes the page when the sheet lets go of it.
extern "C" UINT CALLBACK PropPageCallback(HWND window, UINT message, PROPSHEETPAGEW* description);
