#include "sheets/framework/lists.h"

#include "common/system/library.h"
#include "common/ui/drawing.h"
#include "sheets/framework/resource_scope.h"

namespace kt::sheets {
namespace {

constexpr int kIconItemHeight = 36;
constexpr POINT kIconTextOffset{40, 10};
constexpr int kLineHeightUnits = 8;
constexpr int kColumnMargin = 2;

RECT Shrunk(RECT rect, int pixels)
{
    InflateRect(&rect, -pixels, -pixels);
    return rect;
}

bool IsThemed()
{
    static const bool themed = [] {
        const Library themes = LoadSystemLibrary(L"UXTHEME.DLL");
        const auto isThemeActive = FindExport<BOOL WINAPI()>(themes, "IsThemeActive");
        return isThemeActive && isThemeActive();
    }();
    return themed;
}

/// Halfway to white.
COLORREF Lightened(COLORREF color)
{
    const auto lighten = [](BYTE channel) { return channel >> 1 | 0x80; };
    return RGB(lighten(GetRValue(color)), lighten(GetGValue(color)), lighten(GetBValue(color)));
}

void DrawDisabledIcon(HDC dc, const RECT& frame, HICON icon)
{
    SelectObject(dc, GetStockObject(BLACK_PEN));
    SelectObject(dc, GetSysColorBrush(COLOR_BTNFACE));
    Rectangle(dc, frame.left, frame.top, frame.right, frame.bottom);

    const RECT area = Shrunk(frame, 2);
    const SIZE size{ui::Width(area), ui::Height(area)};
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const BitmapDc faded(dc, size);
    faded.Fill(IsThemed() ? Lightened(face) : face);
    DrawIcon(faded.get(), 0, 2, icon);
    const BLENDFUNCTION halfTransparent{.BlendOp = AC_SRC_OVER, .SourceConstantAlpha = 128};
    AlphaBlend(dc, area.left, area.top, size.cx, size.cy, faded.get(), 0, 0, size.cx, size.cy, halfTransparent);
}

} // namespace

std::vector<COMBO_ITEM> AllowedItems(const OptionList& options)
{
    std::vector<COMBO_ITEM> items;
    for (const OPTION_NODE& option : options) {
        if (!option.forbidden) items.push_back({option.stringId, option.value, option.iconId});
    }
    return items;
}

void FillComboFromIdTable(const ui::ItemList& list, std::span<const COMBO_ITEM> table,
                          const std::function<bool(const COMBO_ITEM&)>& reject)
{
    list.Clear();
    for (const COMBO_ITEM& item : table) {
        if (!reject || !reject(item)) list.Add(LoadText(item.stringId), item.data.number);
    }
}

void FillComboFromOptionList(const ui::ItemList& list, const OptionList& options)
{
    FillComboFromIdTable(list, AllowedItems(options));
}

void UpdateCombo(const ui::ItemList& list, std::span<const COMBO_ITEM> items, AnyValue value)
{
    std::vector<ui::ItemList::Entry> entries;
    for (const COMBO_ITEM& item : items)
        entries.push_back({LoadText(item.stringId), item.data.number});
    list.Replace(entries);
    if (!list.SelectData(value.number)) list.Select(std::nullopt);
}

void CIconComboBox::OnAttach()
{
    constexpr int kSelectionField = -1;
    Send(CB_SETITEMHEIGHT, kSelectionField, kIconItemHeight);
    Send(CB_SETITEMHEIGHT, 0, kIconItemHeight);
}

bool CIconComboBox::AddItem(const COMBO_ITEM& item)
{
    if (IsDroppedDown()) return false;
    items_.push_back(item);
    Add(LoadText(item.stringId), item.data.number);
    return true;
}

bool CIconComboBox::SetItems(std::span<const COMBO_ITEM> items)
{
    if (IsDroppedDown()) return false;
    if (std::ranges::equal(items, items_)) return true;
    items_.assign(items.begin(), items.end());
    FillComboFromIdTable(*this, items_);
    return !items_.empty();
}

bool CIconComboBox::SetItemsFromOptionList(const OptionList& options)
{
    const std::vector<COMBO_ITEM> items = AllowedItems(options);
    if (items.empty() && !options.empty()) return false;
    return SetItems(items);
}

bool CIconComboBox::SelectByData(AnyValue data) const
{
    if (iconCallback_) Repaint();
    return SelectData(data.number);
}

const COMBO_ITEM* CIconComboBox::GetSelectedItem() const
{
    const auto index = Selection();
    return index && *index < std::ssize(items_) ? &items_[*index] : nullptr;
}

void CIconComboBox::DrawItem(const DRAWITEMSTRUCT& item)
{
    const SavedDc saved(item.hDC);
    if (item.itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) DrawContent(item);
    if (item.itemState & ODS_DISABLED) return;
    FrameRect(item.hDC, &item.rcItem, GetSysColorBrush(COLOR_WINDOW));
    if (item.itemState & ODS_FOCUS) DrawFocusRect(item.hDC, &item.rcItem);
}

void CIconComboBox::DrawContent(const DRAWITEMSTRUCT& item) const
{
    const bool disabled = item.itemState & ODS_DISABLED;
    const bool selected = item.itemState & ODS_SELECTED;
    const RECT background = Shrunk(item.rcItem, 1);
    FillRect(item.hDC, &background,
             GetSysColorBrush(disabled   ? COLOR_MENU
                              : selected ? COLOR_HIGHLIGHT
                                         : COLOR_WINDOW));
    if (item.itemID >= items_.size()) return;

    const COMBO_ITEM& entry = items_[item.itemID];
    const HICON icon = LoadResourceIcon(iconCallback_ ? iconCallback_(entry.data.number) : entry.iconId);
    const RECT content = Shrunk(item.rcItem, 2);
    if (disabled)
        DrawDisabledIcon(item.hDC, item.rcItem, icon);
    else
        DrawIcon(item.hDC, content.left, content.top + 1, icon);

    const std::wstring text = TextAt(item.itemID);
    SetBkMode(item.hDC, TRANSPARENT);
    SetTextColor(item.hDC, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : disabled ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT));
    ExtTextOutW(item.hDC, content.left + kIconTextOffset.x, content.top + kIconTextOffset.y, ETO_CLIPPED, &content,
                text.c_str(), text.size(), nullptr);
}

