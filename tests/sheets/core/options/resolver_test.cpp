/*
 * Drives the option model through single edits and checks what it makes of all the other settings.
 * Each test alters a sample description, builds ResolvedSettings from it and then sets fields of
 * dm directly or through Choose, which resolves the conflicts. Edit adds the step that a page
 * makes: a snapshot taken before the change lets related settings follow it. The poster tests also
 * run the result through the play-back layout code, so that the tile limits are measured against
 * the placement itself. The description has to be complete before ResolvedSettings is built from
 * it.
 */
#include "common/settings/devmode_copy.h"
#include "player/layout/placement.h"
#include "player/printer_model.h"
#include "sheets/core/options/devmode_snapshot.h"
#include "tests/sheets/core/options/resolved_settings.h"

#include <cstring>
#include <random>

using namespace kt;
using namespace kt::models;
using namespace kt::sheets;
using kt::test::Declare;
using kt::test::ResolvedSettings;
using kt::test::RowOf;

namespace {

/// An edit as a page makes it.
void Edit(ResolvedSettings& settings, Feature feature, AnyValue value)
{
    // The snapshot has to be taken before the choice, since ApplyChanges works from the
    // difference. It lives for one edit only, so whatever is remembered between edits is held by
    // settings.
    CDevmodeSnapshot snapshot(*settings.model, settings.availability);
    snapshot.Take(settings.dm);
    settings.Choose(feature, value);
    snapshot.ApplyChanges(settings.dm);
}

/// How far from the sheet's corner the farthest edge of any tile of the poster lies, as play-back places them.
LONG FarthestTileEdge(const MODEL_BINDING& model, const DRIVER_DEVMODE& dm)
{
    // Play-back works on the ANSI form of the settings, so they are converted before its own
    // functions load the layout.
    const ANSI_DEVMODE page = ConvertDevmodeWToA(dm);
    const player::SheetLayout layout = player::LoadLayout(page, player::LayoutResolution(model, page));
    const auto pageArea = player::PrintableArea(model, player::DocumentPaper(page), layout.resolution);
    const auto sheetArea = player::PrintableArea(model, layout.SheetFor(page), layout.resolution);
    // The inner parentheses are needed because doctest cannot take an expression with && apart.
    REQUIRE((pageArea && sheetArea));

    LONG farthest = 0;
    for (int tile = 0; tile < layout.tiles.Cells(); ++tile) {
        const RECT cell = player::PlacePageCell(layout, {*pageArea, *sheetArea, page.dmOrientation}, tile).cell;
        // Edges can be negative when a sheet is turned, so the absolute value is what must fit
        // into 16 bits.
        for (const LONG edge : {cell.left, cell.top, cell.right, cell.bottom})
            farthest = std::max(farthest, std::abs(edge));
    }
    return farthest;
}

} // namespace

