#include "sheets/document/paper/cover_sheet_dialog.h"

#include "common/model/model_query.h"
#include "sheets/framework/lists.h"

namespace kt::sheets {

struct CCoverSheetDialog::CoverSide {
    template <class Value>
    struct Choice {
        Feature feature;
        Value PRIVATE_DEVMODE::*field;
        int labelId;
        int listId;
    };

    CoverFlags flag;
    CapsA offer;
    Feature feature;
    int checkId;
    int noteId;
    Choice<uint16_t> printing;
    Choice<uint16_t> source;
    Choice<uint32_t> media;
};

const CCoverSheetDialog::CoverSide CCoverSheetDialog::kFront{
    .flag = CoverFlags::Cover1,
    .offer = CapsA::Cover1,
    .feature = Feature::Cover1,
    .checkId = IDC_FRONT_COVER,
    .noteId = IDC_FRONT_COVER_NOTE,
    .printing = {Feature::Cover1Print, &PRIVATE_DEVMODE::pdCover1Print, IDC_FRONT_PRINT_LABEL, IDC_FRONT_PRINT},
    .source = {Feature::Cover1Source, &PRIVATE_DEVMODE::pdCover1Source, IDC_FRONT_SOURCE_LABEL, IDC_FRONT_SOURCE},
    .media = {Feature::Cover1Media, &PRIVATE_DEVMODE::pdCover1Media, IDC_FRONT_MEDIA_LABEL, IDC_FRONT_MEDIA},
};

const CCoverSheetDialog::CoverSide CCoverSheetDialog::kBack{
    .flag = CoverFlags::Cover2,
    .offer = CapsA::Cover2,
    .feature = Feature::Cover2,
    .checkId = IDC_BACK_COVER,
    .noteId = IDC_BACK_COVER_NOTE,
    .printing = {Feature::Cover2Print, &PRIVATE_DEVMODE::pdCover2Print, IDC_BACK_PRINT_LABEL, IDC_BACK_PRINT},
    .source = {Feature::Cover2Source, &PRIVATE_DEVMODE::pdCover2Source, IDC_BACK_SOURCE_LABEL, IDC_BACK_SOURCE},
    .media = {Feature::Cover2Media, &PRIVATE_DEVMODE::pdCover2Media, IDC_BACK_MEDIA_LABEL, IDC_BACK_MEDIA},
};

CCoverSheetDialog::Cover::Cover(ui::Dialog& dialog, const CoverSide& side)
    : side(side), used(dialog, side.checkId), printing(dialog, side.printing.listId),
      source(dialog, side.source.listId), media(dialog, side.media.listId)
{}

CCoverSheetDialog::CCoverSheetDialog(SHEET_CONTEXT& context, ui::Window parent)
    : CSettingsDialog(IDD_COVER_SHEETS, context, parent), snapshot_(*context.pOptionModel, *context.pAvailability)
{
    snapshot_.Take(dm_);
}

void CCoverSheetDialog::OnInitDialog()
{
    const CFeatureAvailability& availability = *context_.pAvailability;
    const bool mediaOffered = availability.LacksMediaFlag1();
    const bool hasMedia = mediaOffered && QueryOne<NAMED_ITEM>(context_.binding, ModelInfo::MediaTypes);
    SetUpCover(front_, hasMedia && availability.TestModelInfo57MaskA(CoverItems::Media));
    SetUpCover(back_, hasMedia && availability.TestModelInfo57MaskB(CoverItems::Media));

    ShowItems({IDC_BODY_MEDIA_LABEL, IDC_BODY_MEDIA}, mediaOffered);
    Bind(media_, dm_.dmMediaType);
    Bind(source_, dm_.dmDefaultSource);
    RefreshControls();
}

void CCoverSheetDialog::SetUpCover(Cover& cover, bool mediaOffered)
{
    const CoverSide& side = cover.side;
    ShowItems({side.media.labelId, side.media.listId}, mediaOffered);
    BindFlag(cover.used, dm_.pdCoverFlags, side.flag);
    Bind(cover.printing, dm_.*side.printing.field);
    Bind(cover.source, dm_.*side.source.field);
    Bind(cover.media, dm_.*side.media.field);
}

void CCoverSheetDialog::OnEdited()
{
    ReapplyConstraints(context_, dm_);
    snapshot_.ApplyChanges(dm_);
    snapshot_.ApplyCoverMediaChange(dm_, CoverFlags::Cover1);
    snapshot_.ApplyCoverMediaChange(dm_, CoverFlags::Cover2);
    snapshot_.Take(dm_);
    RefreshControls();
}

void CCoverSheetDialog::RefreshControls()
{
    ListOptions(media_, Feature::MediaType, dm_.dmMediaType);
    ListOptions(source_, Feature::PaperSource, dm_.dmDefaultSource);
    RefreshCover(front_);
    RefreshCover(back_);
    ShowBoundValues();
}

void CCoverSheetDialog::RefreshCover(const Cover& cover) const
{
    const CoverSide& side = cover.side;
    const bool offered = Has(dm_.pdCapsA, side.offer);
    const bool used = offered && Has(dm_.pdCoverFlags, side.flag);
    cover.used.Enable(offered && IsAllowed(side.feature, side.flag));
    EnableItems({side.noteId, side.printing.labelId, side.printing.listId, side.source.labelId, side.source.listId},
                used);
    EnableItems({side.media.labelId, side.media.listId}, used && dm_.*side.printing.field != 0);

    ListOptions(cover.printing, side.printing.feature, dm_.*side.printing.field);
    ListOptions(cover.source, side.source.feature, dm_.*side.source.field);
    ListOptions(cover.media, side.media.feature, dm_.*side.media.field);
}

void CCoverSheetDialog::ListOptions(const ui::ComboBox& list, Feature feature, AnyValue value) const
{
    UpdateCombo(list, AllowedItems(context_.pOptionModel->GetOptionNodes(feature)), value);
}

void CCoverSheetDialog::OnOK()
{
    // What follows from a new media type has been settled here, and the user may have changed the source since.
    context_.pSnapshot->UpdateMediaAndSource(dm_);
    CSettingsDialog::OnOK();
}

} // namespace kt::sheets
