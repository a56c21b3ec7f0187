/*
 * Connects the controls for paper, 2-sided printing and layout to the sheet's working settings in
 * dm_. Each of the three parts has a set-up step, which runs once and attaches the handlers, and a
 * refresh step, which rewrites the controls from dm_. A handler changes dm_ first and then calls
 * OnEdited, or AfterDialog where a dialog may have done the editing. The dialogs opened from here
 * get the same context as the page. On activation the page also makes sure that the preview and
 * the button below it have room.
 */
#include "sheets/document/paper/paper_layout_page.h"

#include "common/model/model_query.h"
#include "sheets/core/papers.h"
#include "sheets/core/revision/revise.h"
#include "sheets/device/custom_paper_list_dialog.h"
#include "sheets/document/layouts/booklet_dialog.h"
#include "sheets/document/layouts/fit_dialog.h"
#include "sheets/document/layouts/nup_dialog.h"
#include "sheets/document/layouts/poster_dialog.h"
#include "sheets/document/layouts/zoom_dialog.h"
#include "sheets/document/paper/cover_sheet_dialog.h"
#include "sheets/document/paper/option_pair_dialog.h"
#include "sheets/document/paper/paper_choice.h"
#include "sheets/document/paper/sheet_growth.h"
#include "sheets/framework/control_layout.h"
#include "sheets/framework/setting_lookups.h"

