#include "player/layout/page_group.h"
#include "player/layout/placement.h"

#include "common/base/format.h"
#include "tests/player/recorded_job.h"

#include <doctest.h>

namespace kt::test {
namespace {

using namespace kt::player;

constexpr SIZE kUpright{4900, 6400};
constexpr SIZE kTurned{6400, 4900};

template <class Change>
ANSI_DEVMODE With(ANSI_DEVMODE dm, Change change)
{
    change(dm);
    return dm;
}

ANSI_DEVMODE PosterPage(int columns, int rows, int overlap = 0)
{
    ANSI_DEVMODE dm = LetterPage();
    dm.pdLayoutMode = LayoutMode::Poster;
    dm.pdPosterColumns = columns;
    dm.pdPosterRows = rows;
    dm.pdPosterOverlap = overlap;
    return dm;
}

ANSI_DEVMODE Collated(ANSI_DEVMODE dm)
{
    if (dm.dmDuplex == DMDUP_SIMPLEX) dm.dmDuplex = DMDUP_VERTICAL;
    dm.dmCopies = 3;
    dm.dmCollate = DMCOLLATE_TRUE;
    dm.pdHostCollate = 1;
    return dm;
}

ANSI_DEVMODE Covered(ANSI_DEVMODE dm, bool printed)
{
    dm.pdCoverFlags = CoverFlags::Cover1 | CoverFlags::Cover2;
    dm.pdCover1Print = dm.pdCover2Print = printed;
    dm.pdCover1Source = 1;
    dm.pdCover2Source = 2;
    dm.pdCover1Media = 301;
    dm.pdCover2Media = 302;
    return dm;
}

struct Job {
    explicit Job(const std::vector<ANSI_DEVMODE>& settings, bool keepsWhitePages = false)
    {
        for (const ANSI_DEVMODE& dm : settings)
            pages.push_back(std::make_shared<ANSI_DEVMODE>(dm));
        groups = BuildPageGroups(
            pages, [](auto&) { return 600; }, keepsWhitePages);
    }
    Job(const ANSI_DEVMODE& dm, size_t count) : Job(std::vector(count, dm)) {}

    const CPageGroup* operator->() const { return &groups.front(); }

    std::string Sides() const
    {
        std::string text;
        for (size_t side = 0; side < groups[0].Sides().SideCount(); ++side) {
            text += '[';
            for (const uint32_t page : groups[0].Sides().Side(side))
                text += page == kBlankCell ? "- " : Format("%u ", page);
            text.back() = ']';
        }
        return text;
    }

    std::string Sources() const
    {
        std::string text;
        for (size_t side = 0; side < groups[0].Sides().SideCount(); ++side)
            text += Format("%d", groups[0].SideDevmode(side).dmDefaultSource);
        return text;
    }

