// The bases of all dialogs.
//
//     CRcbDialog          a template from the resource library; the print-time prompts stand on this
//     CSheetDialog        adds the sheet's context, help, the lock without permission, and bound controls
//     CSettingsDialog     edits a copy of the working DEVMODE and writes it back on OK
#pragma once

#include "common/base/strings.h"
#include "common/resources/framework.h"
#include "platform/ui/controls.h"
#include "sheets/framework/sheet_context.h"

namespace kt::sheets {

/// Gives visible edits that are disabled or read-only the colour of the dialog's face.
ui::Reply OnCtlColorGreyedEdits(const ui::Message& message);

class CRcbDialog : public ui::Dialog {
public:
    /// Takes its resources from the module that is current now.
    explicit CRcbDialog(UINT templateId, ui::Window parent = {}) : CRcbDialog(CurrentRcb(), templateId, parent) {}

    /// IDOK, IDCANCEL, or -1 when the dialog cannot be shown.
    int DoModal() { return RunModal(rcb_.Module(), rcb_.LoadDialog(templateId_), parent_); }

    UINT TemplateId() const { return templateId_; }
    std::wstring LoadString(UINT id) const { return rcb_.LoadString(id); }

    /// A message box owned by this dialog. Returns the button that was pressed.
    int ShowMessage(const std::wstring& text, UINT captionId, UINT style = MB_ICONWARNING) const;
    int ShowMessage(UINT textId, UINT captionId, UINT style = MB_ICONWARNING) const;
    /// A question with Yes and No, where Enter means No.
    bool Confirm(const std::wstring& question, UINT captionId, UINT icon = MB_ICONQUESTION) const;

    /// For a tip that changes, hand a function to `Tips().Add`.
    bool AddToolTip(ui::Window control, UINT textId) { return Tips().Add(control, LoadString(textId)); }
    /// Sets up a button of the style BS_ICON. The text is its tip, and its name for screen readers.
    void SetButtonFace(ui::Window button, UINT iconId, UINT textId);

protected:
    CRcbDialog(const CRcbFile& rcb, UINT templateId, ui::Window parent)
        : rcb_(rcb), templateId_(templateId), parent_(parent)
    {}

    const CRcbFile& Rcb() const { return rcb_; }
    ui::Reply OnMessage(const ui::Message& message) override;

private:
    const CRcbFile& rcb_;
    UINT templateId_;
    ui::Window parent_;
};

/// A dialog or page of a property sheet. F1, the context menu and the button IDC_DIALOG_HELP work by themselves.
class CSheetDialog : public CRcbDialog {
public:
    CSheetDialog(UINT templateId, SHEET_CONTEXT& context, ui::Window parent);

    SHEET_CONTEXT& GetSheetContext() const { return context_; }

protected:
    /// Shows the settings in the controls. It runs after every edit of a bound control.
    virtual void RefreshControls() { ShowBoundValues(); }
    /// Follows the user's edit of a bound control.
    virtual void OnEdited() { RefreshControls(); }
    /// Follows the edit of a setting that no rule depends on, so that nothing is resolved.
    virtual void OnUnconstrainedEdit() { RefreshControls(); }
    /// Without permission, disables all but OK, Cancel and Help. It runs after OnInitDialog and after bound edits.
    virtual void DisableLockedControls() const;
    /// The id under which the dialog's own help topic is listed.
    virtual UINT HelpId() const { return TemplateId(); }
    /// `window` is the control that was clicked, or the dialog for a click beside its enabled controls.
    virtual void OnContextMenu(ui::Window window, POINT onScreen);

    ui::Reply OnMessage(const ui::Message& message) override;
    void ShowOwnHelpTopic() const;
    void DisableWithoutPermissionAllBut(std::initializer_list<int> ids) const;

    bool IsAllowed(Feature feature, AnyValue value) const
    {
        return context_.pOptionModel->IsValueAllowed(feature, value);
    }

    // A bound control stores what the user does in its field and calls OnEdited; ShowBoundValues shows the fields.

    template <class Field>
    void Bind(ui::ItemList& list, Field& field)
    {
        list.OnChoose<Field>([this, &field](Field value) { Store(field, value); });
        shows_.push_back([&] { list.SelectData(field); });
    }

    template <class Field>
    void Bind(ui::RadioGroup<Field>& buttons, Field& field)
    {
        buttons.OnChoose([this, &field](Field value) { Store(field, value); });
        shows_.push_back([&] { buttons.Select(field); });
    }

    template <class Field>
    void Bind(ui::Button& check, Field& field, std::type_identity_t<Field> ticked = Field(1),
              std::type_identity_t<Field> cleared = Field(0))
    {
        check.OnClick([=, this, &check, &field] { Store(field, check.IsChecked() ? ticked : cleared); });
        shows_.push_back([=, &check, &field] { check.SetChecked(field == ticked); });
    }

    /// A check of an on/off setting that no rule depends on. Ticking it calls OnUnconstrainedEdit.
    template <class Field>
    void BindUnconstrained(ui::Button& check, Field& field)
    {
        check.OnClick([this, &check, &field] {
            field = check.IsChecked() ? Field(1) : Field(0);
            OnUnconstrainedEdit();
            DisableLockedControls();
        });
        shows_.push_back([&check, &field] { check.SetChecked(field == Field(1)); });
    }

    template <FlagWord Flags>
    void BindFlag(ui::Button& check, Flags& word, Flags bits)
    {
        check.OnClick([=, this, &check, &word] { Store(word, check.IsChecked() ? word | bits : word & ~bits); });
        shows_.push_back([=, &check, &word] { check.SetChecked(HasAny(word, bits)); });
    }

    /// The field is ANSI. What the user is typing is not rewritten.
    void BindText(ui::Edit& edit, std::span<char> field);

    /// Call it from RefreshControls, after the lists have been filled.
    void ShowBoundValues() const;

    SHEET_CONTEXT& context_;

private:
    template <class Field>
    void Store(Field& field, std::type_identity_t<Field> value)
    {
        field = value;
        FollowEdit();
    }

    void FollowEdit();

    std::vector<ui::Handler> shows_;
};

/// After it, whatever the result, the page calls `AfterDialog`.
class CSettingsDialog : public CSheetDialog {
public:
    using CSheetDialog::CSheetDialog;

protected:
    void OnOK() override;

    DRIVER_DEVMODE dm_ = context_.dmWorking;
};

} // namespace kt::sheets