void CColumnListBox::OnAttach()
{
    Send(LB_SETITEMHEIGHT, 0, Owner().ToPixels({0, kLineHeightUnits}).cy);
}

void CColumnListBox::SetTabStops(std::initializer_list<int> positions)
{
    tabStops_.clear();
    for (const int position : positions)
        tabStops_.push_back(Owner().ToPixels({position, 0}).cx);
    Repaint();
}

void CColumnListBox::AlignColumns(const ui::Window& first, std::initializer_list<ui::Window> headings)
{
    // The distance goes by way of whole dialog units, as the stops of a list box are given.
    constexpr int kUnitsPerCharacter = 4;
    const int characterWidth = Owner().ToPixels({kUnitsPerCharacter, 0}).cx;
    tabStops_.clear();
    for (const ui::Window& heading : headings) {
        const int units = MulDiv(heading.Bounds().left - first.Bounds().left, kUnitsPerCharacter, characterWidth);
        tabStops_.push_back(Owner().ToPixels({units, 0}).cx);
    }
    Repaint();
}

void CColumnListBox::DrawItem(const DRAWITEMSTRUCT& item)
{
    if (static_cast<int>(item.itemID) < 0) return;
    {
        const SavedDc saved(item.hDC);
        if (item.itemState & ODS_SELECTED) {
            SetTextColor(item.hDC, GetSysColor(COLOR_HIGHLIGHTTEXT));
            SetBkColor(item.hDC, GetSysColor(COLOR_HIGHLIGHT));
        }
        if (item.itemState & ODS_DISABLED) SetTextColor(item.hDC, GetSysColor(COLOR_GRAYTEXT));
        FillSolidRect(item.hDC, item.rcItem, GetBkColor(item.hDC));
        DrawColumns(item.hDC, item.rcItem, TextAt(item.itemID));
    }
    if ((item.itemState & (ODS_FOCUS | ODS_NOFOCUSRECT)) == ODS_FOCUS) DrawFocusRect(item.hDC, &item.rcItem);
}

void CColumnListBox::DrawColumns(HDC dc, const RECT& line, std::wstring_view text) const
{
    RECT cell{line.left + kColumnMargin, line.top, 0, line.bottom};
    const auto draw = [&](std::wstring_view piece, int right) {
        cell.right = right - kColumnMargin;
        DrawTextW(dc, piece.data(), piece.size(), &cell, DT_NOPREFIX | DT_EXPANDTABS | DT_SINGLELINE);
    };
    for (const int stop : tabStops_) {
        const size_t tab = text.find(L'\t');
        if (tab == text.npos) break;
        const std::wstring_view rest = text.substr(tab + 1);
        draw(text.substr(0, tab), rest.empty() ? line.right : line.left + stop);
        text = rest;
        cell.left = line.left + stop;
    }
    if (!text.empty()) draw(text, line.right);
}

} // namespace kt::sheets
