/*
 * Carries out the window operations that take more than one system call, with nothing kept but the
 * handle. The text and style setters compare the wanted state with the present one first, and
 * leave the window alone when they agree. SetText delivers through the parent dialog's quiet
 * counter. Bounds reads a child in its parent's client area, where SetBounds and MoveTo place it.
 * BusyScope and ClipboardText give back what they took when their scope ends.
 */
#include "platform/ui/window.h"

#include "platform/ui/dialog.h"

#include <cwchar>
#include <memory>

namespace kt::ui {
namespace {

constexpr UINT kPlaceOnly = SWP_NOZORDER | SWP_NOACTIVATE;
constexpr UINT kFrameOnly = kPlaceOnly | SWP_NOSIZE | SWP_NOMOVE | SWP_FRAMECHANGED;

} // namespace

// A depth instead of a flag lets quiet sends nest: when an inner send ends, the count drops from 2
// to 1 and the outer one stays quiet. SendMessageW returns after the message is handled, so
// notifications sent meanwhile meet the raised count.
LRESULT Window::DeliverQuietly(const Message& message) const
{
    Dialog* dialog = Dialog::FromHandle(GetParent(handle_));
    if (dialog) ++dialog->quietDepth_;
    const LRESULT result = SendMessageW(handle_, message.id, message.wParam, message.lParam);
    if (dialog) --dialog->quietDepth_;
    return result;
}

std::vector<Window> Window::Children() const
{
    std::vector<Window> children;
    for (HWND child = GetWindow(handle_, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        children.emplace_back(child);
    return children;
}

std::wstring Window::Text() const
{
    std::wstring text(GetWindowTextLengthW(handle_), L'\0');
    // The reported length may be more than what is copied, so the string is cut to the count that
    // was. The extra 1 is for the terminator.
    text.resize(GetWindowTextW(handle_, text.data(), text.size() + 1));
    return text;
}

bool Window::SetText(const std::wstring& text) const
{
    if (!handle_ || text == Text()) return false;
    SendQuietly(WM_SETTEXT, 0, text.c_str());
    return true;
}

void Window::SetStyle(DWORD style, bool on) const
{
    const DWORD wanted = on ? Style() | style : Style() & ~style;
    if (wanted == Style()) return;
    SetWindowLongW(handle_, GWL_STYLE, wanted);
    // The system caches frame data, so a changed style takes effect in the frame only with
    // SWP_FRAMECHANGED.
    SetWindowPos(handle_, nullptr, 0, 0, 0, 0, kFrameOnly);
}

void Window::AddExtendedStyle(DWORD style) const
{
    const DWORD present = GetWindowLongW(handle_, GWL_EXSTYLE);
    if ((present & style) == style) return;
    SetWindowLongW(handle_, GWL_EXSTYLE, present | style);
    SetWindowPos(handle_, nullptr, 0, 0, 0, 0, kFrameOnly);
}

bool Window::IsOfClass(const wchar_t* className) const
{
    wchar_t name[64] = {};
    GetClassNameW(handle_, name, std::size(name));
    return _wcsicmp(name, className) == 0;
}

void Window::Offer(bool offered) const
{
    Show(offered);
    Enable(offered);
}

RECT Window::ClientRect() const
{
    RECT rect{};
    GetClientRect(handle_, &rect);
    return rect;
}

RECT Window::ScreenRect() const
{
    RECT rect{};
    GetWindowRect(handle_, &rect);
    return rect;
}

RECT Window::Bounds() const
{
    RECT rect = ScreenRect();
    // Two points passed together are treated as a rectangle, so left and right stay in order under
    // a mirrored parent.
    if (HasStyle(WS_CHILD)) MapWindowPoints(HWND_DESKTOP, GetParent(handle_), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

void Window::SetBounds(const RECT& bounds) const
{
    SetWindowPos(handle_, nullptr, bounds.left, bounds.top, Width(bounds), Height(bounds), kPlaceOnly);
}

void Window::MoveTo(int x, int y) const
{
    SetWindowPos(handle_, nullptr, x, y, 0, 0, kPlaceOnly | SWP_NOSIZE);
}

void Window::MoveBy(int dx, int dy) const
{
    const RECT bounds = Bounds();
    MoveTo(bounds.left + dx, bounds.top + dy);
}

void Window::Resize(int width, int height) const
{
    SetWindowPos(handle_, nullptr, 0, 0, width, height, kPlaceOnly | SWP_NOMOVE);
}

void Window::Repaint(bool erase) const
{
    // Without a window the call would repaint the whole desktop.
    if (handle_) InvalidateRect(handle_, nullptr, erase);
}

BusyScope::BusyScope(Window window)
    : window_(window), focus_(GetFocus()), cursor_(SetCursor(LoadCursorW(nullptr, IDC_WAIT)))
{
    // The members have read the focus by now; disabling the window could take it away.
    window_.Enable(false);
}

BusyScope::~BusyScope()
{
    // Enabling comes first, because a disabled window cannot take the focus.
    window_.Enable(true);
    if (window_ && focus_) SetFocus(focus_);
    SetCursor(cursor_);
}

std::wstring ClipboardText(Window owner)
{
    if (!OpenClipboard(owner.Handle())) return {};
    const auto close = [](HGLOBAL locked) {
        GlobalUnlock(locked);
        CloseClipboard();
    };
    const HGLOBAL block = GetClipboardData(CF_UNICODETEXT);
    const auto* text = block ? static_cast<const wchar_t*>(GlobalLock(block)) : nullptr;
    if (!text) {
        CloseClipboard();
        return {};
    }
    const std::unique_ptr<void, decltype(close)> lock(block, close);
    // Another program wrote the block, so it need not be terminated.
    const std::wstring_view content(text, GlobalSize(block) / sizeof(wchar_t));
    // The copy is made while the block is still locked. Without a terminator `find` gives npos and
    // the whole content is kept.
    return std::wstring(content.substr(0, content.find(L'\0')));
}

} // namespace kt::ui
