#include "player/layout/page_group.h"

#include <algorithm>

namespace kt::player {
namespace {

bool HostCollates(const ANSI_DEVMODE& dm)
{
    return Has(dm.pdCapsA, CapsA::HostCollate) && dm.pdHostCollate == 1;
}

/// Whether the printer takes a new sheet for `page`, although the back of the one before may still be free.
bool TakesNewSheet(const ANSI_DEVMODE& page, const ANSI_DEVMODE& previous)
{
    if (!IsTwoSided(page) && !IsTwoSided(previous)) return false;
    return page.dmMediaType != previous.dmMediaType || page.dmDefaultSource != previous.dmDefaultSource ||
           page.dmDuplex != previous.dmDuplex || !SamePaper(page, previous);
}

void SetPaper(ANSI_DEVMODE& dm, const Paper& paper)
{
    dm.dmOrientation = paper.orientation;
    if (paper.id == 0) return;

    constexpr DWORD kSizeFields = DM_PAPERLENGTH | DM_PAPERWIDTH;
    dm.dmPaperSize = paper.id;
    dm.dmPaperWidth = paper.width;
    dm.dmPaperLength = paper.length;
    dm.dmFields = paper.HasOwnSize() ? dm.dmFields | kSizeFields : dm.dmFields & ~kSizeFields;
}

/// Keeps the graphics library from doing once more what the player has done.
void MarkAsPlayBack(ANSI_DEVMODE& dm)
{
    dm.pdJobFlags = JobFlags::PlayBack;
    dm.pdNoJournal = 1;
    dm.pdWatermarkFlags = {};
    dm.pdOverlayFlags = {};
    dm.pdFeature15 = 0;
}

} // namespace

CPageGroup::CPageGroup(std::span<const PageDevmode> pages, uint32_t pagesBefore, int resolution, bool keepsWhitePages)
    : pages_(pages), pagesBefore_(pagesBefore), layout_(LoadLayout(FirstPage(), resolution)),
      fillToEven_(!keepsWhitePages && FillsToEven()), sides_(ComputeImposition(layout_, pages.size(), fillToEven_)),
      countedSides_(CountSides())
{}

bool CPageGroup::EndsTwoSided() const
{
    return IsTwoSided(layout_.SharesSheets() ? FirstPage() : LastPage());
}

bool CPageGroup::FillsToEven() const
{
    const ANSI_DEVMODE& first = FirstPage();
    return IsTwoSided(first) && EndsTwoSided() && (!HasCurrentPrivatePart(first) || HostCollates(first));
}

// The sides that the printer uses up, with those that it leaves empty where the paper changes.
size_t CPageGroup::CountSides() const
{
    if (layout_.SharesSheets() || layout_.IsPoster()) return sides_.SideCount();

    size_t count = 1;
    for (size_t i = 1; i < sides_.cells.size(); ++i) {
        if (TakesNewSheet(Page(sides_.cells[i]), Page(sides_.cells[i - 1]))) count = RoundUp(count, 2);
        ++count;
    }
    return count;
}

void CPageGroup::SetCoverFlags(Cover cover)
{
    const ANSI_DEVMODE& dm = FirstPage();
    const bool front = cover == Cover::Front;
    const bool offered = Has(dm.pdCapsA, CapsA::Covers | (front ? CapsA::Cover1 : CapsA::Cover2));
    const bool wanted = Has(dm.pdCoverFlags, front ? CoverFlags::Cover1 : CoverFlags::Cover2);
    if (!HasCurrentPrivatePart(dm) || !offered || !wanted) return;

    // The printer adds a blank cover by itself, unless all the copies reach it as one.
    CoverKind& kind = front ? frontCover_ : backCover_;
    if (front ? dm.pdCover1Print : dm.pdCover2Print)
        kind = CoverKind::Printed;
    else if (HostCollates(dm) && (dm.dmFields & DM_COPIES) && dm.dmCopies > 1)
        kind = CoverKind::Blank;
}

int CPageGroup::CoverSideCount(Cover cover) const
{
    if (KindOf(cover) != CoverKind::Blank) return 0;
    return (cover == Cover::Front ? IsTwoSided(FirstPage()) : EndsTwoSided()) ? 2 : 1;
}

CPageGroup::Tray CPageGroup::TrayOf(Cover cover) const
{
    const ANSI_DEVMODE& dm = FirstPage();
    return cover == Cover::Front ? Tray{dm.pdCover1Source, dm.pdCover1Media}
                                 : Tray{dm.pdCover2Source, dm.pdCover2Media};
}

bool CPageGroup::IsOnFirstSheet(size_t side) const
{
    if (side != 1) return side == 0;
    return IsTwoSided(FirstPage()) &&
           (layout_.SharesSheets() || SamePaper(Page(sides_.cells[0]), Page(sides_.cells[1])));
}

bool CPageGroup::IsOnLastSheet(size_t side) const
{
    const size_t last = sides_.SideCount() - 1;
    if (side + 1 != last) return side == last;
    return IsTwoSided(FirstPage()) && EndsTwoSided() && countedSides_ % 2 == 0;
}

std::optional<CPageGroup::Tray> CPageGroup::CoverTrayOf(size_t side) const
{
    if (frontCover_ == CoverKind::Printed && IsOnFirstSheet(side)) return TrayOf(Cover::Front);
    if (backCover_ == CoverKind::Printed && IsOnLastSheet(side)) return TrayOf(Cover::Back);
    return std::nullopt;
}

ANSI_DEVMODE CPageGroup::BuildSheetDevmode(const ANSI_DEVMODE& page, std::optional<Tray> coverTray) const
{
    ANSI_DEVMODE sheet = layout_.SharesSheets() && HasCurrentPrivatePart(page) ? FirstPage() : page;
    MarkAsPlayBack(sheet);
    sheet.pdSidesPerCopy = sideTotal_ + NeedsFiller();

    // The graphics library learns from dmCollate who repeats the copies, which an older driver's settings do not say.
    if (!HasCurrentPrivatePart(sheet) && HostCollates(sheet) && sheet.dmCopies > 1)
        sheet.dmCollate = layout_.copies > 1 ? DMCOLLATE_TRUE : DMCOLLATE_FALSE;
    if (layout_.mode != LayoutMode::None) SetPaper(sheet, layout_.SheetFor(page));

    const ANSI_DEVMODE& feed = layout_.SharesSheets() ? FirstPage() : page;
    sheet.dmDefaultSource = coverTray ? coverTray->source : feed.dmDefaultSource;
    sheet.dmMediaType = coverTray ? coverTray->media : feed.dmMediaType;
    return sheet;
}

ANSI_DEVMODE CPageGroup::FirstSheetDevmode() const
{
    return BuildSheetDevmode(FirstPage(), CoverTrayOf(0));
}

ANSI_DEVMODE CPageGroup::SideDevmode(size_t side) const
{
    const auto cells = sides_.Side(side);
    const auto filled = std::ranges::find_if(cells, [](uint32_t page) { return page != kBlankCell; });
    return BuildSheetDevmode(filled != cells.end() ? Page(*filled) : FirstPage(), CoverTrayOf(side));
}

ANSI_DEVMODE CPageGroup::BlankCoverDevmode(Cover cover) const
{
    // A blank cover is as large as the page that it lies against.
    const bool againstFirstPage = (cover == Cover::Front) != layout_.reverse;
    return BuildSheetDevmode(againstFirstPage ? FirstPage() : LastPage(), Tray{TrayOf(cover).source, DMMEDIA_STANDARD});
}

CPageGroupList BuildPageGroups(std::span<const PageDevmode> pages, const ResolutionOf& resolutionOf,
                               bool keepsWhitePages)
{
    CPageGroupList groups;
    uint32_t sideTotal = 0;
    for (size_t first = 0, end = 1; end <= pages.size(); ++end) {
        if (end < pages.size() && !StartsNewGroup(*pages[end], *pages[end - 1])) continue;
        groups.emplace_back(pages.subspan(first, end - first), first, resolutionOf(*pages[first]), keepsWhitePages);
        sideTotal += groups.back().Sides().SideCount();
        first = end;
    }
    if (groups.empty()) return groups;

    groups.front().SetCoverFlags(Cover::Front);
    groups.back().SetCoverFlags(Cover::Back);
    sideTotal += groups.front().CoverSideCount(Cover::Front) + groups.back().CoverSideCount(Cover::Back);
    for (CPageGroup& group : groups)
        group.SetSideTotal(sideTotal);
    return groups;
}

} // namespace kt::player