namespace kt::sheets {
namespace {

/// An item's value is the orientation, then whether the page is upside down.
constexpr COMBO_ITEM kOrientations[] = {{IDS_PORTRAIT, Packed(DMORIENT_PORTRAIT, kOff)},
                                        {IDS_LANDSCAPE, Packed(DMORIENT_LANDSCAPE, kOff)},
                                        {IDS_PORTRAIT_ROTATED, Packed(DMORIENT_PORTRAIT, kOn)},
                                        {IDS_LANDSCAPE_ROTATED, Packed(DMORIENT_LANDSCAPE, kOn)}};
// RefreshPaper offers just this many entries from the front of kOrientations when the page cannot
// be turned by 180 degrees, so the upright ones must stay first.
constexpr size_t kUprightOrientations = 2;

constexpr std::initializer_list<int> kMarginControls = {IDC_MARGIN_LABEL, IDC_MARGIN, IDC_MARGIN_SPIN,
                                                        IDC_MARGIN_RANGE};

// Gives the dialogs one common signature, so that kLayoutButtons can hold them as plain function
// pointers.
template <class Dialog>
int RunDialog(SHEET_CONTEXT& context, ui::Window page)
{
    return Dialog(context, page).DoModal();
}

/// An item's value is whether it has a margin, then the value of dmDuplex.
std::vector<COMBO_ITEM> DuplexItems(const SHEET_CONTEXT& context, bool withMargins)
{
    // The loop walks this list while the other one grows, since adding to the list being walked
    // could invalidate its iterators. The plain entries come first, then one with a margin for
    // each that is 2-sided: 1-sided, long edge and short edge give 3 + 2 = 5 entries.
    const std::vector<COMBO_ITEM> plain = AllowedItems(context.optionLists.duplex);
    std::vector<COMBO_ITEM> items = plain;
    for (const COMBO_ITEM& item : plain) {
        if (!withMargins || item.data == DMDUP_SIMPLEX) continue;
        const auto names = QueryOne<DUPLEX_NAMES>(context.binding, item.data.number);
        // The high word marks the margin and the low word keeps dmDuplex; the handlers in
        // SetUpDuplex take them apart in that order. Without a record of names the plain name is
        // used again.
        items.push_back({names ? names->withMarginNameId : item.stringId, Packed(kOn, item.data), item.iconId});
    }
    return items;
}

UINT DuplexLabelId(const SHEET_CONTEXT& context)
{
    if (!context.pAvailability->HasDuplexMode2()) return IDS_DUPLEX_LABEL;
    // Where the model has the second mode, the label names the method in use. Any value but
    // kSecondDuplexKind counts as the first.
    return context.dmWorking.pdFeature21 == kSecondDuplexKind ? IDS_DUPLEX_KIND_2_LABEL : IDS_DUPLEX_KIND_1_LABEL;
}

} // namespace

// One row for each layout: its button and face, the capability and feature that decide whether it
// can be chosen, and the dialog that sets it up. A null runDialog means that the layout is entered
// at once.
struct CPaperLayoutPage::LayoutButton {
    int id;
    LayoutMode layout;
    UINT iconId;
    UINT textId;
    // The plain layout has none of these.
    CapsB offer{};
    Feature feature{};
    int (*runDialog)(SHEET_CONTEXT&, ui::Window) = nullptr;
};

// The header fixes the number of rows at 6, so a new layout needs a change there too.
const CPaperLayoutPage::LayoutButton CPaperLayoutPage::kLayoutButtons[] = {
    {IDC_LAYOUT_NONE, LayoutMode::None, IDI_LAYOUT_NONE, IDS_LAYOUT_NONE},
    {IDC_LAYOUT_NUP, LayoutMode::Nup, IDI_LAYOUT_NUP, IDS_LAYOUT_NUP, CapsB::Nup, Feature::Nup,
     RunDialog<CNupDetailDialog>},
    {IDC_LAYOUT_BOOKLET, LayoutMode::Booklet, IDI_LAYOUT_BOOKLET, IDS_LAYOUT_BOOKLET, CapsB::Booklet, Feature::Booklet,
     RunDialog<CBookletDialog>},
    {IDC_LAYOUT_FIT, LayoutMode::FitToPaper, IDI_LAYOUT_FIT, IDS_LAYOUT_FIT, CapsB::FitToPaper, Feature::FitToPaper,
     RunDialog<CFitToPaperDialog>},
    {IDC_LAYOUT_ZOOM, LayoutMode::Zoom, IDI_LAYOUT_ZOOM, IDS_LAYOUT_ZOOM, CapsB::Zoom, Feature::Zoom,
     RunDialog<CZoomDialog>},
    {IDC_LAYOUT_POSTER, LayoutMode::Poster, IDI_LAYOUT_POSTER, IDS_LAYOUT_POSTER, CapsB::Poster, Feature::Poster,
     RunDialog<CPosterDialog>},
};

void CPaperLayoutPage::OnInitDialog()
{
    SetUpPaper();
    SetUpDuplex();
    SetUpLayouts();
    defaults_.OnClick([this] { RestoreDefaults(); });
    // Where the template puts the button beside or over the preview, it moves below it. Whether
    // the page has room for that is settled at the first activation.
    if (defaults_.Bounds().top < preview_.Bounds().bottom) PlaceDefaultsButton();
}

bool CPaperLayoutPage::OnSetActive()
{
    GrowSheetToFitPage();
    return CPreviewPage::OnSetActive();
}

void CPaperLayoutPage::RefreshControls()
{
    RefreshPaper();
    RefreshDuplex();
    RefreshLayouts();
    ShowBoundValues();
    RefreshPreview();
    // The control that had the focus may just have been disabled.
    if (!GetFocus() && GetActiveWindow()) Send(WM_NEXTDLGCTL);
}

// Paper

void CPaperLayoutPage::SetUpPaper()
{
    const CFeatureAvailability& availability = *context_.pAvailability;
    Item(IDC_OPEN_CUSTOM_PAPERS).Offer(availability.IsCustomPaperSupported());
    Item(IDC_OPEN_COVER_SHEETS).Offer(availability.HasModelInfo57());
    ShowItems({IDC_MEDIA_TYPE_LABEL, IDC_MEDIA_TYPE}, availability.LacksMediaFlag1());
    FillPaperSizeCombo();

    Bind(source_, dm_.dmDefaultSource);
    Bind(media_, dm_.dmMediaType);
    paper_.OnChoose<int16_t>([this](int16_t paper) {
        ChoosePaper(context_, dm_, paper);
        OnEdited();
    });
    outputPaper_.OnChoose<int16_t>([this](int16_t paper) {
        SetOutputPaper(context_, dm_, paper);
        // SetOutputPaper leaves the layout alone, so the fit layout and the zoom are brought into
        // line here. ChoosePaper does both by itself.
        SyncFitToPaperLayout(dm_);
        KeepZoomWithinLimits(context_, dm_);
        OnEdited();
    });
    orientation_.OnChoose([this](int value) {
        // For landscape, DMORIENT_LANDSCAPE (2) is in the high word, and the low word tells
        // whether the page is upside down.
        ChooseOrientation(dm_, HIWORD(value), LOWORD(value));
        OnEdited();
    });
    OnClick(IDC_OPEN_CUSTOM_PAPERS, [this] { EditUserPapers(); });
    OnClick(IDC_OPEN_COVER_SHEETS, [this] { AfterDialog(RunDialog<CCoverSheetDialog>(context_, *this)); });
}

void CPaperLayoutPage::RefreshPaper()
{
    // Only a constraint on the paper size can change which papers are forbidden. Otherwise the
    // list from SetUpPaper or EditUserPapers still holds.
    if (context_.pOptionModel->IsConstrained(Feature::PaperSize)) FillPaperSizeCombo();
    paper_.SelectData(dm_.dmPaperSize);
    FillOutputPaperCombo(outputPaper_, context_, dm_, context_.pAvailability.get());
    // An output paper that the list lacks leaves the box empty, so that no other paper looks
    // chosen; dm_ keeps its value.
    if (!outputPaper_.SelectData(dm_.pdOutputPaperSize)) outputPaper_.Select(std::nullopt);
    UpdateCombo(source_, AllowedItems(context_.optionLists.sources), dm_.dmDefaultSource);
    UpdateCombo(media_, AllowedItems(context_.optionLists.media), dm_.dmMediaType);
    EnableItems({IDC_MEDIA_TYPE_LABEL, IDC_MEDIA_TYPE}, media_.Count() > 0);

    // The printer must be able to rotate, and the other settings must allow it at the moment.
    const bool canRotate = Has(dm_.pdCapsA, CapsA::Rotate180) && IsAllowed(Feature::Rotate180, kOn);
    UpdateCombo(orientation_,
                std::span(kOrientations).first(canRotate ? std::size(kOrientations) : kUprightOrientations),
                Packed(dm_.dmOrientation, dm_.pdFeature7));
}

void CPaperLayoutPage::FillPaperSizeCombo() const
{
    std::vector<ui::ItemList::Entry> entries;
    for (const OPTION_NODE& paper : context_.optionLists.papers) {
        if (paper.forbidden) continue;
        // A paper without a text is left out, as a blank entry could not be told from others.
        if (const std::wstring text = GetPaperListText(context_, paper.value); !text.empty())
            entries.push_back({text, paper.value});
    }
    paper_.Replace(entries);
}

void CPaperLayoutPage::EditUserPapers()
{
    CCustomPaperListDialog dialog(context_, *this, dm_.dmPaperSize);
    // An id of 0 means that no paper was picked, so OK alone does not change the document's paper.
    const bool chosen = dialog.DoModal() == IDOK && dialog.GetSelectedPaperId() != 0;
    // The papers are saved as they are edited, so Cancel does not take that back.
    if (dialog.IsTableChanged()) {
        // The order matters: the combo box is filled from the option lists, so these must be
        // renewed first. FollowUserPapers then repairs dm_ before ChoosePaper below, so that a
        // paper picked in the dialog has the last word.
        context_.pOptionModel->RefreshCustomPaperOptions(*context_.pUserPapers);
        RefreshOptionLists(context_);
        FillPaperSizeCombo();
        FollowUserPapers(context_, dm_);
    }
    if (chosen) ChoosePaper(context_, dm_, dialog.GetSelectedPaperId());
    // A changed table counts as OK even after Cancel, because FollowUserPapers may have changed
    // dm_ by then.
    AfterDialog(chosen || dialog.IsTableChanged() ? IDOK : IDCANCEL);
}

// 2-sided printing

void CPaperLayoutPage::SetUpDuplex()
{
    const bool offered = context_.pAvailability->HasAnyDuplexMode();
    ShowItems({IDC_DUPLEX_LABEL, IDC_DUPLEX}, offered);
    // The margin's own controls appear only where it is a free length and not a part of the
    // 2-sided list.
    ShowItems(kMarginControls, offered && !marginInList_);

    const auto margins = QueryOne<BINDING_MARGIN_RECORD>(context_.binding);
    // The field is set up even when its controls are hidden, because the margin entries of the
    // list take their width from its maximum.
    margin_.SetUp(dm_, margins ? std::optional(margins->limits) : std::nullopt, dm_.pdBindingMargin);
    margin_.OnChange([this] {
        dm_.pdBindingMargin = margin_.Dots();
        OnEdited();
    });

    duplex_.SetIconCallback([this](int value) { return GetDuplexIconId(dm_, LOWORD(value), HIWORD(value)); });
    duplex_.OnChoose([this](int value) {
        dm_.dmDuplex = LOWORD(value);
        // An entry with a margin stands for the widest one and a plain entry for none. Without
        // margins in the list, the width set in the field is left alone.
        if (marginInList_) dm_.pdBindingMargin = HIWORD(value) ? margin_.Maximum() : 0;
        OnEdited();
    });
    OnClick(IDC_OPEN_OPTION_PAIR, [this] { AfterDialog(RunDialog<COptionPairDialog>(context_, *this)); });
}

void CPaperLayoutPage::RefreshDuplex()
{
    Item(IDC_DUPLEX_LABEL).SetText(LoadString(DuplexLabelId(context_)));
    const bool withMargins = ListsMargins();
    // A 1-sided job may still carry a margin in dm_, but the list has no such entry, so the margin
    // is dropped from the value to select.
    const bool hasMargin = withMargins && dm_.dmDuplex != DMDUP_SIMPLEX && dm_.pdBindingMargin != 0;
    duplex_.SetItems(DuplexItems(context_, withMargins));
    duplex_.SelectByData(Packed(hasMargin, dm_.dmDuplex));

    margin_.Show(dm_, dm_.pdBindingMargin);
    EnableItems(kMarginControls, IsAllowed(Feature::BindingMargin, kOn));
    // The button is shown by what the model has and enabled by what the current settings leave
    // open.
    Item(IDC_OPEN_OPTION_PAIR).Show(COptionPairDialog::IsOffered(dm_));
    Item(IDC_OPEN_OPTION_PAIR).Enable(COptionPairDialog::HasChoices(context_));
}

/// That the job is 1-sided does not rule the margins out: choosing one of them makes it 2-sided.
bool CPaperLayoutPage::ListsMargins() const
{
    // No blocker at all also gives true. With Duplex as the only one the margins stay listed; any
    // further blocker takes them out.
    return marginInList_ && std::ranges::all_of(context_.pOptionModel->GetBlockingSettings(Feature::BindingMargin, kOn),
                                                [](Setting blocker) { return blocker == Setting::Duplex; });
}

// Layouts

void CPaperLayoutPage::SetUpLayouts()
{
    std::vector<CONTROL_GROUP> groups;
    for (const LayoutButton& button : kLayoutButtons) {
        SetButtonFace(Item(button.id), button.iconId, button.textId);
        // The handler keeps a reference to the row, which holds because the table is static.
        OnClick(button.id, [this, &button] { ChooseLayout(button); });
        // Booklet is the one layout whose button is hidden, when there is no 2-sided mode. The
        // others stay visible and are at most disabled by RefreshLayouts.
        groups.push_back(
            {{button.id}, button.layout != LayoutMode::Booklet || context_.pAvailability->HasAnyDuplexMode()});
    }
    ShowControlGroups(*this, groups, Direction::Horizontal);
}

void CPaperLayoutPage::RefreshLayouts() const
{
    std::wstring name;
    for (const LayoutButton& button : kLayoutButtons) {
        const bool chosen = button.layout == dm_.pdLayoutMode;
        Item(button.id).Enable(IsLayoutAllowed(button));
        // BM_SETCHECK causes no click notification, so a refresh does not run ChooseLayout.
        Item(button.id).Send(BM_SETCHECK, chosen);
        if (chosen) name = LoadString(button.textId);
    }
    Item(IDC_LAYOUT_NAME).SetText(name);
}

bool CPaperLayoutPage::IsLayoutAllowed(const LayoutButton& button) const
{
    // The plain row has no capability or feature to test, so the paper alone decides: one above
    // the printer's maximum cannot be printed without a layout.
    if (button.layout == LayoutMode::None) return !PaperExceedsMaximum(context_.binding, dm_.dmPaperSize);
    if (button.layout == LayoutMode::Booklet && !context_.pAvailability->IsBookletAvailable()) return false;
    return Has(dm_.pdCapsB, button.offer) && IsAllowed(button.feature, button.layout);
}

void CPaperLayoutPage::ChooseLayout(const LayoutButton& button)
{
    // A radio button also reports a click when it merely gets the focus.
    if (Item(button.id).Send(BM_GETCHECK) != BST_CHECKED) return;

    // Someone who walks through the buttons with the arrow keys does not want a dialog at each of them.
    if (!button.runDialog || ui::IsArrowKeyDown()) {
        // No dialog follows, so the layout is entered here and the edit is reported as if a dialog
        // had been accepted.
        EnterLayout(context_, dm_, button.layout);
        return AfterDialog(IDOK);
    }

    const int result = button.runDialog(context_, *this);
    AfterDialog(result);
    const auto current = std::ranges::find(kLayoutButtons, dm_.pdLayoutMode, &LayoutButton::layout);
    // After Cancel the focus is still on a button whose layout was not accepted. It returns to the
    // button of the layout in dm_, or to the plain one when no row matches.
    if (result != IDOK) Item(current != std::end(kLayoutButtons) ? current->id : IDC_LAYOUT_NONE).Focus();
}

// The button below the preview

void CPaperLayoutPage::RestoreDefaults()
{
    REVISE_CONTEXT revision = context_.ReviseContext();
    revision.keepJobSettings = true;
    // This one setting is carried around the revision by hand, so that the defaults do not replace
    // it.
    const auto settingsToStore = dm_.pdOption936;
    ReviseDevmodeCore(revision, &context_.dmDefaults, dm_, ReviseType::Revise);
    dm_.pdOption936 = settingsToStore;
    context_.bDeptCodeDone = false;
    AfterDialog(IDOK);
}

void CPaperLayoutPage::PlaceDefaultsButton() const
{
    constexpr int kGap = 3;
    // A preview that ends at 300 puts the top of the button at 303.
    defaults_.MoveTo(defaults_.Bounds().left, preview_.Bounds().bottom + kGap);
}

void CPaperLayoutPage::GrowSheetToFitPage()
{
    // The first activation measures and grows; later ones only restore the height found then. A
    // stored 0 makes the comparison false, so a page that did not grow is left alone.
    if (grownHeight_) {
        // The sheet gives a page its old size back each time that it shows it.
        if (ui::Height(Bounds()) < *grownHeight_) Resize(ui::Width(Bounds()), *grownHeight_);
        return;
    }

    constexpr int kRoomAroundButton = 12;
    // With the preview's bottom at 300, a button 23 high and a client area of 310, 300 + 23 + 12 -
    // 310 = 25 pixels are missing. A client area of 340 gives -5, and nothing grows.
    const int missing =
        preview_.Bounds().bottom + ui::Height(defaults_.Bounds()) + kRoomAroundButton - ui::Height(ClientRect());
    grownHeight_ = missing > 0 && GrowSheet(*this, missing) ? ui::Height(Bounds()) : 0;
    if (missing > 0) PlaceDefaultsButton();
}

} // namespace kt::sheets
