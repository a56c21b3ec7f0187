#include "sheets/framework/dialogs.h"

#include "sheets/framework/help.h"

namespace kt::sheets {

ui::Reply OnCtlColorGreyedEdits(const ui::Message& message)
{
    const ui::Window edit = reinterpret_cast<HWND>(message.lParam);
    if (!edit.IsShown() || (edit.IsEnabled() && !edit.HasStyle(ES_READONLY))) return {};
    SetBkColor(reinterpret_cast<HDC>(message.wParam), GetSysColor(COLOR_BTNFACE));
    return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
}

int CRcbDialog::ShowMessage(const std::wstring& text, UINT captionId, UINT style) const
{
    return MessageBoxW(handle_, text.c_str(), LoadString(captionId).c_str(), style);
}

int CRcbDialog::ShowMessage(UINT textId, UINT captionId, UINT style) const
{
    return ShowMessage(LoadString(textId), captionId, style);
}

bool CRcbDialog::Confirm(const std::wstring& question, UINT captionId, UINT icon) const
{
    return ShowMessage(question, captionId, MB_YESNO | MB_DEFBUTTON2 | icon) == IDYES;
}

void CRcbDialog::SetButtonFace(ui::Window button, UINT iconId, UINT textId)
{
    button.Send(BM_SETIMAGE, IMAGE_ICON, LoadResourceIcon(iconId));
    button.SetText(LoadString(textId));
    AddToolTip(button, textId);
}

ui::Reply CRcbDialog::OnMessage(const ui::Message& message)
{
    return message.id == WM_CTLCOLOREDIT ? OnCtlColorGreyedEdits(message) : Dialog::OnMessage(message);
}

CSheetDialog::CSheetDialog(UINT templateId, SHEET_CONTEXT& context, ui::Window parent)
    : CRcbDialog(context.resources.Rcb(), templateId, parent), context_(context)
{
    // The command that an application's own sheet sends for F1.
    constexpr int kHelpCommand = 0xE146;
    for (const int id : {IDC_DIALOG_HELP, kHelpCommand})
        OnClick(id, [this] { ShowOwnHelpTopic(); });
}

void CSheetDialog::DisableLockedControls() const
{
    DisableWithoutPermissionAllBut({IDOK, IDCANCEL, IDC_DIALOG_HELP});
}

void CSheetDialog::DisableWithoutPermissionAllBut(std::initializer_list<int> ids) const
{
    if (context_.HasPermission()) return;
    for (const ui::Window& item : Children()) {
        if (std::ranges::count(ids, item.Id()) == 0) item.Enable(false);
    }
}

void CSheetDialog::ShowOwnHelpTopic() const
{
    if (const DWORD topic = LookupHelpId(HelpId())) ShowHelpTopic(*this, context_.szHelpFile, HELP_CONTEXT, topic);
}

void CSheetDialog::OnContextMenu(ui::Window window, POINT)
{
    ShowContextHelp(window, context_.szHelpFile, HELP_CONTEXTMENU);
}

ui::Reply CSheetDialog::OnMessage(const ui::Message& message)
{
    switch (message.id) {
    case WM_INITDIALOG: {
        const ui::Reply reply = CRcbDialog::OnMessage(message);
        DisableLockedControls();
        return reply;
    }
    case WM_HELP:
        if (const auto& info = message.Data<HELPINFO>(); info.iContextType == HELPINFO_WINDOW)
            ShowContextHelp(static_cast<HWND>(info.hItemHandle), context_.szHelpFile, HELP_WM_HELP);
        return TRUE;
    case WM_CONTEXTMENU: OnContextMenu(reinterpret_cast<HWND>(message.wParam), message.Point()); return TRUE;
    default: return CRcbDialog::OnMessage(message);
    }
}

void CSheetDialog::BindText(ui::Edit& edit, std::span<char> field)
{
    edit.OnChange([this, &edit, field] {
        SetField(field, ToAnsi(edit.Text()));
        FollowEdit();
    });
    shows_.push_back([&edit, field] {
        const std::string_view stored(field.begin(), std::ranges::find(field, '\0'));
        if (stored != ToAnsi(edit.Text())) edit.SetText(ToWide(stored));
    });
}

void CSheetDialog::ShowBoundValues() const
{
    for (const ui::Handler& show : shows_)
        show();
}

void CSheetDialog::FollowEdit()
{
    OnEdited();
    DisableLockedControls();
}

void CSettingsDialog::OnOK()
{
    context_.dmWorking = dm_;
    CSheetDialog::OnOK();
}

} // namespace kt::sheets