TEST_CASE("A forbidden paper, media type or source gives way to the one that the changed setting names")
{
    Model description = SampleModel();
    // Lets a media type forbid a paper, which is the direction that the first subcase needs.
    Declare(description, Setting::MediaType, Feature::PaperSize);
    // The envelope now accepts transparencies, but the transparency row still does not list the
    // envelope. Only the media type objects to the pair, so it is the paper that has to give way.
    RowOf(description.papers->rows, DMPAPER_ENV_10).media.ids.push_back(DMMEDIA_TRANSPARENCY);
    RowOf(description.media->rows, DMMEDIA_TRANSPARENCY).papers.preferred = DMPAPER_B5;
    // Standard media is missing from this list, so choosing A5 forces a change of media, and the
    // preferred thick media is taken.
    RowOf(description.papers->rows, DMPAPER_A5).media = {kThickMedia, {DMMEDIA_TRANSPARENCY, kThickMedia}};
    ResolvedSettings settings(description);
    DRIVER_DEVMODE& dm = settings.dm;

    SUBCASE("the paper that the media names, with its size")
    {
        settings.Choose(Feature::PaperSize, DMPAPER_ENV_10);
        settings.Choose(Feature::MediaType, DMMEDIA_TRANSPARENCY);
        CHECK(dm.dmPaperSize == DMPAPER_B5);
        // The size follows the new paper id, in tenths of a millimetre: B5 is 182 mm wide.
        CHECK(dm.dmPaperWidth == 1820);
        CHECK(dm.dmMediaType == DMMEDIA_TRANSPARENCY);
    }
    SUBCASE("the media that the paper names, and then the source that this media names")
    {
        RowOf(description.papers->rows, DMPAPER_A5).sources.preferred = DMBIN_LOWER;
        // A second set of settings is built because the A5 row has changed since the first one.
        // The paper prefers the lower bin, yet the job ends at manual feed: the upper bin is ruled
        // out by the thick media, so the media names the replacement.
        ResolvedSettings chained(description);
        chained.Choose(Feature::PaperSource, DMBIN_UPPER);
        chained.Choose(Feature::PaperSize, DMPAPER_A5);
        CHECK(chained.dm.dmMediaType == kThickMedia);
        CHECK(chained.dm.dmDefaultSource == DMBIN_MANUAL);
    }
    SUBCASE("but a size that is given outright stays")
    {
        // These flags mark width and length as given. The 200 x 900 mm then make 470 count as the
        // extended custom paper, whose rules allow one side only and no upper bin.
        dm.dmFields |= DM_PAPERWIDTH | DM_PAPERLENGTH;
        dm.dmPaperWidth = 2000;
        dm.dmPaperLength = 9000;
        dm.dmDuplex = DMDUP_VERTICAL;
        dm.dmDefaultSource = DMBIN_UPPER;
        settings.Choose(Feature::PaperSize, 470);
        CHECK(dm.dmPaperSize == 470);
        CHECK(settings.model->GetEffectivePaperId(dm) == kExtendedCustomPaper);
        CHECK(dm.dmDuplex == DMDUP_SIMPLEX);
        CHECK(dm.dmDefaultSource == DMBIN_MANUAL);
    }
}

TEST_CASE("A replacement takes the fields that belong with it along")
{
    Model description = SampleModel();
    RowOf(description.papers->rows, DMPAPER_A3).excludedResolutions = {k600Dpi};
    RowOf(description.papers->rows, DMPAPER_A3).traits.twoSidedModes = TwoSidedModes::Mode0 | TwoSidedModes::Mode1;
    ResolvedSettings settings(description);
    DRIVER_DEVMODE& dm = settings.dm;

    // Mode 3 is not among the modes 0 and 1 that A3 now allows, so the choice of A3 has to replace
    // it.
    dm.pdTwoSidedMode = 3;
    settings.Choose(Feature::PaperSize, DMPAPER_A3);
    CHECK(dm.pdTwoSidedMode == 1);
    // The kind, the print quality and the vertical resolution describe one choice, so all three
    // have to move to 300 together.
    CHECK(dm.pdResolutionKind == k300Dpi);
    CHECK(dm.dmPrintQuality == 300);
    CHECK(dm.dmYResolution == 300);

    // A width alone does not switch the binding margin on. The flag appears with two-sided
    // printing and has to go again when the job falls back to one side.
    dm.pdBindingMargin = 100;
    settings.Choose(Feature::Duplex, DMDUP_VERTICAL);
    CHECK(Has(dm.pdMarginFlags, MarginFlags::BindingMargin));

    // The rules go by the output paper, and without its layout the job is fitted to that paper.
    dm.pdOutputPaperSize = DMPAPER_ENV_10;
    settings.Choose(Feature::Nup, LayoutMode::Nup);
    CHECK(dm.pdLayoutMode == LayoutMode::FitToPaper);
    CHECK(dm.dmDuplex == DMDUP_SIMPLEX);
    CHECK_FALSE(Has(dm.pdMarginFlags, MarginFlags::BindingMargin));
    CHECK(Has(dm.pdCapsD, CapsD::Mirror));
}

