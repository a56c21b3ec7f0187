/*
 * Lets the user assign a paper and a media type to each paper tray. The table of tray records is
 * what the page edits; the tray list and the two selection lists are rebuilt from it. A choice
 * goes through Load into the record of the current tray, and RefreshControls then brings all the
 * controls in line, since a new paper also changes which media fit.
 */
#include "sheets/device/tray_paper_page.h"

#include "common/system/printer.h"
#include "sheets/core/display_names.h"
#include "sheets/core/events/printer_values.h"
#include "sheets/core/papers.h"

namespace kt::sheets {
namespace {

constexpr int16_t kNotSet = 0;

} // namespace

CTrayPaperPage::CTrayPaperPage(SHEET_CONTEXT& context) : CDevicePage(IDD_TRAY_PAPER, context)
{
    // Publishing depends on the result of the first call and is left out when that gives false.
    if (StoreMetricCountry(context.hPrinter)) PublishPrinterInDirectory(context.hPrinter);
}

void CTrayPaperPage::OnInitDialog()
{
    trays_.AlignColumns(Item(IDC_TRAY_SOURCE_HEADING), {Item(IDC_TRAY_PAPER_HEADING), Item(IDC_TRAY_MEDIA_HEADING)});
    for (const int id : {IDC_TRAY_MEDIA_HEADING, IDC_TRAY_MEDIA_LABEL, IDC_TRAY_MEDIA})
        Item(id).Offer(offersMedia_);

    trays_.OnChoose<int16_t>([this](int16_t source) {
        // Must be set first, because RefreshControls selects this tray again after refilling the
        // list.
        current_ = source;
        RefreshControls();
    });
    paper_.OnChoose<int16_t>([this](int16_t paper) { Load(&FORM_TRAY_RECORD::paper, paper); });
    media_.OnChoose<int16_t>([this](int16_t media) { Load(&FORM_TRAY_RECORD::media, media); });
}

void CTrayPaperPage::RefreshControls()
{
    // The order matters: trays that are gone leave the table before the list is filled, and
    // filling may add records, so the record of the current tray is looked up only afterwards.
    table_.RemoveUninstalledTrays(*context_.pInstalledOptions);
    FillTrayList();
    // If the current tray is no longer listed, the first one takes its place; with an empty list
    // `current_` becomes 0.
    if (!trays_.SelectData(current_)) trays_.Select(0);
    current_ = trays_.SelectedData<int16_t>().value_or(0);

    const FORM_TRAY_RECORD* tray = table_.FindByTray(current_);
    paper_.Enable(tray);
    media_.Enable(tray && offersMedia_);
    if (!tray) return;
    FillPapers(*tray);
    FillMedia(*tray);
}

void CTrayPaperPage::FillTrayList()
{
    trays_.Clear();
    for (const OPTION_NODE& option : rules_.GetOptionNodes(Feature::PaperSource)) {
        const int16_t source = option.value;
        if (source == DMBIN_AUTO || rules_.IsBlockedBy(Feature::PaperSource, source, Setting::InstalledOptions))
            continue;
        // Every listed tray needs a record, as the lines below and Load depend on finding one.
        if (!table_.FindByTray(source)) table_.SetRecord({.source = source});

        const FORM_TRAY_RECORD& tray = *table_.FindByTray(source);
        // The tabs divide the line into the columns that OnInitDialog aligned with the headings.
        std::wstring line = LoadString(option.stringId) + L'\t' + PaperText(tray.paper);
        if (offersMedia_) line += L'\t' + MediaText(tray.media);
        trays_.Add(line, source);
    }
}

void CTrayPaperPage::FillPapers(const FORM_TRAY_RECORD& tray)
{
    paper_.Clear();
    paper_.Add(PaperText(kNotSet), kNotSet);
    for (const OPTION_NODE& option : rules_.GetOptionNodes(Feature::PaperSize)) {
        const int16_t paper = option.value;
        // Leaves out papers that the rules forbid for this tray and those too large for the model.
        // "Not set" above is always there, so an assignment can be undone.
        if (!rules_.IsForbiddenByRule(Feature::PaperSource, tray.source, Setting::Paper, RuleValueOf(paper)) &&
            !PaperExceedsMaximum(context_.binding, paper))
            paper_.Add(PaperText(paper), paper);
    }
    paper_.SelectData(tray.paper);
}

void CTrayPaperPage::FillMedia(const FORM_TRAY_RECORD& tray)
{
    media_.Clear();
    media_.Add(MediaText(kNotSet), kNotSet);
    for (const OPTION_NODE& media : rules_.GetOptionNodes(Feature::MediaType)) {
        // A medium must suit both the tray and the chosen paper. While no paper is set, only the
        // tray counts.
        if (!rules_.IsForbiddenByRule(Feature::PaperSource, tray.source, Setting::MediaType, media.value) &&
            Suits(media.value, tray.paper))
            media_.Add(LoadString(media.stringId), media.value);
    }
    media_.SelectData(tray.media);
}

void CTrayPaperPage::Load(int16_t FORM_TRAY_RECORD::*field, int16_t value)
{
    FORM_TRAY_RECORD* tray = table_.FindByTray(current_);
    if (!tray) return;
    tray->*field = value;
    // A new paper may rule out the medium chosen earlier, which is then unset rather than left in
    // a forbidden pair.
    if (!Suits(tray->media, tray->paper)) tray->media = kNotSet;
    MarkModified();
    RefreshControls();
}

std::wstring CTrayPaperPage::PaperText(int16_t paper) const
{
    if (paper == kNotSet) return LoadString(IDS_TRAY_NOT_SET);
    return GetPaperName(Rcb(), context_.binding, context_.pUserPapers.get(), paper);
}

std::wstring CTrayPaperPage::MediaText(int16_t media) const
{
    return LoadString(media == kNotSet ? IDS_TRAY_NOT_SET : GetMediaTypeNameId(context_.binding, media));
}

// The rules know no single user paper, only two kinds of custom paper, so the size decides which
// of them stands for it. The range check takes a tenth of the stored measure: 2970 is passed as
// 297. A paper whose size is not found counts as 0 by 0.
int CTrayPaperPage::RuleValueOf(int16_t paper) const
{
    if (paper < kFirstUserPaper) return paper;
    const PaperSize size = context_.pUserPapers->GetSize(paper).value_or(PaperSize{});
    const bool beyond = IsBeyondNormalCustomRange(context_.binding, size.width / 10, size.length / 10, true);
    return beyond ? kExtendedCustomPaper : kCustomPaper;
}

bool CTrayPaperPage::Suits(int16_t media, int16_t paper) const
{
    // A value that is not set fits with everything, so the rules are asked only about a full pair.
    return media == kNotSet || paper == kNotSet ||
           !rules_.IsForbiddenByRule(Feature::MediaType, media, Setting::Paper, RuleValueOf(paper));
}

} // namespace kt::sheets
