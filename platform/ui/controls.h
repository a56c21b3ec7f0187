// The standard controls, as members of a dialog. Handlers run for what the user does, never for a setter.
#pragma once

#include "platform/ui/dialog.h"

#include <commctrl.h>

#include <algorithm>

namespace kt::ui {

/// Bounds that are both included.
struct Range {
    int lowest = 0;
    int highest = 0;

    int Clamp(int value) const { return std::max(lowest, std::min(value, highest)); }
};

/// A label or a picture.
class Static : public Control {
public:
    using Control::Control;

    /// The bitmap stays the caller's and must outlive its use here.
    void SetBitmap(HBITMAP bitmap) const { Send(STM_SETIMAGE, IMAGE_BITMAP, bitmap); }
    void SetIcon(HICON icon) const { Send(STM_SETIMAGE, IMAGE_ICON, icon); }
};

/// A push button, check box or radio button.
class Button : public Control {
public:
    using Control::Control;

    bool IsChecked() const { return Send(BM_GETCHECK) == BST_CHECKED; }
    void SetChecked(bool checked) const { Send(BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED); }
    /// For a button with the style BS_ICON.
    void SetIcon(HICON icon) const { Send(BM_SETIMAGE, IMAGE_ICON, icon); }
    void OnClick(Handler handler) { On(BN_CLICKED, std::move(handler)); }
};

/// Radio buttons that each stand for one value of a setting.
template <class Value>
class RadioGroup {
public:
    struct Choice {
        int id;
        Value value;
    };

    RadioGroup(Dialog& dialog, std::initializer_list<Choice> choices) : dialog_(dialog), choices_(choices) {}

    const std::vector<Choice>& Choices() const { return choices_; }

    /// The button that stands for `value`; no window when there is none.
    Window ButtonOf(Value value) const
    {
        const auto choice = std::ranges::find(choices_, value, &Choice::value);
        return choice == choices_.end() ? Window() : dialog_.Item(choice->id);
    }

    /// Checks the button of `value` and clears the others.
    void Select(Value value) const
    {
        for (const Choice& choice : choices_)
            dialog_.Item(choice.id).Send(BM_SETCHECK, choice.value == value ? BST_CHECKED : BST_UNCHECKED);
    }

    void OnChoose(std::function<void(Value)> handler)
    {
        for (const Choice& choice : choices_)
            dialog_.OnClick(choice.id, [handler, value = choice.value] { handler(value); });
    }

private:
    Dialog& dialog_;
    std::vector<Choice> choices_;
};

class Edit : public Control {
public:
    /// The characters from `start` up to, but without, `end`.
    struct Span {
        int start = 0;
        int end = 0;
    };

    using Control::Control;

    /// The text as a signed number; 0 when it is none.
    int Number() const { return static_cast<int>(GetDlgItemInt(Owner().Handle(), Id(), nullptr, TRUE)); }
    void SetNumber(int number) const { SetText(std::to_wstring(number)); }
    /// Sets the text as if the user had typed it: the change handlers run.
    void Enter(const std::wstring& text) const { Send(WM_SETTEXT, 0, text.c_str()); }

    int Limit() const { return static_cast<int>(Send(EM_GETLIMITTEXT)); }
    void SetLimit(int characters) const { Send(EM_LIMITTEXT, characters); }
    void SetReadOnly(bool readOnly) const { Send(EM_SETREADONLY, readOnly); }

    Span Selection() const;
    /// Selects and scrolls the caret into view.
    void Select(Span span) const;
    /// Replaces the selection as typing does: it can be undone, and the change handlers run.
    void ReplaceSelection(const std::wstring& text) const { Send(EM_REPLACESEL, TRUE, text.c_str()); }
    /// Takes the user back to a text that was refused.
    void FocusAndSelectAll() const;

    void OnChange(Handler handler) { On(EN_CHANGE, std::move(handler)); }
    void OnLeave(Handler handler) { On(EN_KILLFOCUS, std::move(handler)); }
};

/// What combo boxes and list boxes share: items that have a text and a value, and at most one selection.
/// A value may be any number or enumerator.
class ItemList : public Control {
public:
    int Count() const { return static_cast<int>(Send(messages_.count)); }
    void Clear() const { SendQuietly(messages_.clear); }
    void Remove(int index) const { SendQuietly(messages_.remove, index); }

    /// Returns the index of the new item.
    template <class Value = int>
    int Add(const std::wstring& text, Value value = {}) const
    {
        const int index = static_cast<int>(Send(messages_.add, 0, text.c_str()));
        if (index >= 0) Send(messages_.setData, index, value);
        return index;
    }

    struct Entry {
        std::wstring text;
        int value;
    };

    /// A list that has these items already is left alone, selection and all, and so does not flicker.
    void Replace(const std::vector<Entry>& entries) const;

    std::wstring TextAt(int index) const;

    template <class Value = int>
    Value DataAt(int index) const
    {
        return static_cast<Value>(Send(messages_.getData, index));
    }