TEST_CASE("A poster is kept within 16-bit coordinates and does without what it cannot have")
{
    ResolvedSettings settings;
    DRIVER_DEVMODE& dm = settings.dm;
    // Sets the grid before choosing the layout, so that a single pass sees both, and returns the
    // grid that the resolver has kept.
    const auto tiles = [&](int columns, int rows) {
        dm.pdPosterColumns = columns;
        dm.pdPosterRows = rows;
        settings.Choose(Feature::Poster, LayoutMode::Poster);
        return std::pair<int, int>(dm.pdPosterColumns, dm.pdPosterRows);
    };
    dm.pdPosterOverlap = 0;
    dm.pdWatermarkFlags = WatermarkFlags::Print;
    dm.pdOverlayFlags = OverlayFlags::Print;
    // A single tile makes no poster, so 1 x 1 becomes 2 x 2. The watermark and the overlay are
    // switched off because a poster cannot carry them.
    CHECK(tiles(1, 1) == std::pair(2, 2));
    CHECK(dm.pdWatermarkFlags == WatermarkFlags{});
    CHECK(dm.pdOverlayFlags == OverlayFlags{});

    // A4 has 4760 x 6815 printable dots, which fit 6 and 4 times.
    CHECK(tiles(6, 3) == std::pair(6, 3));
    // 7 x 4760 is 33320 and exceeds 32767. The replacement does not just trim the columns: both
    // runs become 4, the limit of the longer side, so the 3 rows grow too.
    CHECK(tiles(7, 3) == std::pair(4, 4));

    // The overlap is as wide as the printable area, so another tile would add 4760 - 4760 = 0 dots
    // and no limit can be worked out.
    dm.pdPosterOverlap = 4760;
    CHECK_FALSE(settings.model->GetPosterTileLimits(dm));
}

TEST_CASE("Poster tiles stay within what play-back can place, whichever way the page is turned")
{
    Model description = SampleModel();
    // A4 has wider margins along its short sides, as the upright sheet has them at the top and the bottom.
    Paper& a4 = RowOf(description.papers->rows, DMPAPER_A4);
    // The margins count at both edges: at 600 dpi 4960 - 2 x 100 leaves 4760 dots, and 7015 - 2 x
    // 200 leaves 6615.
    a4.portraitMargins = {100, 200};
    a4.landscapeMargins = {200, 100};
    ResolvedSettings settings(description);
    DRIVER_DEVMODE& dm = settings.dm;
    dm.pdPosterOverlap = 0;

    struct Case {
        int16_t orientation;
        // The resolution kind and its dpi are written to separate fields, so both have to name the
        // same resolution in a row.
        int16_t resolution;
        int16_t dpi;
        std::pair<int, int> tiles;
        std::pair<int, int> kept;
    };
    // Play-back turns each sheet to suit the grid, so the short side of A4 counts 4760 dots at 600 dpi either way
    // (6 tiles) and the long side 6615 (4 tiles). At 300 dpi the margins halve too: 2380 and 3307 dots, 13 and 9 tiles.
    constexpr Case kCases[] = {
        {DMORIENT_PORTRAIT, k600Dpi, 600, {6, 3}, {6, 3}},   {DMORIENT_PORTRAIT, k600Dpi, 600, {7, 3}, {4, 4}},
        {DMORIENT_LANDSCAPE, k600Dpi, 600, {6, 3}, {6, 3}},  {DMORIENT_LANDSCAPE, k600Dpi, 600, {7, 3}, {4, 4}},
        {DMORIENT_PORTRAIT, k300Dpi, 300, {13, 2}, {13, 2}}, {DMORIENT_PORTRAIT, k300Dpi, 300, {14, 2}, {9, 9}},
    };
    for (const Case& test : kCases) {
        INFO("orientation ", test.orientation, " at ", test.dpi, " dpi, ", test.tiles.first, " x ", test.tiles.second);
        // dm is carried over from case to case, so every field that a case depends on is written
        // before the choice resolves them together.
        dm.dmOrientation = test.orientation;
        dm.pdResolutionKind = test.resolution;
        dm.dmPrintQuality = dm.dmYResolution = test.dpi;
        dm.pdPosterColumns = test.tiles.first;
        dm.pdPosterRows = test.tiles.second;
        settings.Choose(Feature::Poster, LayoutMode::Poster);
        CHECK(std::pair<int, int>(dm.pdPosterColumns, dm.pdPosterRows) == test.kept);
    }
}

