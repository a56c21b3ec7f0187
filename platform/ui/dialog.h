// Dialogs and the controls that they hold as members.
//
// A dialog declares its controls with their ids, and says in OnInitDialog what each one does:
//
//     ui::Button collate_{*this, IDC_COLLATE};
//     ...
//     collate_.OnClick([this] { settings_.collate = collate_.IsChecked(); });
#pragma once

#include "platform/ui/tool_tip.h"
#include "platform/ui/window.h"

#include <functional>
#include <initializer_list>
#include <list>
#include <vector>

namespace kt::ui {

class Control;
using Handler = std::function<void()>;

/// A modal dialog or a property page. No exception of a handler leaves the dialog procedure.
class Dialog : public Window {
public:
    Dialog() = default;
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;
    virtual ~Dialog();

    /// The object behind a window, or null when the window is none of our dialogs.
    static Dialog* FromHandle(HWND window);

    /// A control that needs no member, such as a label.
    Window Item(int id) const { return GetDlgItem(handle_, id); }
    void ShowItems(std::initializer_list<int> ids, bool shown) const;
    void EnableItems(std::initializer_list<int> ids, bool enabled) const;
    /// Converts dialog units.
    SIZE ToPixels(SIZE units) const;

    /// Runs `handler` when the control `id` sends the WM_COMMAND notification `code`. Handlers run in the order given.
    void On(int id, UINT code, Handler handler);
    void OnClick(int id, Handler handler) { On(id, BN_CLICKED, std::move(handler)); }

    /// The tips of the dialog's controls.
    ToolTip& Tips() { return tips_; }

protected:
    /// Runs the dialog until `EndDialog`, and returns the result given there; -1 when it cannot be created.
    int RunModal(HINSTANCE module, const DLGTEMPLATE* layout, Window owner);
    void EndDialog(int result) const { ::EndDialog(handle_, result); }
    void Destroy();

    /// The dialog procedure. `created` is the object that takes the window at WM_INITDIALOG.
    static INT_PTR Dispatch(HWND window, const Message& message, Dialog* created) noexcept;

    /// The member controls have their windows now. The first control gets the focus unless this moves it.
    virtual void OnInitDialog() {}
    virtual void OnOK() { EndDialog(IDOK); }
    virtual void OnCancel() { EndDialog(IDCANCEL); }
    /// Sees every message; an override passes on what it does not want.
    virtual Reply OnMessage(const Message& message);
    /// Sees the input of a modal dialog before its controls do; true swallows it.
    virtual bool PreTranslateMessage(const MSG&) { return false; }

private:
    friend class Control;
    friend class Window;

    struct Subscription {
        int id;
        UINT code;
        Handler handler;
    };

    static INT_PTR CALLBACK ModalProcedure(HWND window, UINT id, WPARAM wParam, LPARAM lParam) noexcept;
    static LRESULT CALLBACK FilterInput(int code, WPARAM wParam, LPARAM lParam) noexcept;

    void Attach(HWND window);
    void Detach();
    bool Initialize();
    Reply RouteCommand(int id, UINT code);

    std::vector<Control*> controls_;
    std::list<Subscription> subscriptions_;
    ToolTip tips_{*this};
    int quietDepth_ = 0;
};

/// A control that is a member of its dialog. It has its window from just before OnInitDialog until the dialog closes.
class Control : public Window {
public:
    Control(Dialog& dialog, int id);
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control();

    /// Runs `handler` on the control's WM_COMMAND notification `code`.
    void On(UINT code, Handler handler) { dialog_.On(id_, code, std::move(handler)); }

protected:
    Dialog& Owner() const { return dialog_; }

    /// The control has just got its window.
    virtual void OnAttach() {}
    /// Sees the control's messages before its window class does.
    virtual Reply OnMessage(const Message&) { return {}; }
    /// Draws an owner-drawn control, or one of its items.
    virtual void DrawItem(const DRAWITEMSTRUCT&) {}
    /// The control sent WM_HSCROLL or WM_VSCROLL with the SB_ or TB_ code `request`.
    virtual void Scrolled(int /*request*/, int /*position*/) {}

private:
    friend class Dialog;

    static Control* FromHandle(HWND window);
    static LRESULT CALLBACK Procedure(HWND window, UINT id, WPARAM wParam, LPARAM lParam) noexcept;
    void Attach();
    void Detach();

    Dialog& dialog_;
    int id_;
    WNDPROC classProcedure_ = nullptr;
};

} // namespace kt::ui
