// Works a real dialog or property page as a user would, and reads what the user would see.
#pragma once

#include "platform/ui/window.h"
#include "tests/support/printed_values.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kt::test {

class DialogDriver;
using DialogScript = std::function<void(DialogDriver)>;

/// Runs `action`, and `script` inside the modal dialog that it opens. A dialog that the script leaves open is
/// cancelled. The test fails when no dialog comes, or when one comes and there is no script.
void WithModalDialog(const std::function<void()>& action, const DialogScript& script);

/// Handles the messages that are waiting, paint messages among them.
void PumpMessages();

void SetClipboardText(const std::wstring& text);

/// Acting on a control that is missing, hidden or disabled fails the test.
class DialogDriver : public ui::Window {
public:
    using Window::Text;
    using Window::Window;

    /// Fails the test when there is no such control.
    ui::Window Item(int id) const;

    // What the user does. A `script` works the modal dialog that the action opens.

    void Click(int id, const DialogScript& script = {}) const;
    /// Clicks a check box if it is not in that state.
    void Tick(int id, bool ticked = true) const;
    /// Replaces the edit's text key by key. The focus stays there.
    void Type(int id, std::wstring_view text) const;
    /// Replaces the edit's text through the clipboard.
    void Paste(int id, const std::wstring& text) const;
    /// Moves the focus to the next control.
    void Leave() const;
    /// Presses a key, such as VK_RIGHT or VK_ESCAPE, wherever the focus is.
    void PressKey(int virtualKey, const DialogScript& script = {}) const;

    /// Picks an item of a combo box or a list box by its value, its text or its place.
    template <class Value>
    void Choose(int id, Value value) const
    {
        ChooseAt(id, IndexIn(Values(id), static_cast<int>(value)));
    }
    void ChooseText(int id, const std::wstring& text) const { ChooseAt(id, IndexIn(Texts(id), text)); }
    void ChooseAt(int id, int index) const;

    /// Clicks the upper arrow of a spin so many times; the lower one for a negative number.
    void Spin(int id, int steps) const;
    /// Drags the thumb of a slider or a scroll bar.
    void Slide(int id, int position) const;

    void Ok() const { Click(IDOK); }
    void Cancel() const { Click(IDCANCEL); }

    // What the user sees.

    /// False once a modal dialog has been ended.
    bool IsOpen() const { return IsWindowVisible(handle_); }
    std::wstring Text(int id) const { return Item(id).Text(); }
    bool IsShown(int id) const { return Item(id).IsShown(); }
    bool IsEnabled(int id) const { return Item(id).IsEnabled(); }
    bool IsChecked(int id) const { return Item(id).Send(BM_GETCHECK) == BST_CHECKED; }
    int FocusedId() const { return GetDlgCtrlID(GetFocus()); }
    /// The controls that are shown and enabled, in tab order.
    std::vector<int> UsableIds() const;

    std::vector<int> Values(int id) const;
    std::vector<std::wstring> Texts(int id) const;
    std::optional<int> SelectedValue(int id) const;
    std::wstring SelectedText(int id) const;
    std::wstring Tip(int id) const;

    /// A pixel of a control as it is on the screen now.
    COLORREF Pixel(int id, int x, int y) const;
    /// Saves the whole sheet or dialog as build/tests/screenshots/`name`.png.
    void Screenshot(const std::wstring& name) const;

    /// Fails the test for each fault that `FindConventionFaults` finds.
    void CheckConventions() const;

private:
    template <class Item>
    static int IndexIn(const std::vector<Item>& items, const Item& item)
    {
        return std::find(items.begin(), items.end(), item) - items.begin();
    }

    ui::Window Usable(int id) const;
    ui::Window FocusAndSelectAll(int id) const;
    void Notify(ui::Window control, UINT code) const;
};

} // namespace kt::test