TEST_CASE("No tile of a poster on a paper of its own size lies beyond 16-bit coordinates, whichever way it is turned")
{
    ResolvedSettings settings;
    DRIVER_DEVMODE& dm = settings.dm;
    dm.dmFields |= DM_PAPERWIDTH | DM_PAPERLENGTH;
    // With this id and the two size flags, the width and length of each case describe the paper.
    dm.dmPaperSize = DMPAPER_USER;
    dm.pdPosterOverlap = 0;

    struct Case {
        PaperSize paper;
        std::pair<int, int> tiles;
        std::pair<int, int> kept;
    };
    // Play-back lays the longer run of tiles along the paper's width. At 600 dpi 297 mm less the margins fit 4 times
    // into 16-bit coordinates, and 140 mm 10 times.
    constexpr Case kCases[] = {
        {{2970, 1400}, {4, 10}, {4, 4}},
        {{2970, 1400}, {10, 4}, {4, 4}},
        {{1400, 2970}, {4, 10}, {4, 10}},
        {{1400, 2970}, {10, 4}, {10, 4}},
    };
    for (const int16_t orientation : {DMORIENT_PORTRAIT, DMORIENT_LANDSCAPE}) {
        for (const Case& test : kCases) {
            INFO(test.paper.width, " x ", test.paper.length, " in orientation ", orientation, ", ", test.tiles.first,
                 " x ", test.tiles.second);
            dm.dmPaperWidth = test.paper.width;
            dm.dmPaperLength = test.paper.length;
            dm.dmOrientation = orientation;
            dm.pdPosterColumns = test.tiles.first;
            dm.pdPosterRows = test.tiles.second;
            settings.Choose(Feature::Poster, LayoutMode::Poster);
            CHECK(std::pair<int, int>(dm.pdPosterColumns, dm.pdPosterRows) == test.kept);
            // Checks the kept grid without relying on the resolver's own limits, by placing each
            // tile as play-back would.
            CHECK(FarthestTileEdge(settings.binding, dm) <= INT16_MAX);
        }
    }
}

TEST_CASE("A model that offers no sides, output orders, render modes or resolutions resets them")
{
    Model description = SampleModel();
    // Without these rows the model has no options to pick a replacement from, so each value must
    // be reset to a fixed one.
    description.duplex.reset();
    description.twoSidedModes.reset();
    description.renderModes.reset();
    description.resolutions.reset();
    ResolvedSettings settings(description);
    DRIVER_DEVMODE& dm = settings.dm;
    // As a DEVMODE of another printer may offer them.
    dm.dmFields |= DM_DUPLEX;
    dm.pdCapsA |= CapsA::OutputOrder;
    dm.pdCapsB |= CapsB::Resolution;
    dm.dmDuplex = DMDUP_VERTICAL;
    dm.pdTwoSidedMode = 3;
    dm.pdRenderMode = kTextMode;
    dm.pdResolutionKind = k300Dpi;

    // The model is built from dm, so it has to be built again now that dm claims these abilities.
    // The one from the constructor has not seen them.
    settings.model = BuildOptionModel(settings.availability, nullptr, dm);
    settings.model->Resolve(dm, true);
    CHECK(dm.dmDuplex == DMDUP_SIMPLEX);
    CHECK(dm.pdTwoSidedMode == 0);
    CHECK(dm.pdRenderMode == 0);
    CHECK(dm.pdResolutionKind == k600Dpi);
}

