#include "sheets/document/layouts/poster_dialog.h"

#include "common/model/model_query.h"
#include "common/resources/icons.h"

#include <array>

namespace kt::sheets {
namespace {

constexpr SIZE kButtonSize{43, 45};
constexpr int kButtonGap = 5;

struct TileButton {
    int id;
    uint16_t columns;
    uint16_t rows;
    UINT iconId;
    UINT textId;
};

std::array<TileButton, 4> TileButtons(bool portrait)
{
    return {portrait ? TileButton{IDC_TILES_2, 1, 2, IDI_POSTER_1X2, IDS_TILES_1X2}
                     : TileButton{IDC_TILES_2, 2, 1, IDI_POSTER_2X1, IDS_TILES_2X1},
            TileButton{IDC_TILES_4, 2, 2, IDI_POSTER_2X2, IDS_TILES_2X2},
            TileButton{IDC_TILES_9, 3, 3, IDI_POSTER_3X3, IDS_TILES_3X3},
            TileButton{IDC_TILES_16, 4, 4, IDI_POSTER_4X4, IDS_TILES_4X4}};
}

} // namespace

void CPosterDialog::SetUpControls()
{
    for (const TileButton& button : TileButtons(IsPortrait())) {
        SetButtonFace(Item(button.id), button.iconId, button.textId);
        OnClick(button.id, [this, button] {
            dm_.pdPosterColumns = button.columns;
            dm_.pdPosterRows = button.rows;
            RefreshControls();
        });
    }
    ArrangeButtons();

    const auto limits = QueryOne<POSTER_LIMITS>(context_.binding);
    overlap_.SetUp(dm_, limits ? std::optional(limits->overlap) : std::nullopt, dm_.pdPosterOverlap);
}

void CPosterDialog::ArrangeButtons() const
{
    if (!MakeRoomForIcons({.groupId = IDC_TILES_GROUP, .firstId = IDC_TILES_2, .count = 4, .columns = 4}, kButtonSize))
        return;
    for (int id = IDC_TILES_4; id <= IDC_TILES_16; ++id) {
        const RECT previous = Item(id - 1).Bounds();
        Item(id).MoveTo(previous.right + kButtonGap, previous.top);
    }
}

void CPosterDialog::RefreshControls()
{
    const auto limits = context_.pOptionModel->GetPosterTileLimits(dm_);
    for (const TileButton& button : TileButtons(IsPortrait())) {
        Item(button.id).Send(BM_SETCHECK, button.columns == dm_.pdPosterColumns && button.rows == dm_.pdPosterRows);
        if (limits) Item(button.id).Enable(limits->Allow(button.columns, button.rows));
    }
    Item(IDOK).Enable(!limits || limits->Allow(2, 2));
    CLayoutDialog::RefreshControls();
}

void CPosterDialog::OnOK()
{
    overlap_.Clamp();
    dm_.pdPosterOverlap = overlap_.Dots();
    CLayoutDialog::OnOK();
}

} // namespace kt::sheets
