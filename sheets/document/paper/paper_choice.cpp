/*
 * Carries a new paper or orientation through to the DEVMODE fields that depend on it. ChoosePaper
 * takes the longest path: it settles the paper's size, resets the output paper, brings the fit
 * layout into line and clamps the zoom. FollowUserPapers sends papers whose table has changed
 * through the same functions, so that edited sizes and deleted ids are handled like a fresh
 * choice.
 */
#include "sheets/document/paper/paper_choice.h"

#include "sheets/core/papers.h"

namespace kt::sheets {
namespace {

constexpr DWORD kPaperSizeFields = DM_PAPERWIDTH | DM_PAPERLENGTH;

std::optional<PaperSize> UserPaperSize(const SHEET_CONTEXT& context, int16_t paper)
{
    // Empty for a standard paper, and also for a user paper that the table no longer has;
    // FollowUserPapers tells the two apart by the id.
    return paper >= kFirstUserPaper ? context.pUserPapers->GetSize(paper) : std::nullopt;
}

void StoreOutputPaper(DRIVER_DEVMODE& dm, int16_t paper, PaperSize size, bool custom)
{
    dm.pdOutputPaperSize = paper;
    dm.pdOutputPaperWidth = size.width;
    dm.pdOutputPaperLength = size.length;
    Set(dm.pdCapsA, CapsA::CustomOutputPaper, custom);
}

void KeepOutputPaperPrintable(const SHEET_CONTEXT& context, DRIVER_DEVMODE& dm)
{
    NormalizeOutputPaper(context.hPrinter, context.binding, context.pUserPapers.get(), dm);
}

void DropOutputPaper(const SHEET_CONTEXT& context, DRIVER_DEVMODE& dm)
{
    SetOutputPaper(context, dm, kSameAsPaperSize);
    KeepOutputPaperPrintable(context, dm);
    SyncFitToPaperLayout(dm);
}

} // namespace

void ChoosePaper(const SHEET_CONTEXT& context, DRIVER_DEVMODE& dm, int16_t paper)
{
    dm.dmPaperSize = paper;
    if (const auto size = UserPaperSize(context, paper)) {
        dm.dmPaperWidth = size->width;
        dm.dmPaperLength = size->length;
        // These bits also mark a user paper: ProposeOutputPaper reads them to set
        // CustomOutputPaper.
        dm.dmFields |= kPaperSizeFields;
    } else {
        dm.dmFields &= ~kPaperSizeFields;
        RefreshPaperSize(context.binding, dm);
    }
    DropOutputPaper(context, dm);
    // The limits are worked out from dm, so the clamp has to follow all changes of paper.
    KeepZoomWithinLimits(context, dm);
}

void SetOutputPaper(const SHEET_CONTEXT& context, DRIVER_DEVMODE& dm, int16_t paper)
{
    const auto size = UserPaperSize(context, paper);
    StoreOutputPaper(dm, paper, size.value_or(PaperSize{}), size.has_value());
}

void ProposeOutputPaper(const SHEET_CONTEXT& context, DRIVER_DEVMODE& dm)
{
    // An output paper chosen earlier is kept here, though the next step may still replace it with
    // a printable one.
    if (dm.pdOutputPaperSize == kSameAsPaperSize)
        StoreOutputPaper(dm, dm.dmPaperSize, {dm.dmPaperWidth, dm.dmPaperLength}, dm.dmFields & kPaperSizeFields);
    KeepOutputPaperPrintable(context, dm);
}

void FollowUserPapers(const SHEET_CONTEXT& context, DRIVER_DEVMODE& dm)
{
    // ChoosePaper resets the output paper too, so the last two cases are reached only with a
    // standard document paper.
    if (UserPaperSize(context, dm.dmPaperSize))
        ChoosePaper(context, dm, dm.dmPaperSize);
    else if (dm.dmPaperSize >= kFirstUserPaper)
        ChoosePaper(context, dm, GetDefaultPaperId(context.binding, Has(dm.pdUnitFlags, UnitFlags::Millimetres)));
    else if (UserPaperSize(context, dm.pdOutputPaperSize))
        SetOutputPaper(context, dm, dm.pdOutputPaperSize);
    else if (dm.pdOutputPaperSize >= kFirstUserPaper)
        DropOutputPaper(context, dm);
}

void ChooseOrientation(DRIVER_DEVMODE& dm, int16_t orientation, bool upsideDown)
{
    // Two pages lie side by side in one orientation and above each other in the other, so their order is lost.
    if (orientation != dm.dmOrientation && dm.pdNupPages == 2) dm.pdNupOrder = 0;
    dm.dmOrientation = orientation;
    dm.pdFeature7 = upsideDown;
    NormalizePosterTiles(dm);
}

std::optional<ZoomLimits> ZoomLimitsOf(const SHEET_CONTEXT& context, const DRIVER_DEVMODE& dm)
{
    return GetZoomLimits(context.binding, context.pUserPapers.get(), dm, dm.dmPrintQuality);
}

void KeepZoomWithinLimits(const SHEET_CONTEXT& context, DRIVER_DEVMODE& dm)
{
    // With an unknown paper size there is no range, and the zoom stays as it is.
    if (const auto limits = ZoomLimitsOf(context, dm)) ClampZoomPercent(dm, *limits);
}

} // namespace kt::sheets
