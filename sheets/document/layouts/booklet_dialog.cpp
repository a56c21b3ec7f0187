#include "sheets/document/layouts/booklet_dialog.h"

#include "common/model/model_query.h"
#include "common/resources/icons.h"
#include "common/resources/options.h"

namespace kt::sheets {
namespace {

constexpr SIZE kButtonSize{36, 44};

/// For a model that does not say how many sheets can be folded together.
constexpr COMBO_ITEM kUsualGroups[] = {{IDS_BOOKLET_GROUP_ALL, 0},
                                       {IDS_BOOKLET_GROUP_1, 1},
                                       {IDS_BOOKLET_GROUP_2, 2},
                                       {IDS_BOOKLET_GROUP_4, 4},
                                       {IDS_BOOKLET_GROUP_8, 8}};

} // namespace

void CBookletDialog::SetUpControls()
{
    SetButtonFace(Item(IDC_BINDING_LEFT), IDI_BOOKLET_LEFT, IDS_BINDING_LEFT);
    SetButtonFace(Item(IDC_BINDING_RIGHT), IDI_BOOKLET_RIGHT, IDS_BINDING_RIGHT);
    Item(IDC_BINDING_RIGHT).Offer(Has(QueryOrZero<BOOKLET_RECORD>(context_.binding).flags, BookletFlags::RightBinding));
    MakeRoomForIcons({.groupId = IDC_BINDING_GROUP, .firstId = IDC_BINDING_LEFT, .count = 2, .columns = 2},
                     kButtonSize);
    Bind(binding_, dm_.pdBookletMode);

    if (const OptionList groups = context_.pOptionModel->GetOptionNodes(Feature::BookletGroup); !groups.empty())
        FillComboFromOptionList(sheets_, groups);
    else
        FillComboFromIdTable(sheets_, kUsualGroups);
    Bind(sheets_, dm_.pdFeature39);
    BindPageTurn(turn_, dm_.pdBookletOption288);

    const auto limits = QueryOne<BOOKLET_LIMITS>(context_.binding);
    gutter_.SetUp(dm_, limits ? std::optional(limits->gutter) : std::nullopt, dm_.pdBookletGutter);
}

void CBookletDialog::OnOK()
{
    gutter_.Clamp();
    dm_.pdBookletGutter = gutter_.Dots();
    CLayoutDialog::OnOK();
}

} // namespace kt::sheets