TEST_CASE("A staple moves the job to a bin that can make it, and may demand both sides")
{
    Model description = SampleModel();
    Finisher& finisher = RowOf(description.finishers, kBookletFinisher);
    // Both staples demand two sides, but only number 3 prefers the long edge. This is what makes 3
    // lead to vertical duplex and 5 to horizontal.
    RowOf(finisher.staples, 3).uses |= FinishingUses::TwoSidedOnly | FinishingUses::PrefersLongEdge;
    RowOf(finisher.staples, 5).uses |= FinishingUses::TwoSidedOnly;
    ResolvedSettings settings(description);
    DRIVER_DEVMODE& dm = settings.dm;
    settings.InstallFinisher(kBookletFinisher);

    // Starts from the opposite value, so that the collation found below must come from the staple.
    dm.dmCollate = DMCOLLATE_FALSE;
    settings.Choose(Feature::Staple, 3);
    CHECK(dm.dmDuplex == DMDUP_VERTICAL);
    CHECK(dm.dmCollate == DMCOLLATE_TRUE);
    CHECK(dm.pdFinishingCode == 257);

    // Back to one side, as the duplex left by staple 3 would already satisfy the demand of staple
    // 5.
    dm.dmDuplex = DMDUP_SIMPLEX;
    settings.Choose(Feature::Staple, 5);
    CHECK(dm.dmDuplex == DMDUP_HORIZONTAL);

    // The envelope cannot be finished, so the staple and the bin that it brought are both given
    // up.
    settings.Choose(Feature::PaperSize, DMPAPER_ENV_10);
    CHECK(dm.pdStapleCode == 0);
    CHECK(dm.pdFinishingCode == 0);
}

TEST_CASE("Rules that chase each other do not hang the resolver")
{
    ResolvedSettings settings;
    COptionModel& model = *settings.model;
    REQUIRE(model.AddDependency(Setting::Collate, Feature::Collate));
    // Each value allows only the other one, so every pass finds the current value forbidden and
    // flips it. The resolver has to stop by itself.
    model.FindFeature(Feature::Collate)->GetRule(Setting::Collate, DMCOLLATE_TRUE).Allow(DMCOLLATE_FALSE);
    model.FindFeature(Feature::Collate)->GetRule(Setting::Collate, DMCOLLATE_FALSE).Allow(DMCOLLATE_TRUE);
    // An ordinary conflict beside the endless one: transparencies allow one side only, and this
    // still has to be settled before the resolver gives up.
    settings.dm.dmMediaType = DMMEDIA_TRANSPARENCY;
    settings.dm.dmDuplex = DMDUP_VERTICAL;
    model.Resolve(settings.dm, true);
    CHECK(settings.dm.dmDuplex == DMDUP_SIMPLEX);
}

TEST_CASE("Whatever is chosen on the sample model, nothing forbidden is left and a fresh look changes nothing")
{
    ResolvedSettings settings;
    // The default seed makes the sequence the same in every run, so a failing edit can be
    // repeated.
    std::mt19937 random;
    for (const int16_t finisher : {int16_t(kNoFinisher), kOffsetStacker, kBookletFinisher}) {
        settings.InstallFinisher(finisher);
        for (int edit = 0; edit < 400; ++edit) {
            const auto feature = Feature(random() % Raw(kLastFeature) + 1);
            // Forbidden options are not filtered out here, so the resolver is also given choices
            // that it has to take back. A feature that the model lacks has no options and is
            // skipped.
            const OptionList options = settings.model->GetOptionNodes(feature);
            if (options.empty()) continue;
            // Booklet, n-up and poster share one layout field, so a layout left by an earlier edit
            // is removed before one of them is drawn.
            if (feature >= Feature::Booklet && feature <= Feature::Poster) settings.dm.pdLayoutMode = LayoutMode::None;
            Edit(settings, feature, options[random() % options.size()].value);

            INFO("finisher ", finisher, ", edit ", edit, " of feature ", Raw(feature));
            for (int id = Raw(kFirstFeature); id <= Raw(kLastFeature); ++id) {
                // A feature that has no value in these settings is skipped by the test of value
                // below.
                const auto value = GetFeatureValue(settings.dm, Feature(id));
                // A job that is never two-sided has no use for either kind.
                if (Feature(id) == Feature::DuplexKind && settings.Allowed(Feature::Duplex).size() == 1) continue;
                if (value && settings.model->IsValueForbidden(Feature(id), *value))
                    FAIL("feature ", id, " is ", *value);
            }
            // Resolving the result once more in full may not change a byte, otherwise the outcome
            // would depend on how often it is resolved.
            DRIVER_DEVMODE again = settings.dm;
            settings.model->Resolve(again, true);
            REQUIRE(std::memcmp(&again, &settings.dm, sizeof again) == 0);
        }
    }
}

