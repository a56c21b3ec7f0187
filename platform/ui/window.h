// A view of one window, and the few things that pages do with any window.
#pragma once

#include "platform/win32.h"

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace kt::ui {

/// One window message.
struct Message {
    UINT id;
    WPARAM wParam;
    LPARAM lParam;

    /// The record that `lParam` points to.
    template <class Record>
    Record& Data() const
    {
        return *reinterpret_cast<Record*>(lParam);
    }

    /// The point that a mouse message carries.
    POINT Point() const { return {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))}; }
};

/// The answer to a message; empty leaves the message to the default handling.
using Reply = std::optional<LRESULT>;

constexpr int Width(const RECT& rect)
{
    return rect.right - rect.left;
}

constexpr int Height(const RECT& rect)
{
    return rect.bottom - rect.top;
}

/// Refers to a window without owning it. Every operation is harmless when there is no window.
///
/// What the program sets is not what the user does: no setter here or in the control classes runs a handler.
class Window {
public:
    Window(HWND handle = nullptr) : handle_(handle) {}

    HWND Handle() const { return handle_; }
    explicit operator bool() const { return handle_ != nullptr; }
    int Id() const { return GetDlgCtrlID(handle_); }
    Window Parent() const { return GetParent(handle_); }
    /// For a dialog, its controls in tab order.
    std::vector<Window> Children() const;

    /// Sends a message; the parameters may be numbers, enumerators, handles or pointers.
    template <class W = int, class L = int>
    LRESULT Send(UINT message, W wParam = 0, L lParam = 0) const
    {
        return SendMessageW(handle_, message, ToParameter(wParam), ToParameter(lParam));
    }

    /// As `Send`, but the notifications that the message causes run no handler of the parent dialog.
    template <class W = int, class L = int>
    LRESULT SendQuietly(UINT message, W wParam = 0, L lParam = 0) const
    {
        return DeliverQuietly({message, static_cast<WPARAM>(ToParameter(wParam)), ToParameter(lParam)});
    }

    std::wstring Text() const;
    /// Leaves the window, and so its caret, alone when it shows this text already. True when the text changed.
    bool SetText(const std::wstring& text) const;
    HFONT Font() const { return reinterpret_cast<HFONT>(Send(WM_GETFONT)); }

    DWORD Style() const { return GetWindowLongW(handle_, GWL_STYLE); }
    bool HasStyle(DWORD style) const { return (Style() & style) == style; }
    void SetStyle(DWORD style, bool on) const;
    /// Adds an extended style and redraws the frame when it was missing.
    void AddExtendedStyle(DWORD style) const;
    bool IsOfClass(const wchar_t* className) const;

    void Show(bool shown = true) const { ShowWindow(handle_, shown ? SW_SHOW : SW_HIDE); }
    void Enable(bool enabled = true) const { EnableWindow(handle_, enabled); }
    /// Shows and enables, or hides and disables, so that the access key of a hidden control is dead too.
    void Offer(bool offered) const;
    /// The window's own state, whether or not its page is on screen.
    bool IsShown() const { return HasStyle(WS_VISIBLE); }
    bool IsEnabled() const { return IsWindowEnabled(handle_); }

    bool HasFocus() const { return handle_ && GetFocus() == handle_; }
    /// Moves the focus as the Tab key would: the default button follows, and an edit's text is selected.
    void Focus() const { Parent().Send(WM_NEXTDLGCTL, handle_, TRUE); }

    RECT ClientRect() const;
    RECT ScreenRect() const;
    /// The window's rectangle in its parent's client area; on the screen for a top-level window.
    RECT Bounds() const;
    void SetBounds(const RECT& bounds) const;
    void MoveTo(int x, int y) const;
    void MoveBy(int dx, int dy) const;
    void Resize(int width, int height) const;

    /// Has the whole window repainted.
    void Repaint(bool erase = true) const;

protected:
    HWND handle_;

private:
    template <class T>
    static LPARAM ToParameter(T value)
    {
        if constexpr (std::is_pointer_v<T> || std::is_null_pointer_v<T>)
            return reinterpret_cast<LPARAM>(value);
        else
            return static_cast<LPARAM>(value);
    }

    LRESULT DeliverQuietly(const Message& message) const;
};

/// Shows the wait cursor, and keeps the user out of `window`, for as long as it lives.
class BusyScope {
public:
    explicit BusyScope(Window window = {});
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;
    ~BusyScope();

private:
    Window window_;
    HWND focus_;
    HCURSOR cursor_;
};

/// The text on the clipboard; empty when there is none.
std::wstring ClipboardText(Window owner);

} // namespace kt::ui