    std::vector<PageDevmode> pages;
    CPageGroupList groups;
};

/// The cell and its scale.
std::string Place(const ANSI_DEVMODE& dm, PlacementInput input, int position)
{
    const CellPlacement placed = PlacePageCell(LoadLayout(dm, 600), input, position);
    return Format("%d,%d,%d,%d %d%%", placed.cell.left, placed.cell.top, placed.cell.right, placed.cell.bottom,
                  placed.scale);
}

} // namespace

TEST_CASE("pages are imposed in the order of their layout")
{
    const auto nup = [](int pages, int order, short orientation = DMORIENT_PORTRAIT) {
        return With(NupPage(pages), [=](auto& dm) { dm.pdNupOrder = order, dm.dmOrientation = orientation; });
    };
    const auto inSets = [](int sheets) { return With(BookletPage(), [=](auto& dm) { dm.pdFeature39 = sheets; }); };
    const auto reversed = [](ANSI_DEVMODE dm) { return With(dm, [](auto& dm) { dm.pdFeature15 = 1; }); };

    const struct {
        ANSI_DEVMODE dm;
        size_t pages;
        const char* sides;
    } cases[] = {
        {reversed(LetterPage()), 3, "[3][2][1]"},
        {nup(4, 0), 5, "[1 2 3 4][5 - - -]"},
        {reversed(nup(4, 2)), 5, "[- 5 - -][3 1 4 2]"},
        {Collated(nup(4, 3)), 3, "[2 1 - 3][- - - -]"},
        {nup(6, 1), 6, "[1 3 5 2 4 6]"},
        {nup(6, 1, DMORIENT_LANDSCAPE), 6, "[1 4 2 5 3 6]"},
        {nup(8, 2, DMORIENT_LANDSCAPE), 8, "[5 1 6 2 7 3 8 4]"},
        {nup(9, 2), 9, "[7 4 1 8 5 2 9 6 3]"},
        {nup(2, 1), 2, "[1 2]"},
        {nup(2, 1, DMORIENT_LANDSCAPE), 2, "[2 1]"},
        {nup(0, 9), 2, "[1][2]"},
        {BookletPage(), 8, "[8 1][2 7][6 3][4 5]"},
        {BookletPage(BookletBinding::Right), 8, "[1 8][7 2][3 6][5 4]"},
        {BookletPage(), 5, "[- 1][2 -][- 3][4 5]"},
        {inSets(2), 12, "[8 1][2 7][6 3][4 5][12 9][10 11]"},
        {inSets(1), 5, "[4 1][2 3][- 5]"},
        {reversed(inSets(1)), 5, "[- 5][2 3][4 1]"},
        {Collated(inSets(1)), 5, "[4 1][2 3][- 5][- -]"},
        {With(BookletPage(), [](auto& dm) { dm.dmDuplex = DMDUP_VERTICAL; }), 3, "[1][2][3]"},
        {PosterPage(1, 2), 2, "[1][1][2][2]"},
    };
    for (const auto& [dm, pages, sides] : cases)
        CHECK(Job(dm, pages).Sides() == sides);
}

TEST_CASE("pages are placed and scaled to suit their layout")
{
    const PlacementInput same{kUpright, kUpright, DMORIENT_PORTRAIT};
    const PlacementInput onTurnedSheet{kUpright, kTurned, DMORIENT_PORTRAIT};

    CHECK(Place(NupPage(4), same, 0) == "98,128,2352,3072 46%");
    CHECK(Place(NupPage(4), same, 3) == "2548,3328,4802,6272 46%");
    CHECK(Place(NupPage(4), {kTurned, kUpright, DMORIENT_LANDSCAPE, PageTurn::Left}, 0) == "98,128,2352,3072 46%");
    CHECK(Place(NupPage(2), onTurnedSheet, 1).ends_with(" 61%"));

    const auto booklet = With(BookletPage(), [](auto& dm) { dm.pdBookletGutter = 200; });
    CHECK(Place(booklet, onTurnedSheet, 0) == "104,626,2897,4274 57%");
    CHECK(Place(booklet, {kUpright, kTurned, DMORIENT_PORTRAIT, PageTurn::None, true}, 1) == "3406,498,6395,4402 61%");

    CHECK(Place(PosterPage(2, 2), same, 3) == "-4900,-6400,4900,6400 200%");
    CHECK(Place(PosterPage(3, 0, 100), same, 4) == "-4778,-6240,9677,12640 295%");
    CHECK(Place(PosterPage(2, 1), onTurnedSheet, 1) == "15,-4160,6385,4160 130%");

    const auto zoom = With(
        LetterPage(), [](auto& dm) { dm.pdLayoutMode = LayoutMode::Zoom, dm.pdZoomPercent = 50, dm.pdZoomAnchor = 8; });
    CHECK(Place(zoom, same, 0) == "2450,3200,4900,6400 50%");

    auto fit = With(LetterPage(), [](auto& dm) { dm.pdLayoutMode = LayoutMode::FitToPaper; });
    CHECK(Place(fit, {{2450, 6400}, kUpright, DMORIENT_PORTRAIT}, 0) == "1225,0,3675,6400 100%");
    fit.pdFitOption = FitOption::Stretch;
    CHECK(Place(fit, {{2450, 6400}, kUpright, DMORIENT_PORTRAIT}, 0) == "0,0,4900,6400 100%");
}

TEST_CASE("a sheet is turned only where its pages are placed for a turned one")
{
    const auto orientation = [](const ANSI_DEVMODE& dm) { return Job(dm, 1)->SideDevmode(0).dmOrientation; };
    const auto longEdge = With(BookletPage(), [](auto& dm) { dm.dmDuplex = DMDUP_VERTICAL, dm.pdNupPages = 2; });
    for (const auto& dm : {NupPage(2), NupPage(6), NupPage(8), BookletPage(), PosterPage(2, 3)})
        CHECK(orientation(dm) == DMORIENT_LANDSCAPE);
    for (const auto& dm : {LetterPage(), NupPage(4), PosterPage(2, 2), longEdge})
        CHECK(orientation(dm) == DMORIENT_PORTRAIT);
}

TEST_CASE("a side of several pages keeps the first page's paper, and a side of one takes its page's")
{
    auto first =
        With(NupPage(2), [](auto& dm) { dm.pdOutputPaperSize = kFirstUserPaper, dm.pdOutputPaperWidth = 1000; });
    auto later = With(first, [](auto& dm) { dm.pdOutputPaperSize = DMPAPER_A4, dm.dmDefaultSource = 2; });
    const ANSI_DEVMODE shared = Job({first, later, later})->SideDevmode(1);
    CHECK(shared.dmPaperWidth == 1000);
    CHECK(shared.dmDefaultSource == DMBIN_AUTO);
    CHECK((shared.dmFields & DM_PAPERWIDTH));

    first.pdLayoutMode = later.pdLayoutMode = LayoutMode::FitToPaper;
    const ANSI_DEVMODE own = Job({first, later})->SideDevmode(1);
    CHECK(own.dmPaperSize == DMPAPER_A4);
    CHECK(own.dmDefaultSource == 2);
    CHECK_FALSE((own.dmFields & DM_PAPERWIDTH));
}

TEST_CASE("a two-sided copy is filled up to whole sheets, counting those that a change of paper leaves half empty")
{
    const ANSI_DEVMODE letter = Collated(LetterPage());
    const auto a4 = With(letter, [](auto& dm) { dm.dmPaperSize = DMPAPER_A4; });
    CHECK(Job(letter, 3)->NeedsFiller());
    CHECK_FALSE(Job(letter, 2)->NeedsFiller());
    CHECK(Job({letter, a4})->NeedsFiller());
    CHECK_FALSE(Job({letter, a4, a4})->NeedsFiller());
    CHECK_FALSE(Job(std::vector{letter}, true)->NeedsFiller());

    const Job byPrinter(With(letter, [](auto& dm) { dm.pdHostCollate = 0; }), 3);
    CHECK_FALSE(byPrinter->NeedsFiller());
    CHECK(byPrinter->Layout().copies == 1);
}

TEST_CASE("both sides of a printed cover, and no others, come from its tray")
{
    const auto twoSided = With(LetterPage(), [](auto& dm) { dm.dmDuplex = DMDUP_VERTICAL; });
    CHECK(Job(Covered(LetterPage(), true), 4).Sources() == "1772");
    CHECK(Job(Covered(twoSided, true), 6).Sources() == "117722");
    CHECK(Job(Covered(twoSided, true), 5).Sources() == "11772");
    CHECK(Job(Covered(BookletPage(), true), 9).Sources() == "117722");
    CHECK(Job(Covered(PosterPage(2, 2), true), 1).Sources() == "1772");
    CHECK(Job(Covered(LetterPage(), true), 2)->FirstSheetDevmode().dmMediaType == 301);

    const Job blank(Covered(Collated(LetterPage()), false), 3);
    CHECK(blank.Sources() == "777");
    CHECK(blank->BlankCoverDevmode(Cover::Back).dmDefaultSource == 2);
    CHECK(blank->SideDevmode(0).pdSidesPerCopy == 8);
}

TEST_CASE("only the pages of the older driver fall into several groups")
{
    using Change = void (*)(ANSI_DEVMODE&);
    const std::pair<Change, size_t> cases[] = {
        {[](ANSI_DEVMODE& dm) { dm.dmPaperSize = DMPAPER_A4; }, 1},
        {[](ANSI_DEVMODE& dm) { dm.pdZoomPercent = 50; }, 1},
        {[](ANSI_DEVMODE& dm) { dm.pdNupOrder = 1; }, 2},
        {[](ANSI_DEVMODE& dm) { dm.pdOutputPaperSize = DMPAPER_A4; }, 2},
        {[](ANSI_DEVMODE& dm) { dm.pdOverlayFlags = OverlayFlags::Make; }, 2},
        {[](ANSI_DEVMODE& dm) { dm.pdWatermark.name[60] = 'T'; }, 2}, // where the older record has its text
    };
    for (const auto& [change, groups] : cases) {
        const auto older = With(NupPage(4), [](auto& dm) { dm.dmDriverExtra = kOlderPrivateSize; });
        CHECK(Job({older, older, With(older, change)}).groups.size() == groups);
        CHECK(Job({NupPage(4), With(NupPage(4), change)}).groups.size() == 1);
    }
}

} // namespace kt::test