    /// The first item with this whole text, in any letter case.
    std::optional<int> Find(const std::wstring& text) const;

    std::optional<int> Selection() const { return ToIndex(Send(messages_.getSelection)); }
    void Select(std::optional<int> index) const { SendQuietly(messages_.setSelection, index.value_or(-1)); }

    template <class Value = int>
    std::optional<Value> SelectedData() const
    {
        const auto index = Selection();
        return index ? std::optional(DataAt<Value>(*index)) : std::nullopt;
    }

    /// Selects the first item that has `value`. Without one the selection stays and the result is false.
    template <class Value>
    bool SelectData(Value value) const
    {
        return SelectRawData(static_cast<LPARAM>(value));
    }

    void OnChange(Handler handler) { On(messages_.changed, std::move(handler)); }

    /// Hands the value of the chosen item to `handler`, which does not run when nothing is selected.
    template <class Value = int, class Function>
    void OnChoose(Function handler)
    {
        OnChange([this, handler] {
            if (const auto value = SelectedData<Value>()) handler(*value);
        });
    }

protected:
    /// The two window classes do the same things under different numbers.
    struct Messages {
        UINT count, clear, add, remove, find, textLength, text, getData, setData, getSelection, setSelection, changed;
    };

    ItemList(Dialog& dialog, int id, const Messages& messages) : Control(dialog, id), messages_(messages) {}

private:
    static std::optional<int> ToIndex(LRESULT answer);
    bool SelectRawData(LPARAM data) const;

    const Messages& messages_;
};

class ComboBox : public ItemList {
public:
    ComboBox(Dialog& dialog, int id);

    bool IsDroppedDown() const { return Send(CB_GETDROPPEDSTATE) != 0; }

private:
    static const Messages kMessages;
};

class ListBox : public ItemList {
public:
    ListBox(Dialog& dialog, int id);

    void OnDoubleClick(Handler handler) { On(LBN_DBLCLK, std::move(handler)); }

private:
    static const Messages kMessages;
};

/// What spins, sliders and scroll bars share: a position that the user moves.
class PositionControl : public Control {
public:
    using Control::Control;

    /// Hands each new position to `handler`.
    void OnMove(std::function<void(int)> handler) { moved_ = std::move(handler); }

protected:
    void ReportMove(int position) const
    {
        if (moved_) moved_(position);
    }

private:
    std::function<void(int)> moved_;
};

/// An up-down control. With the style UDS_SETBUDDYINT a step reaches the change handlers of its edit.
class Spin : public PositionControl {
public:
    using PositionControl::PositionControl;

    void SetBuddy(Window edit) const { SendQuietly(UDM_SETBUDDY, edit.Handle()); }
    Range GetRange() const;
    void SetRange(Range range) const { SendQuietly(UDM_SETRANGE, 0, MAKELPARAM(range.highest, range.lowest)); }
    int Position() const { return static_cast<short>(LOWORD(Send(UDM_GETPOS))); }
    void SetPosition(int position) const { SendQuietly(UDM_SETPOS, 0, GetRange().Clamp(position)); }

private:
    void Scrolled(int request, int position) override;
};

/// A track bar.
class Slider : public PositionControl {
public:
    using PositionControl::PositionControl;

    void SetRange(Range range) const { SendQuietly(TBM_SETRANGE, TRUE, MAKELPARAM(range.lowest, range.highest)); }
    void SetPageSize(int size) const { Send(TBM_SETPAGESIZE, 0, size); }
    void SetTickFrequency(int frequency) const { Send(TBM_SETTICFREQ, frequency); }
    int Position() const { return static_cast<int>(Send(TBM_GETPOS)); }
    void SetPosition(int position) const { SendQuietly(TBM_SETPOS, TRUE, position); }

private:
    void Scrolled(int request, int position) override;
};

/// A scroll bar that moves its own thumb.
class ScrollBar : public PositionControl {
public:
    using PositionControl::PositionControl;

    void SetRange(Range range);
    /// How far a click beside the thumb moves it.
    void SetPageStep(int step) { pageStep_ = step; }
    int Position() const { return GetScrollPos(handle_, SB_CTL); }
    void SetPosition(int position) const { SetScrollPos(handle_, SB_CTL, position, TRUE); }

private:
    void Scrolled(int request, int position) override;

    Range range_;
    int pageStep_ = 10;
};

/// A static control that a subclass paints, off screen so that it never flickers.
class Canvas : public Control {
public:
    using Control::Control;

protected:
    /// Draws on `dc`, which is filled with the dialog's background and has the control's font selected.
    virtual void Paint(HDC dc, const RECT& area) = 0;
    Reply OnMessage(const Message& message) override;

private:
    void PaintBuffered(HDC target) noexcept;
};

/// True while an arrow key is held: a radio button was then reached by moving through its group.
bool IsArrowKeyDown();

} // namespace kt::ui
