/*
 * Drives dialogs on the test's own thread by sending them the messages that user input would
 * cause. An action that opens a modal dialog does not return until the dialog closes, so
 * WithModalDialog first sets up a DialogWatch, whose timer fires inside the dialog's loop, runs
 * the script there and then ends the dialog. Watches nest through one static pointer, since a
 * script may open further dialogs. Clicks, key presses and list choices run under a watch even
 * without a script, so an unexpected dialog fails the test instead of blocking it.
 */
#include "tests/support/dialog_driver.h"

#include "common/base/strings.h"
#include "common/system/files.h"
#include "host/show/png.h"
#include "tests/support/dialog_conventions.h"
#include "tests/support/paths.h"

#include <commctrl.h>
#include <doctest.h>

#include <exception>

namespace kt::test {
namespace {

std::vector<ui::Window> ThreadWindows(const wchar_t* className)
{
    std::vector<ui::Window> windows;
    const auto collect = [](HWND window, LPARAM list) CALLBACK -> BOOL {
        reinterpret_cast<std::vector<ui::Window>*>(list)->emplace_back(window);
        return TRUE;
    };
    EnumThreadWindows(GetCurrentThreadId(), collect, reinterpret_cast<LPARAM>(&windows));
    // The enumeration yields the top-level windows of the thread, hidden ones included, so callers
    // check visibility themselves.
    std::erase_if(windows, [&](ui::Window window) { return !window.IsOfClass(className); });
    return windows;
}

/// Waits, on a timer that the dialog's own message loop serves, for a dialog that was not there before.
class DialogWatch : Pinned {
public:
    explicit DialogWatch(const DialogScript& script) : script_(script) {}
    ~DialogWatch()
    {
        KillTimer(nullptr, timer_);
        // Hands control back to the enclosing watch, so watches must end in the reverse order of
        // their creation.
        innermost_ = outer_;
    }

    bool SawDialog() const { return sawDialog_; }
    std::exception_ptr Failure() const { return failure_; }

private:
    static constexpr wchar_t kDialogClass[] = L"#32770";

    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR timer, DWORD)
    {
        // Timers of outer watches keep firing while an inner one is at work. They are ignored,
        // because a new dialog belongs to the innermost action.
        if (!innermost_ || innermost_->timer_ != timer) return;
        for (const ui::Window& dialog : ThreadWindows(kDialogClass)) {
            if (dialog.IsShown() && !std::ranges::count(innermost_->known_, dialog.Handle(), &ui::Window::Handle))
                return innermost_->Work(dialog.Handle());
        }
    }

    void Work(DialogDriver dialog)
    {
        // Noted before the script runs: the script may handle messages, and the next tick would
        // otherwise take the same dialog for a new one.
        known_.push_back(dialog);
        // An exception must not travel through the dialog's message loop.
        try {
            // The flag is set before the script starts, so a second dialog during the same action
            // counts as unexpected.
            if (script_ && !std::exchange(sawDialog_, true))
                script_(dialog);
            else
                FAIL_CHECK("an unexpected dialog opened: ", ToAnsi(dialog.Text()));
        } catch (...) {
            failure_ = std::current_exception();
        }
        // Also reached after a failed script; otherwise the modal loop would go on and the action
        // would not return.
        if (dialog.IsOpen()) EndDialog(dialog.Handle(), IDCANCEL);
    }

    static inline DialogWatch* innermost_ = nullptr;

    // A reference, so the script has to outlive the watch.
    const DialogScript& script_;
    // The members are initialized in this order: the dialogs already open are listed before the
    // timer that looks for new ones starts.
    std::vector<ui::Window> known_ = ThreadWindows(kDialogClass);
    DialogWatch* outer_ = std::exchange(innermost_, this);
    UINT_PTR timer_ = SetTimer(nullptr, 0, USER_TIMER_MINIMUM, OnTimer);
    bool sawDialog_ = false;
    std::exception_ptr failure_;
};

struct ListMessages {
    UINT count, data, text, selection, select, changed;
};

ListMessages MessagesOf(ui::Window list)
{
    // Whatever is not a combo box is addressed as a list box.
    if (list.IsOfClass(WC_COMBOBOXW))
        return {CB_GETCOUNT, CB_GETITEMDATA, CB_GETLBTEXT, CB_GETCURSEL, CB_SETCURSEL, CBN_SELCHANGE};
    return {LB_GETCOUNT, LB_GETITEMDATA, LB_GETTEXT, LB_GETCURSEL, LB_SETCURSEL, LBN_SELCHANGE};
}

void SendKey(UINT message, int virtualKey)
{
    BYTE keys[256] = {};
    // The high bit marks a key as down. The other keys are set as up, so no Shift or Ctrl takes
    // part.
    keys[virtualKey] = message == WM_KEYDOWN ? 0x80 : 0;
    SetKeyboardState(keys);
    MSG input{.hwnd = GetFocus(), .message = message, .wParam = static_cast<WPARAM>(virtualKey)};
    // The top-level window gets the key first, so that Tab, Enter, Escape and the arrows work as
    // dialog navigation. The focused control receives it directly if the dialog does not process
    // it.
    if (!IsDialogMessageW(GetAncestor(input.hwnd, GA_ROOT), &input)) DispatchMessageW(&input);
}

void PaintNow(HWND window)
{
    PumpMessages();
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

} // namespace

void WithModalDialog(const std::function<void()>& action, const DialogScript& script)
{
    const DialogWatch watch(script);
    action();
    // A failure inside the script comes before the question whether a dialog was seen. Without a
    // script, an action that opens no dialog passes.
    if (watch.Failure()) std::rethrow_exception(watch.Failure());
    if (script && !watch.SawDialog()) FAIL("no dialog opened");
}

void PumpMessages()
{
    for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);)
        DispatchMessageW(&message);
}

