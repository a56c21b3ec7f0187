#include "sheets/document/layouts/layout_dialog.h"

#include "sheets/core/display_names.h"
#include "sheets/document/paper/paper_choice.h"
#include "sheets/framework/control_layout.h"
#include "sheets/framework/setting_lookups.h"

namespace kt::sheets {

void EnterLayout(const SHEET_CONTEXT& context, DRIVER_DEVMODE& dm, LayoutMode layout)
{
    dm.pdLayoutMode = layout;
    if (layout == LayoutMode::None) SetOutputPaper(context, dm, kSameAsPaperSize);
    if (layout == LayoutMode::FitToPaper) ProposeOutputPaper(context, dm);
    if (layout == LayoutMode::Poster && !IsValidPosterTiles(dm)) SetPosterTiles2x2(dm);
}

void CLayoutDialog::OnInitDialog()
{
    EnterLayout(context_, dm_, layout_);
    // Leaving a booklet turns 2-sided printing off, which the preview is to show.
    if (layout_ != LayoutMode::Booklet) context_.pSnapshot->ApplyChanges(dm_);
    ReapplyConstraints(context_, dm_);

    SetUpPapers();
    preview_.Attach(context_, PreviewMode::Dialog, &dm_);
    SetUpControls();
    RefreshControls();
}

void CLayoutDialog::SetUpPapers()
{
    Item(IDC_DOCUMENT_PAPER)
        .SetText(GetPaperName(Rcb(), context_.binding, context_.pUserPapers.get(), dm_.dmPaperSize));

    const bool fitting = layout_ == LayoutMode::FitToPaper;
    FillOutputPaperCombo(outputPaper_, context_, dm_, context_.pAvailability.get(), !fitting);
    if (fitting && !outputPaper_.SelectData(dm_.pdOutputPaperSize) && outputPaper_.Count() > 0)
        SetOutputPaper(context_, dm_, outputPaper_.DataAt<int16_t>(0));

    outputPaper_.OnChoose<int16_t>([this](int16_t paper) {
        SetOutputPaper(context_, dm_, paper);
        OnOutputPaperChanged();
        RefreshControls();
    });
}

void CLayoutDialog::RefreshControls()
{
    outputPaper_.SelectData(dm_.pdOutputPaperSize);
    ShowBoundValues();
    preview_.Invalidate();
}

void CLayoutDialog::BindPageTurn(ui::ComboBox& list, PageTurn& field)
{
    constexpr COMBO_ITEM kTurns[] = {
        {IDS_TURN_LEFT, PageTurn::Left}, {IDS_TURN_RIGHT, PageTurn::Right}, {IDS_TURN_NONE, PageTurn::None}};
    FillComboFromIdTable(list, kTurns);
    Bind(list, field);
}

bool CLayoutDialog::MakeRoomForIcons(const ButtonGrid& grid, SIZE needed) const
{
    constexpr int kRowGap = 2;
    Growth growth;
    for (int index = 0; index < grid.count; ++index) {
        const ui::Window button = Item(grid.firstId + index);
        growth = GrowControlToSize(button, needed);
        if (!growth || index < grid.columns) continue;
        const RECT above = Item(grid.firstId + index - grid.columns).Bounds();
        button.MoveBy(0, std::max<int>(0, above.bottom + kRowGap - button.Bounds().top));
    }
    ApplyControlGrowth(Item(grid.groupId), growth.Only(Direction::Vertical));
    return static_cast<bool>(growth);
}

} // namespace kt::sheets
