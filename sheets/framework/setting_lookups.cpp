/*
 * Translates setting values into text ids, icon ids, hole counts and paper lists for the pages and
 * the preview. Most functions check a value's range and then use it as an index into a table, so
 * the order of a table's entries must follow the numbering of the setting. Punching goes further:
 * GetPunchIconId asks GetPunchHoleCount, which reads the model data for the installed finisher.
 * Nothing is kept between calls; everything comes from the DEVMODE, the context and the current
 * resource module.
 */
#include "sheets/framework/setting_lookups.h"

#include "common/jobs/nup_grid.h"
#include "common/model/model_query.h"
#include "common/resources/framework.h"
#include "common/resources/icons.h"
#include "common/settings/finishing_codes.h"
#include "common/settings/job_flags.h"
#include "sheets/core/display_names.h"
#include "sheets/core/measure_value.h"
#include "sheets/core/papers.h"

namespace kt::sheets {
namespace {

/// The render mode goes before the resolution.
RenderFlags RenderFlagsOf(const MODEL_BINDING& binding, const DRIVER_DEVMODE& dm)
{
    // A record for the render mode is final even if its flags are all clear; the resolution is
    // asked only when there is no such record.
    if (const auto mode = QueryOne<RENDER_MODE_FLAGS>(binding, dm.pdRenderMode)) return mode->flags;
    return QueryOrZero<RESOLUTION_RECORD>(binding, dm.pdResolutionKind).flags;
}

int HoleCount(PunchMask punches)
{
    // The first match wins: a mask with both TwoHoles and FourHoles counts as 2.
    return Has(punches, PunchMask::TwoHoles)     ? 2
           : Has(punches, PunchMask::ThreeHoles) ? 3
           : Has(punches, PunchMask::FourHoles)  ? 4
                                                 : 0;
}

} // namespace

UINT GetPageOrderTextId(int16_t orientation, int pagesPerSheet, int order)
{
    constexpr UINT kGrid[] = {IDS_ORDER_RIGHT_THEN_DOWN, IDS_ORDER_DOWN_THEN_RIGHT, IDS_ORDER_DOWN_THEN_LEFT,
                              IDS_ORDER_LEFT_THEN_DOWN};
    // With two pages only the first and last orders get names of their own: order 0 reads left to
    // right on portrait and top to bottom on landscape. Orders 1 and 2 keep the names of the grid.
    constexpr UINT kSideBySide[] = {IDS_ORDER_LEFT_TO_RIGHT, kGrid[1], kGrid[2], IDS_ORDER_RIGHT_TO_LEFT};
    constexpr UINT kStacked[] = {IDS_ORDER_TOP_TO_BOTTOM, kGrid[1], kGrid[2], IDS_ORDER_BOTTOM_TO_TOP};
    if (order < 0 || order >= std::ssize(kGrid)) return 0;
    if (pagesPerSheet != 2) return kGrid[order];
    return orientation == DMORIENT_PORTRAIT ? kSideBySide[order] : kStacked[order];
}

bool IsPageTurned(const DRIVER_DEVMODE& dm)
{
    const Grid grid = NupGrid(dm.pdNupPages);
    const bool turnedByLayout =
        dm.pdLayoutMode == LayoutMode::Booklet || (dm.pdLayoutMode == LayoutMode::Nup && grid.columns != grid.rows);
    // Two turns cancel out: a portrait booklet is shown on its side, a landscape booklet upright.
    // N-up turns the sheet only when its grid has unequal sides.
    return (dm.dmOrientation != DMORIENT_PORTRAIT) != turnedByLayout;
}

UINT GetDuplexIconId(const DRIVER_DEVMODE& dm, int16_t duplex, bool withMargin)
{
    // For one side, the long edge and the short edge: portrait, then landscape, each without and with a margin.
    constexpr UINT kIcons[2][2][3] = {
        {{IDI_PORTRAIT_SIMPLEX, IDI_PORTRAIT_LONG_EDGE, IDI_PORTRAIT_SHORT_EDGE},
         {IDI_PORTRAIT_SIMPLEX, IDI_PORTRAIT_LONG_EDGE_MARGIN, IDI_PORTRAIT_SHORT_EDGE_MARGIN}},
        {{IDI_LANDSCAPE_SIMPLEX, IDI_LANDSCAPE_LONG_EDGE, IDI_LANDSCAPE_SHORT_EDGE},
         {IDI_LANDSCAPE_SIMPLEX, IDI_LANDSCAPE_LONG_EDGE_MARGIN, IDI_LANDSCAPE_SHORT_EDGE_MARGIN}},
    };
    // An unknown value gives the portrait simplex icon even for a turned page. SidesIcon relies on
    // getting a simplex id here.
    if (duplex < DMDUP_SIMPLEX || duplex > DMDUP_HORIZONTAL) return IDI_PORTRAIT_SIMPLEX;
    // DMDUP_SIMPLEX is 1, so DMDUP_HORIZONTAL, which is 3, picks column 2, the short edge. The two
    // flags serve as indexes 0 and 1.
    return kIcons[IsPageTurned(dm)][withMargin][duplex - DMDUP_SIMPLEX];
}

bool IsOneBitRasterMode(const SHEET_CONTEXT& context)
{
    // This looks at the working DEVMODE, so a dialog that edits a copy gets the answer for the
    // settings outside it.
    const DRIVER_DEVMODE& dm = context.dmWorking;
    return Has(dm.pdCapsB, CapsB::RasterMode) && dm.pdRasterMode == 1 &&
           !Has(RenderFlagsOf(context.binding, dm), RenderFlags::ColorBands);
}

bool IsOneBitRasterModeRestricted(const SHEET_CONTEXT& context)
{
    return IsOneBitRasterMode(context) &&
           Has(RenderFlagsOf(context.binding, context.dmWorking), RenderFlags::SolidText);
}

int GetPunchHoleCount(const MODEL_BINDING& binding, const CInstalledOptions& options, const DRIVER_DEVMODE& dm,
                      int position)
{
    const INSTALLED_OPTION* finisher = options.FindInstalled(OptionClass::Finishers);
    if (!finisher || !Has(finisher->value, OptionValue::PunchUnit)) return 0;

    const int16_t orientation = GetEffectiveOrientation(dm);
    // Positions 1, 2 and 3 are top, left and right, as in the table of GetPunchIconId. Left and
    // right on portrait and top on landscape all lie along the sheet's long edge, and their bits
    // sit kLandscapePunchShift higher in the mask.
    const bool otherEdge = (orientation == DMORIENT_PORTRAIT && (position == 2 || position == 3)) ||
                           (orientation == DMORIENT_LANDSCAPE && position == 1);
    // Where the chosen bin says nothing about the paper, another bin's word is better than none.
    int count = 0;
    for (const auto& row : QueryAll<BIN_PAPER_RECORD>(binding, ModelInfo::Finishers, finisher->key)) {
        if (row.paper != GetOutputPaperId(dm)) continue;
        const auto punches = PunchMask(Raw(row.masks.punches) >> (otherEdge ? kLandscapePunchShift : 0));
        // Rows without holes leave the count alone. If another bin gives 2 and the chosen bin then
        // gives 3, the loop stops with 3; if the chosen bin comes first with none, the search goes
        // on and a later bin's 4 is taken.
        if (const int holes = HoleCount(punches)) count = holes;
        if (count != 0 && row.bin == FinishingTypeFromCode(dm.pdFinishingCode)) break;
    }
    return count;
}

UINT GetStapleIconId(const DRIVER_DEVMODE& dm, int code)
{
    const bool landscape = GetEffectiveOrientation(dm) == DMORIENT_LANDSCAPE;
    const int saddle = landscape ? IDI_STAPLE_SADDLE_LANDSCAPE : IDI_STAPLE_SADDLE_PORTRAIT;
    // The index is the staple code itself, from 0 for none to 6 for the saddle, whose picture
    // alone depends on the orientation.
    const int icons[] = {IDI_STAPLE_NONE,
                         IDI_STAPLE_UPPER_LEFT,
                         IDI_STAPLE_UPPER_RIGHT,
                         IDI_STAPLE_TWO_LEFT,
                         IDI_STAPLE_TWO_RIGHT,
                         IDI_STAPLE_TWO_TOP,
                         saddle};
    return code >= 0 && code < std::ssize(icons) ? icons[code] : 0;
}

UINT GetPunchIconId(const SHEET_CONTEXT& context, const DRIVER_DEVMODE& dm, int code)
{
    constexpr int kFewestHoles = 2;
    constexpr UINT kIcons[kPunchTypeCount][3] = {{IDI_PUNCH_TOP_2, IDI_PUNCH_TOP_3, IDI_PUNCH_TOP_4},
                                                 {IDI_PUNCH_LEFT_2, IDI_PUNCH_LEFT_3, IDI_PUNCH_LEFT_4},
                                                 {IDI_PUNCH_RIGHT_2, IDI_PUNCH_RIGHT_3, IDI_PUNCH_RIGHT_4}};
    if (code < 1 || code > kPunchTypeCount) return IDI_PUNCH_NONE;
    const int holes = GetPunchHoleCount(context.binding, *context.pInstalledOptions, dm, code);
    // The count is 0 or from 2 to 4, so after the test for 0 the column stays within 0 to 2. Code
    // 2 with 3 holes gives kIcons[1][1], IDI_PUNCH_LEFT_3.
    return holes != 0 ? kIcons[code - 1][holes - kFewestHoles] : IDI_PUNCH_NONE;
}

std::wstring GetPaperListText(const SHEET_CONTEXT& context, int16_t paper)
{
    return LocalizeDecimalPoint(
        FormatPaperNameWithSize(CurrentRcb(), context.binding, context.pUserPapers.get(), paper),
        GetLocaleDecimalSeparator());
}

void FillOutputPaperCombo(const ui::ItemList& list, const SHEET_CONTEXT& context, const DRIVER_DEVMODE& dm,
                          const CFeatureAvailability* availability, bool addSame)
{
    const MODEL_BINDING& binding = context.binding;
    const bool duplexMode1 = !availability || availability->IsDuplexAvailable();
    const bool duplexMode2 = !availability || availability->IsDuplexMode2Available();

    std::vector<ui::ItemList::Entry> entries;
    // "Same" means printing on the document's own paper, so the entry is left out when that paper
    // is too large for the printer.
    if (addSame && !PaperExceedsMaximum(binding, dm.dmPaperSize))
        entries.push_back({LoadText(IDS_SAME_AS_PAPER_SIZE), 0});
    // A paper that is forbidden for the document may still serve as the sheet.
    for (const OPTION_NODE& paper : context.optionLists.papers) {
        if (!IsOutputPaperAllowed(binding, context.pUserPapers.get(), dm, paper.value, duplexMode1, duplexMode2) ||
            PaperExceedsMaximum(binding, paper.value))
            continue;
        // A paper that has no text is left out, as it would show as a blank line.
        if (const std::wstring text = GetPaperListText(context, paper.value); !text.empty())
            entries.push_back({text, paper.value});
    }
    list.Replace(entries);
}

} // namespace kt::sheets
