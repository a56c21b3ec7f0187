#include "platform/ui/controls.h"

namespace kt::ui {

Edit::Span Edit::Selection() const
{
    Span span;
    Send(EM_GETSEL, &span.start, &span.end);
    return span;
}

void Edit::Select(Span span) const
{
    Send(EM_SETSEL, span.start, span.end);
    Send(EM_SCROLLCARET);
}

void Edit::FocusAndSelectAll() const
{
    Focus();
    Select({0, -1});
}

void ItemList::Replace(const std::vector<Entry>& entries) const
{
    bool same = Count() == std::ssize(entries);
    for (int index = 0; same && index < std::ssize(entries); ++index)
        same = DataAt(index) == entries[index].value && TextAt(index) == entries[index].text;
    if (same) return;

    Clear();
    for (const Entry& entry : entries)
        Add(entry.text, entry.value);
}

std::wstring ItemList::TextAt(int index) const
{
    const LRESULT length = Send(messages_.textLength, index);
    if (length <= 0) return {};
    std::wstring text(length, L'\0');
    text.resize(std::max<LRESULT>(0, Send(messages_.text, index, text.data())));
    return text;
}

std::optional<int> ItemList::Find(const std::wstring& text) const
{
    return ToIndex(Send(messages_.find, -1, text.c_str()));
}

std::optional<int> ItemList::ToIndex(LRESULT answer)
{
    return answer < 0 ? std::nullopt : std::optional<int>(answer);
}

bool ItemList::SelectRawData(LPARAM data) const
{
    for (int index = 0, count = Count(); index < count; ++index) {
        if (DataAt<LPARAM>(index) != data) continue;
        if (Selection() != index) Select(index);
        return true;
    }
    return false;
}

const ItemList::Messages ComboBox::kMessages{
    .count = CB_GETCOUNT,
    .clear = CB_RESETCONTENT,
    .add = CB_ADDSTRING,
    .remove = CB_DELETESTRING,
    .find = CB_FINDSTRINGEXACT,
    .textLength = CB_GETLBTEXTLEN,
    .text = CB_GETLBTEXT,
    .getData = CB_GETITEMDATA,
    .setData = CB_SETITEMDATA,
    .getSelection = CB_GETCURSEL,
    .setSelection = CB_SETCURSEL,
    .changed = CBN_SELCHANGE,
};

const ItemList::Messages ListBox::kMessages{
    .count = LB_GETCOUNT,
    .clear = LB_RESETCONTENT,
    .add = LB_ADDSTRING,
    .remove = LB_DELETESTRING,
    .find = LB_FINDSTRINGEXACT,
    .textLength = LB_GETTEXTLEN,
    .text = LB_GETTEXT,
    .getData = LB_GETITEMDATA,
    .setData = LB_SETITEMDATA,
    .getSelection = LB_GETCURSEL,
    .setSelection = LB_SETCURSEL,
    .changed = LBN_SELCHANGE,
};

ComboBox::ComboBox(Dialog& dialog, int id) : ItemList(dialog, id, kMessages) {}

ListBox::ListBox(Dialog& dialog, int id) : ItemList(dialog, id, kMessages) {}

Range Spin::GetRange() const
{
    const LRESULT bounds = Send(UDM_GETRANGE);
    return {static_cast<short>(HIWORD(bounds)), static_cast<short>(LOWORD(bounds))};
}

void Spin::Scrolled(int request, int position)
{
    if (request != SB_ENDSCROLL) ReportMove(position);
}

void Slider::Scrolled(int request, int)
{
    if (request != TB_ENDTRACK) ReportMove(Position());
}

void ScrollBar::SetRange(Range range)
{
    range_ = range;
    SetScrollRange(handle_, SB_CTL, range.lowest, range.highest, TRUE);
}

void ScrollBar::Scrolled(int request, int position)
{
    switch (request) {
    case SB_LINEUP: position = Position() - 1; break;
    case SB_LINEDOWN: position = Position() + 1; break;
    case SB_PAGEUP: position = Position() - pageStep_; break;
    case SB_PAGEDOWN: position = Position() + pageStep_; break;
    case SB_TOP: position = range_.lowest; break;
    case SB_BOTTOM: position = range_.highest; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: break;
    default: return;
    }
    SetPosition(range_.Clamp(position));
    ReportMove(Position());
}

Reply Canvas::OnMessage(const Message& message)
{
    switch (message.id) {
    case WM_ERASEBKGND: return TRUE;
    case WM_PRINTCLIENT: PaintBuffered(reinterpret_cast<HDC>(message.wParam)); return 0;
    case WM_ENABLE:
        // A static control would draw its own text over the picture.
        Repaint();
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        PaintBuffered(BeginPaint(handle_, &paint));
        EndPaint(handle_, &paint);
        return 0;
    }
    default: return {};
    }
}

void Canvas::PaintBuffered(HDC target) noexcept
{
    const RECT area = ClientRect();
    const HDC buffer = CreateCompatibleDC(target);
    const HBITMAP bitmap = CreateCompatibleBitmap(target, area.right, area.bottom);
    if (buffer && bitmap) {
        SelectObject(buffer, bitmap);
        SelectObject(buffer, Font());
        FillRect(buffer, &area, reinterpret_cast<HBRUSH>(Parent().Send(WM_CTLCOLORSTATIC, buffer, handle_)));
        try {
            Paint(buffer, area);
        } catch (...) {
            // What was drawn so far is better than a hole in the dialog.
        }
        BitBlt(target, 0, 0, area.right, area.bottom, buffer, 0, 0, SRCCOPY);
    }
    DeleteDC(buffer);
    DeleteObject(bitmap);
}

bool IsArrowKeyDown()
{
    constexpr int kArrows[] = {VK_UP, VK_DOWN, VK_LEFT, VK_RIGHT};
    return std::ranges::any_of(kArrows, [](int key) { return GetKeyState(key) < 0; });
}

} // namespace kt::ui