TEST_CASE("Related settings follow an edit")
{
    Model description = SampleModel();
    for (const int paper : {DMPAPER_A5, DMPAPER_B5}) {
        RowOf(description.papers->rows, paper).media.preferred = kThickMedia;
        // Both papers get the same media tag, which puts them into one group. A change from A5 to
        // B5 inside it does not bring the media again, so the standard media chosen in between
        // stays.
        RowOf(description.papers->rows, paper).followUp = {.mediaTag = 1, .flags = FollowUpFlags::AdoptMedia};
    }
    ResolvedSettings settings(description);
    DRIVER_DEVMODE& dm = settings.dm;

    SUBCASE("a paper brings its media, and that its source, but only from another group")
    {
        Edit(settings, Feature::PaperSize, DMPAPER_A5);
        CHECK(dm.dmMediaType == kThickMedia);
        CHECK(dm.dmDefaultSource == DMBIN_MANUAL);
        Edit(settings, Feature::MediaType, DMMEDIA_STANDARD);
        Edit(settings, Feature::PaperSize, DMPAPER_B5);
        CHECK(dm.dmMediaType == DMMEDIA_STANDARD);
    }
    SUBCASE("what was forced goes back, and what was chosen stays")
    {
        // Three edits each force one setting: the thick media the duplex kind, the text mode black
        // text, and the booklet duplex along the short edge. Undoing an edit below has to release
        // its own.
        Edit(settings, Feature::MediaType, kThickMedia);
        Edit(settings, Feature::RenderMode, kTextMode);
        Edit(settings, Feature::Booklet, LayoutMode::Booklet);
        CHECK(dm.pdFeature21 == kSecondDuplexKind);
        CHECK(dm.pdFeature41 == kOn);
        CHECK(dm.dmDuplex == DMDUP_HORIZONTAL);

        Edit(settings, Feature::MediaType, DMMEDIA_STANDARD);
        Edit(settings, Feature::RenderMode, kPhotoMode);
        Edit(settings, Feature::Booklet, kOff);
        CHECK(dm.pdFeature21 == kFirstDuplexKind);
        CHECK(dm.pdFeature41 == kOff);
        CHECK(dm.dmDuplex == DMDUP_SIMPLEX);

        // This time black text is chosen before a render mode is, so the change of mode may not
        // switch it off.
        Edit(settings, Feature::BlackText, kOn);
        Edit(settings, Feature::RenderMode, kFastMode);
        CHECK(dm.pdFeature41 == kOn);
    }
    SUBCASE("a cover's media brings its source")
    {
        CDevmodeSnapshot snapshot(*settings.model, settings.availability);
        settings.Choose(Feature::Cover2Source, DMBIN_UPPER);
        // Nothing has been taken yet, so there is no earlier state to compare with and no change
        // to apply.
        CHECK_FALSE(snapshot.ApplyChanges(dm));
        snapshot.Take(dm);
        settings.Choose(Feature::Cover2Media, kThickMedia);
        // The media of the second cover is what changed. Asking about the first cover must
        // therefore report nothing and leave the source alone.
        CHECK_FALSE(snapshot.ApplyCoverMediaChange(dm, CoverFlags::Cover1));
        CHECK(snapshot.ApplyCoverMediaChange(dm, CoverFlags::Cover2));
        CHECK(dm.pdCover2Source == DMBIN_MANUAL);
    }
}
