#include "sheets/document/layouts/nup_dialog.h"

#include "common/resources/icons.h"
#include "sheets/framework/setting_lookups.h"

namespace kt::sheets {
namespace {

constexpr SIZE kButtonSize{36, 39};

/// The values of pdNupOrder. Two pages have only the first and the last.
enum Order : uint16_t { kRightThenDown, kDownThenRight, kDownThenLeft, kLeftThenDown };

struct PagesButton {
    int id;
    uint16_t pages;
    UINT textId;
    UINT portraitIcon;
    UINT landscapeIcon;
    UINT orderIcons;
};

constexpr PagesButton kPagesButtons[] = {
    {IDC_NUP_2, 2, IDS_NUP_2, IDI_NUP_2_PORTRAIT, IDI_NUP_2_LANDSCAPE, 0},
    {IDC_NUP_4, 4, IDS_NUP_4, IDI_NUP_4, IDI_NUP_4, IDI_ORDERS_OF_4},
    {IDC_NUP_6, 6, IDS_NUP_6, IDI_NUP_6_PORTRAIT, IDI_NUP_6_LANDSCAPE, IDI_ORDERS_OF_6},
    {IDC_NUP_8, 8, IDS_NUP_8, IDI_NUP_8_PORTRAIT, IDI_NUP_8_LANDSCAPE, IDI_ORDERS_OF_8},
    {IDC_NUP_9, 9, IDS_NUP_9, IDI_NUP_9, IDI_NUP_9, IDI_ORDERS_OF_9},
    {IDC_NUP_16, 16, IDS_NUP_16, IDI_NUP_16, IDI_NUP_16, IDI_ORDERS_OF_16},
};

struct OrderButton {
    int id;
    Order order;
    UINT iconOffset; ///< From the first of the four icons.
};

constexpr OrderButton kOrderButtons[] = {
    {IDC_ORDER_RIGHT_THEN_DOWN, kRightThenDown, 1},
    {IDC_ORDER_DOWN_THEN_RIGHT, kDownThenRight, 3},
    {IDC_ORDER_LEFT_THEN_DOWN, kLeftThenDown, 0},
    {IDC_ORDER_DOWN_THEN_LEFT, kDownThenLeft, 2},
};

UINT OrderIconId(const OrderButton& button, uint16_t pages, bool portrait)
{
    if (pages == 2 && button.order == kRightThenDown)
        return portrait ? IDI_ORDER_LEFT_TO_RIGHT : IDI_ORDER_TOP_TO_BOTTOM;
    if (pages == 2) return portrait ? IDI_ORDER_RIGHT_TO_LEFT : IDI_ORDER_BOTTOM_TO_TOP;
    const auto row = std::ranges::find(kPagesButtons, pages, &PagesButton::pages);
    return (row != std::end(kPagesButtons) ? row->orderIcons : IDI_ORDERS_OF_16) + button.iconOffset;
}

} // namespace

void CNupDetailDialog::SetUpControls()
{
    for (const PagesButton& button : kPagesButtons) {
        SetButtonFace(Item(button.id), IsPortrait() ? button.portraitIcon : button.landscapeIcon, button.textId);
        OnClick(button.id, [this, &button] { ChoosePages(button.pages); });
    }
    for (const OrderButton& button : kOrderButtons) {
        OnClick(button.id, [this, &button] {
            dm_.pdNupOrder = button.order;
            RefreshControls();
        });
    }
    MakeRoomForIcons({.groupId = IDC_NUP_PAGES_GROUP, .firstId = IDC_NUP_2, .count = 6, .columns = 3}, kButtonSize);
    MakeRoomForIcons({.groupId = IDC_NUP_ORDER_GROUP, .firstId = IDC_ORDER_RIGHT_THEN_DOWN, .count = 4, .columns = 4},
                     kButtonSize);
    orderSpacing_ = Item(IDC_ORDER_DOWN_THEN_RIGHT).Bounds().left - Item(IDC_ORDER_RIGHT_THEN_DOWN).Bounds().left;

    constexpr COMBO_ITEM kBorders[] = {{IDS_BORDER_NONE, kOff}, {IDS_BORDER_LINE, kOn}};
    FillComboFromIdTable(border_, kBorders);
    Bind(border_, dm_.pdNupOption264);
    BindPageTurn(turn_, dm_.pdNupOption286);
}

void CNupDetailDialog::ChoosePages(uint16_t pages)
{
    if ((pages == 2) != (dm_.pdNupPages == 2)) dm_.pdNupOrder = kRightThenDown;
    if (pages == 2 && dm_.pdNupOrder == kDownThenRight) dm_.pdNupOrder = kRightThenDown;
    if (pages == 2 && dm_.pdNupOrder == kDownThenLeft) dm_.pdNupOrder = kLeftThenDown;
    dm_.pdNupPages = pages;
    RefreshControls();
}

void CNupDetailDialog::RefreshControls()
{
    for (const PagesButton& button : kPagesButtons)
        Item(button.id).Send(BM_SETCHECK, button.pages == dm_.pdNupPages);
    ShowOrders();
    CLayoutDialog::RefreshControls();
}

void CNupDetailDialog::ShowOrders()
{
    const uint16_t pages = dm_.pdNupPages;
    for (const OrderButton& button : kOrderButtons) {
        SetButtonFace(Item(button.id), OrderIconId(button, pages, IsPortrait()),
                      GetPageOrderTextId(dm_.dmOrientation, pages, button.order));
        Item(button.id).Send(BM_SETCHECK, button.order == dm_.pdNupOrder);
    }

    const bool grid = pages != 2;
    const RECT first = Item(IDC_ORDER_RIGHT_THEN_DOWN).Bounds();
    Item(IDC_ORDER_LEFT_THEN_DOWN).MoveTo(first.left + (grid ? 2 : 1) * orderSpacing_, first.top);
    ShowItems({IDC_ORDER_DOWN_THEN_RIGHT, IDC_ORDER_DOWN_THEN_LEFT}, grid);
}

} // namespace kt::sheets
