// The combo boxes and list boxes of the pages, and the ways to fill them.
#pragma once

#include "platform/ui/controls.h"
#include "sheets/core/options/option_feature.h"

#include <span>

namespace kt::sheets {

/// One entry of a combo box: `{IDS_PORTRAIT, DMORIENT_PORTRAIT}`, or with an icon id as its third field.
struct COMBO_ITEM {
    UINT stringId;
    AnyValue data;
    UINT iconId = 0;

    bool operator==(const COMBO_ITEM&) const = default;
};

/// The options that are not forbidden, in their order.
std::vector<COMBO_ITEM> AllowedItems(const OptionList& options);

/// Both replace the items and leave none selected. `reject` picks the entries to leave out.
void FillComboFromIdTable(const ui::ItemList& list, std::span<const COMBO_ITEM> table,
                          const std::function<bool(const COMBO_ITEM&)>& reject = {});
void FillComboFromOptionList(const ui::ItemList& list, const OptionList& options);

/// For a list that is refreshed after every edit: replaces the items only if they differ, and selects `value`.
void UpdateCombo(const ui::ItemList& list, std::span<const COMBO_ITEM> items, AnyValue value);

/// Shows an icon beside each text. It needs the styles CBS_DROPDOWNLIST, CBS_OWNERDRAWFIXED and CBS_HASSTRINGS, and
/// is about 42 pixels high when closed. While its list is dropped down its items stay, and the setters answer false.
class CIconComboBox : public ui::ComboBox {
public:
    /// Gives the icon id for an item's value each time that the item is drawn.
    using IconCallback = std::function<UINT(int data)>;

    using ComboBox::ComboBox;

    bool AddItem(const COMBO_ITEM& item);
    /// The same items again keep the selection. False too when there are none.
    bool SetItems(std::span<const COMBO_ITEM> items);
    /// When every option is forbidden, the items stay as they are.
    bool SetItemsFromOptionList(const OptionList& options);
    void SetIconCallback(IconCallback callback) { iconCallback_ = std::move(callback); }

    /// As `SelectData`, and redraws an icon that depends on other settings.
    bool SelectByData(AnyValue data) const;
    const COMBO_ITEM* GetSelectedItem() const;

private:
    void OnAttach() override;
    void DrawItem(const DRAWITEMSTRUCT& item) override;
    void DrawContent(const DRAWITEMSTRUCT& item) const;

    std::vector<COMBO_ITEM> items_;
    IconCallback iconCallback_;
};

/// Shows the tab-separated parts of each line in columns, cutting what is too wide for its column.
/// It needs the styles LBS_OWNERDRAWFIXED and LBS_HASSTRINGS.
class CColumnListBox : public ui::ListBox {
public:
    using ListBox::ListBox;

    /// In dialog units.
    void SetTabStops(std::initializer_list<int> positions);
    /// The columns after the first stand under `headings`, as far from `first` as those, wherever a translation has
    /// put them.
    void AlignColumns(const ui::Window& first, std::initializer_list<ui::Window> headings);

private:
    void OnAttach() override;
    void DrawItem(const DRAWITEMSTRUCT& item) override;
    void DrawColumns(HDC dc, const RECT& line, std::wstring_view text) const;

    std::vector<int> tabStops_; ///< In pixels.
};

} // namespace kt::sheets
