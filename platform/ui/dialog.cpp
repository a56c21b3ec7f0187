#include "platform/ui/dialog.h"

namespace kt::ui {
namespace {

constexpr wchar_t kDialogProperty[] = L"KT.Dialog";
constexpr wchar_t kControlProperty[] = L"KT.Control";

/// A dialog procedure returns the answer to these messages itself, and stores that to all others in the window.
bool IsAnsweredDirectly(UINT message)
{
    return message == WM_INITDIALOG || (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) ||
           message == WM_COMPAREITEM || message == WM_VKEYTOITEM || message == WM_CHARTOITEM ||
           message == WM_QUERYDRAGICON;
}

} // namespace

Dialog::~Dialog()
{
    Destroy();
}

Dialog* Dialog::FromHandle(HWND window)
{
    return window ? static_cast<Dialog*>(GetPropW(window, kDialogProperty)) : nullptr;
}

void Dialog::ShowItems(std::initializer_list<int> ids, bool shown) const
{
    for (const int id : ids)
        Item(id).Show(shown);
}

void Dialog::EnableItems(std::initializer_list<int> ids, bool enabled) const
{
    for (const int id : ids)
        Item(id).Enable(enabled);
}

SIZE Dialog::ToPixels(SIZE units) const
{
    RECT rect{0, 0, units.cx, units.cy};
    MapDialogRect(handle_, &rect);
    return {rect.right, rect.bottom};
}

void Dialog::On(int id, UINT code, Handler handler)
{
    subscriptions_.push_back({id, code, std::move(handler)});
}

int Dialog::RunModal(HINSTANCE module, const DLGTEMPLATE* layout, Window owner)
{
    if (!layout) return -1;
    // The system's modal loop offers each message to this hook before it acts on it.
    const HHOOK filter = SetWindowsHookExW(WH_MSGFILTER, FilterInput, nullptr, GetCurrentThreadId());
    const INT_PTR result =
        DialogBoxIndirectParamW(module, layout, owner.Handle(), ModalProcedure, reinterpret_cast<LPARAM>(this));
    if (filter) UnhookWindowsHookEx(filter);
    return static_cast<int>(result);
}

void Dialog::Destroy()
{
    const HWND window = handle_;
    if (!window) return;
    Detach();
    DestroyWindow(window);
}

INT_PTR CALLBACK Dialog::ModalProcedure(HWND window, UINT id, WPARAM wParam, LPARAM lParam) noexcept
{
    return Dispatch(window, {id, wParam, lParam}, id == WM_INITDIALOG ? reinterpret_cast<Dialog*>(lParam) : nullptr);
}

LRESULT CALLBACK Dialog::FilterInput(int code, WPARAM wParam, LPARAM lParam) noexcept
try {
    if (code == MSGF_DIALOGBOX) {
        const MSG& input = *reinterpret_cast<const MSG*>(lParam);
        Dialog* dialog = FromHandle(GetAncestor(input.hwnd, GA_ROOT));
        // A dialog of ours answers for the hooks of the dialogs below it too, so it sees each message once.
        if (dialog) return dialog->PreTranslateMessage(input);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
} catch (...) {
    return FALSE;
}

INT_PTR Dialog::Dispatch(HWND window, const Message& message, Dialog* created) noexcept
try {
    if (created) created->Attach(window);
    Dialog* dialog = FromHandle(window);
    if (!dialog) return FALSE;
    if (message.id == WM_DESTROY) {
        // Controls that lose the focus while the window is taken apart must not reach the handlers any more.
        dialog->OnMessage(message);
        dialog->Detach();
        return FALSE;
    }

    const Reply reply = dialog->OnMessage(message);
    if (!reply) return FALSE;
    if (IsAnsweredDirectly(message.id)) return *reply;
    SetWindowLongPtrW(window, DWLP_MSGRESULT, *reply);
    return TRUE;
} catch (...) {
    return FALSE;
}

void Dialog::Attach(HWND window)
{
    handle_ = window;
    SetPropW(window, kDialogProperty, this);
    for (Control* control : controls_)
        control->Attach();
}

void Dialog::Detach()
{
    tips_.Destroy();
    for (Control* control : controls_)
        control->Detach();
    RemovePropW(handle_, kDialogProperty);
    handle_ = nullptr;
}

bool Dialog::Initialize()
{
    OnInitDialog();
    const bool wantsDefaultFocus = !IsChild(handle_, GetFocus());
    return wantsDefaultFocus;
}

Reply Dialog::OnMessage(const Message& message)
{
    switch (message.id) {
    case WM_INITDIALOG: return Initialize();
    case WM_COMMAND: return RouteCommand(LOWORD(message.wParam), HIWORD(message.wParam));
    case WM_NOTIFY: return tips_.Answer(message.Data<NMHDR>());
    case WM_DRAWITEM:
        if (Control* control = Control::FromHandle(message.Data<DRAWITEMSTRUCT>().hwndItem)) {
            control->DrawItem(message.Data<DRAWITEMSTRUCT>());
            return TRUE;
        }
        return {};
    case WM_HSCROLL:
    case WM_VSCROLL:
        if (Control* control = Control::FromHandle(reinterpret_cast<HWND>(message.lParam))) {
            if (quietDepth_ == 0) control->Scrolled(LOWORD(message.wParam), static_cast<short>(HIWORD(message.wParam)));
            return 0;
        }
        return {};
    default: return {};
    }
}

Reply Dialog::RouteCommand(int id, UINT code)
{
    if (quietDepth_ > 0) return 0;
    if (code == BN_CLICKED && (id == IDOK || id == IDCANCEL)) {
        id == IDOK ? OnOK() : OnCancel();
        return 0;
    }

    Reply reply;
    for (const Subscription& subscription : subscriptions_) {
        if (subscription.id != id || subscription.code != code) continue;
        subscription.handler();
        reply = 0;
    }
    return reply;
}

Control::Control(Dialog& dialog, int id) : dialog_(dialog), id_(id)
{
    dialog_.controls_.push_back(this);
}

Control::~Control()
{
    Detach();
    std::erase(dialog_.controls_, this);
}

Control* Control::FromHandle(HWND window)
{
    return window ? static_cast<Control*>(GetPropW(window, kControlProperty)) : nullptr;
}

LRESULT CALLBACK Control::Procedure(HWND window, UINT id, WPARAM wParam, LPARAM lParam) noexcept
{
    Control* control = FromHandle(window);
    if (!control) return DefWindowProcW(window, id, wParam, lParam);

    const WNDPROC classProcedure = control->classProcedure_;
    try {
        if (const Reply reply = control->OnMessage({id, wParam, lParam})) return *reply;
    } catch (...) {
        // The window class still gives the message a sound answer.
    }
    if (id == WM_NCDESTROY) control->Detach();
    return CallWindowProcW(classProcedure, window, id, wParam, lParam);
}

void Control::Attach()
{
    const HWND window = dialog_.Item(id_).Handle();
    if (!window || !SetPropW(window, kControlProperty, this)) return;
    handle_ = window;
    classProcedure_ =
        reinterpret_cast<WNDPROC>(SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Procedure)));
    OnAttach();
}

void Control::Detach()
{
    if (!handle_) return;
    SetWindowLongPtrW(handle_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(classProcedure_));
    RemovePropW(handle_, kControlProperty);
    handle_ = nullptr;
}

} // namespace kt::ui