void SetClipboardText(const std::wstring& text)
{
    // GHND fills the block with zeros, which leaves the terminator in place after the copy.
    const HGLOBAL block = GlobalAlloc(GHND, (text.size() + 1) * sizeof(wchar_t));
    text.copy(static_cast<wchar_t*>(GlobalLock(block)), text.size());
    GlobalUnlock(block);
    // The clipboard manager of the display may hold the clipboard for a moment.
    for (int attempt = 0; attempt < 100 && !OpenClipboard(nullptr); ++attempt)
        Sleep(10);
    EmptyClipboard();
    // On success the system owns the block, so it is not freed here.
    REQUIRE(SetClipboardData(CF_UNICODETEXT, block));
    CloseClipboard();
}

ui::Window DialogDriver::Item(int id) const
{
    const HWND item = GetDlgItem(handle_, id);
    if (!item) FAIL("there is no control ", id);
    return item;
}

ui::Window DialogDriver::Usable(int id) const
{
    const ui::Window item = Item(id);
    // Takes the parents into account too: a control on a hidden page is not visible.
    if (!IsWindowVisible(item.Handle())) FAIL("control ", id, " is not on the screen");
    if (!item.IsEnabled()) FAIL("control ", id, " is disabled");
    return item;
}

ui::Window DialogDriver::FocusAndSelectAll(int id) const
{
    const ui::Window edit = Usable(id);
    SetFocus(edit.Handle());
    edit.Send(EM_SETSEL, 0, -1);
    return edit;
}

void DialogDriver::Notify(ui::Window control, UINT code) const
{
    Send(WM_COMMAND, MAKEWPARAM(control.Id(), code), control.Handle());
}

void DialogDriver::Click(int id, const DialogScript& script) const
{
    // The control is looked up before the watch starts. BM_CLICK returns after any modal dialog it
    // opened has closed.
    WithModalDialog([button = Usable(id)] { button.Send(BM_CLICK); }, script);
}

void DialogDriver::Tick(int id, bool ticked) const
{
    if (IsChecked(id) != ticked) Click(id);
}

void DialogDriver::Type(int id, std::wstring_view text) const
{
    const ui::Window edit = FocusAndSelectAll(id);
    // The selected text is removed first, so typing an empty text leaves the edit empty.
    edit.Send(WM_CLEAR);
    for (const wchar_t character : text)
        edit.Send(WM_CHAR, character);
}

void DialogDriver::Paste(int id, const std::wstring& text) const
{
    SetClipboardText(text);
    FocusAndSelectAll(id).Send(WM_PASTE);
}

void DialogDriver::Leave() const
{
    PressKey(VK_TAB);
}

void DialogDriver::PressKey(int virtualKey, const DialogScript& script) const
{
    WithModalDialog([=] { SendKey(WM_KEYDOWN, virtualKey); }, script);
    // The release is sent after a dialog opened by the key has closed, to the window that has the
    // focus by then.
    SendKey(WM_KEYUP, virtualKey);
}

void DialogDriver::ChooseAt(int id, int index) const
{
    const ui::Window list = Usable(id);
    const ListMessages messages = MessagesOf(list);
    // IndexIn gives the size of the list for an item it does not find, so a failed search ends
    // here too: in a list of three it yields 3.
    if (index >= list.Send(messages.count)) FAIL("list ", id, " has no such item");
    SetFocus(list.Handle());
    list.Send(messages.select, index);
    // Selecting by message does not notify the parent, so the notification that a user's choice
    // would cause is sent separately.
    WithModalDialog([&] { Notify(list, messages.changed); }, {});
}

void DialogDriver::Spin(int id, int steps) const
{
    const ui::Window spin = Usable(id);
    const RECT area = spin.ClientRect();
    // Aims at the middle of an arrow: in a spin 20 high, y is 5 for the upper and 15 for the
    // lower.
    const LPARAM arrow = MAKELPARAM(area.right / 2, steps > 0 ? area.bottom / 4 : area.bottom * 3 / 4);
    for (int step = 0; step < std::abs(steps); ++step) {
        spin.Send(WM_LBUTTONDOWN, MK_LBUTTON, arrow);
        spin.Send(WM_LBUTTONUP, 0, arrow);
    }
}

void DialogDriver::Slide(int id, int position) const
{
    const ui::Window control = Usable(id);
    const bool slider = control.IsOfClass(TRACKBAR_CLASSW);
    // A slider is moved here because TBM_SETPOS does not tell the parent. A scroll bar is left to
    // the parent's handler of the message below.
    if (slider) control.Send(TBM_SETPOS, TRUE, position);
    const UINT message = control.HasStyle(slider ? TBS_VERT : SBS_VERT) ? WM_VSCROLL : WM_HSCROLL;
    Send(message, MAKEWPARAM(SB_THUMBPOSITION, position), control.Handle());
    Send(message, SB_ENDSCROLL, control.Handle());
}

std::vector<int> DialogDriver::UsableIds() const
{
    std::vector<int> ids;
    for (const ui::Window& item : Children()) {
        if (item.IsShown() && item.IsEnabled()) ids.push_back(item.Id());
    }
    return ids;
}

std::vector<int> DialogDriver::Values(int id) const
{
    const ui::Window list = Item(id);
    std::vector<int> values(list.Send(MessagesOf(list).count));
    for (size_t index = 0; index < values.size(); ++index)
        values[index] = list.Send(MessagesOf(list).data, index);
    return values;
}

std::vector<std::wstring> DialogDriver::Texts(int id) const
{
    const ui::Window list = Item(id);
    std::vector<std::wstring> texts(list.Send(MessagesOf(list).count));
    for (size_t index = 0; index < texts.size(); ++index) {
        // The message takes no buffer size, so an item and its terminator must stay within 1024
        // characters.
        wchar_t text[1024] = {};
        list.Send(MessagesOf(list).text, index, text);
        texts[index] = text;
    }
    return texts;
}

std::optional<int> DialogDriver::SelectedValue(int id) const
{
    const LRESULT index = Item(id).Send(MessagesOf(Item(id)).selection);
    // The index is negative when nothing is selected.
    return index < 0 ? std::nullopt : std::optional(Values(id)[index]);
}

std::wstring DialogDriver::SelectedText(int id) const
{
    const LRESULT index = Item(id).Send(MessagesOf(Item(id)).selection);
    return index < 0 ? L"" : Texts(id)[index];
}

std::wstring DialogDriver::Tip(int id) const
{
    wchar_t text[INFOTIPSIZE] = {};
    TOOLINFOW tool{
        .cbSize = TTTOOLINFOW_V1_SIZE, .hwnd = handle_, .uId = UINT_PTR(Item(id).Handle()), .lpszText = text};
    // A tool is known by its parent and the handle of its control. Each tooltip window of the
    // thread is asked until one fills the buffer.
    for (const ui::Window& tips : ThreadWindows(TOOLTIPS_CLASSW)) {
        if (!text[0]) tips.Send(TTM_GETTEXTW, std::size(text), &tool);
    }
    return text;
}

COLORREF DialogDriver::Pixel(int id, int x, int y) const
{
    PaintNow(handle_);
    return GetPixel(WindowDc(Item(id).Handle()).get(), x, y);
}

void DialogDriver::Screenshot(const std::wstring& name) const
{
    const ui::Window frame = GetAncestor(handle_, GA_ROOT);
    PaintNow(frame.Handle());
    const RECT area = frame.ClientRect();
    const WindowDc screen(frame.Handle());
    // Made from the window's DC, because a bitmap compatible with a fresh memory DC would be
    // monochrome.
    const OwnedBitmap picture(CreateCompatibleBitmap(screen.get(), area.right, area.bottom));
    {
        // The block ends before the picture is written, since the bits of a bitmap should not be
        // read while it is selected into a DC.
        const OwnedDc copy(CreateCompatibleDC(screen.get()));
        const SelectedObject selected(copy.get(), picture.get());
        // An ordinary DC of the window may leave out its controls.
        const HDC whole = GetDCEx(frame.Handle(), nullptr, DCX_CACHE);
        BitBlt(copy.get(), 0, 0, area.right, area.bottom, whole, 0, 0, SRCCOPY);
        ReleaseDC(frame.Handle(), whole);
    }
    CreateFolders(TestFile(L"screenshots"));
    host::WritePng(TestFile(L"screenshots\\" + name + L".png"), picture.get());
}

void DialogDriver::CheckConventions() const
{
    for (const std::string& fault : FindConventionFaults(*this))
        FAIL_CHECK(ToAnsi(Text()), ": ", fault);
}

} // namespace kt::test
