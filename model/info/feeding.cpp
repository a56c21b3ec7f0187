// Papers, media types, sources, optional trays and two-sided printing.
#include "common/base/units.h"
#include "model/readers.h"

namespace kt::model {
namespace {

using format::FeedKind;
using PaperRow = format::PaperRow<Stored>;
using CustomPaperSection = format::CustomPaperSection<Stored>;
using MediaRow = format::FeedRow<Stored, FeedKind::Media>;
using TrayUnitRow = format::TrayUnitRow<Stored>;

// Scales by 254 tenths of a millimetre to the inch and truncates: 4800 dots at 600 dpi give 4800 *
// 254 / 600 = 2032, or 203.2 mm. A zero dpi gives 0 instead of a division by zero. From 254 dpi up
// the result is no larger than the dots, so the cast loses nothing.
int16_t DotsToTenthsOfMm(int16_t dots, int32_t dpi)
{
    return dpi == 0 ? 0 : int16_t(dots * kTenthsOfMmPerInch / dpi);
}

// Fills the result by position, so it relies on width being declared before length in
// PAPER_EXTENT.
PAPER_EXTENT Turned(PAPER_EXTENT extent)
{
    return {extent.length, extent.width};
}

// Builds one orientation of a paper. The caller passes extents that are already turned to that
// orientation, together with the margins that belong to it.
PAPER_GEOMETRY Geometry(PAPER_EXTENT size, PAPER_EXTENT dots, PAPER_MARGINS margins, PAPER_MARGINS reserved,
                        int32_t dpi)
{
    // The left margin is taken off twice and the top margin twice, so the area is centred and the
    // opposite margins count as equal. A width of 4960 dots with a left margin of 100 leaves 4760.
    // The casts are needed because the arithmetic is done in int, which braces will not narrow
    // silently.
    const PAPER_EXTENT printable{int16_t(dots.width - 2 * margins.left), int16_t(dots.length - 2 * margins.top)};
    // The printable size in tenths of a millimetre is derived from the printable dots, not from
    // the paper size, so it follows the margins and shares the rounding of DotsToTenthsOfMm. With
    // a dpi of 0 it becomes 0 by 0 while the dots stay filled in.
    return {.size = size,
            .sizeDots = dots,
            .printable = {DotsToTenthsOfMm(printable.width, dpi), DotsToTenthsOfMm(printable.length, dpi)},
            .printableDots = printable,
            .margins = margins,
            .reserved = reserved};
}

// The dpi must be the resolution that the paper's dots and margins were measured at; ReadPaperInfo
// passes the section's base resolution.
void FillPaper(PAPER_RECORD& record, const PaperRow& paper, int32_t dpi)
{
    CopyIdAndName(record, paper);
    record.unit = paper.unit;
    record.portrait = Geometry(paper.size, paper.sizeDots, paper.portraitMargins, paper.portraitReserved, dpi);
    // Only the extents are swapped for landscape. Margins and reserved areas have landscape values
    // of their own in the row, so turning them as well would apply the wrong ones.
    record.landscape =
        Geometry(Turned(paper.size), Turned(paper.sizeDots), paper.landscapeMargins, paper.landscapeReserved, dpi);
    PAPER_FEEDING& feeding = record.feeding;
    feeding.traits = paper.traits;
    feeding.preferredMedia = paper.media.preferred;
    feeding.preferredSource = paper.sources.preferred;
    feeding.mediaCount = CopyIds(feeding.media, paper.media.ids);
    feeding.sourceCount = CopyIds(feeding.sources, paper.sources.ids);
}

void FillPairs(PAPER_PAIRS& record, const PaperRow& paper)
{
    record.id = int16_t(paper.id);
    // The limit is the capacity of record.first, so pairs beyond it are dropped rather than
    // written past the array. The second array is filled with the same index and must be at least
    // as long.
    for (const format::PaperPair& pair : paper.pairs.First(std::size(record.first))) {
        // The count is also the write index, and it goes up only once both halves of the pair are
        // stored. Nothing here resets it, so the record has to arrive with a count of zero.
        record.first[record.count] = pair.first;
        record.second[record.count++] = pair.second;
    }
}

// Works in two stages: the fields up to the early return are filled for every version, the rest
// only when isFull is set.
void FillCustomPaper(CUSTOM_PAPER_RECORD& record, const CustomPaperSection& custom, bool isFull)
{
    record.supported = custom.supported;
    record.maximum = custom.maximum;
    record.maximumDots = custom.maximumDots;
    record.minimum = custom.minimum;
    record.minimumDots = custom.minimumDots;
    record.portrait.sheet = custom.portrait.sheet;
    record.landscape.sheet = custom.landscape.sheet;
    PAPER_FEEDING& feeding = record.feeding;
    feeding.traits = custom.traits;
    feeding.mediaCount = CopyIds(feeding.media, custom.media.ids);
    feeding.sourceCount = CopyIds(feeding.sources, custom.sources.ids);
    // For a section that is not full, the page areas and the preferred media and source stay as
    // they were in the record on arrival.
    if (!isFull) return;

    record.portrait.page = custom.portrait.page;
    record.landscape.page = custom.landscape.page;
    feeding.preferredMedia = custom.media.preferred;
    feeding.preferredSource = custom.sources.preferred;
}

// The part that media types, sources and trays have in common. What the row calls `others` is left
// to the callers, because its meaning depends on the kind of row.
void FillFeed(auto& record, const auto& row)
{
    CopyIdAndName(record, row);
    record.traits = row.traits;
    record.preferredPaper = row.papers.preferred;
    record.paperCount = CopyIds(record.papers, row.papers.ids);
}

// For a media type the `others` list holds sources; in kFillSource the same list holds media
// types.
void FillMedia(MEDIA_RECORD& record, const MediaRow& media)
{
    FillFeed(record, media);
    record.preferredSource = media.others.preferred;
    record.sourceCount = CopyIds(record.sources, media.others.ids);
}

// This and the fillers below are generic lambdas because an object can be passed on as an argument
// as it stands, while a function template would need its types spelled out. The row stays generic
// so that paper sources and the trays of optional units can share one filler.
constexpr auto kFillSource = [](SOURCE_RECORD& record, const auto& source) {
    FillFeed(record, source);
    record.preferredMedia = source.others.preferred;
    record.mediaCount = CopyIds(record.media, source.others.ids);
};

// Fits any row with an id and a list of excluded resolutions, and so serves papers, media types,
// sources and trays.
constexpr auto kFillExcluded = [](EXCLUDED_RESOLUTIONS& record, const auto& row) {
    record.id = int16_t(row.id);
    record.count = CopyIds(record.resolutions, row.excludedResolutions);
};

constexpr auto kFillFeedFollowUp = [](FOLLOW_UP_RECORD& record, const auto& row) {
    record.id = int16_t(row.id);
    record.preferredMedia = row.papers.preferred;
    record.preferredSource = row.others.preferred;
    record.rule = row.followUp;
};

constexpr auto kFillCoverNames = [](COVER_SOURCE_NAMES& record, const auto& source) {
    record.id = int16_t(source.id);
    SetField(record.frontCover, source.frontCoverName);
    SetField(record.backCover, source.backCoverName);
};

/// Offers a mode of one record for each tray of each unit.
template <class Record>
void PerTray(Query& query, uint16_t since, Unwritten unwritten, const StoredList<TrayUnitRow>& units, auto fill)
{
    query.Flattened<Record>(since, {unwritten, WhenEmpty::NotFound}, [&](FlatAnswer<Record>& answer) {
        for (const TrayUnitRow& unit : units) {
            for (const auto& tray : unit.trays) {
                // The requested item is compared with the tray's id, not the unit's. The walk goes
                // on after a match, so an id that occurs in two units yields a record for each.
                if (!answer.Wants(tray.id)) continue;
                answer.Add([&](Record& record) {
                    fill(record, tray);
                    // Set after the fill, so that a filler which assigns the whole record cannot
                    // wipe it. Record types without a unit field drop this statement at compile
                    // time.
                    if constexpr (requires { record.unit; }) record.unit = TrayUnit(unit.id);
                });
            }
        }
    });
}

} // namespace

DWORD ReadPaperInfo(Query& query)
{
    format::PaperSection<Stored> papers;
    // An error here goes back before any mode has been offered.
    if (const DWORD error = query.OpenRows(papers)) return error;

    query.Whole(kAlways, papers.defaults);
    query.Whole(kAlways, BASE_RESOLUTION{int16_t(papers.baseResolution)});
    query.Whole(kAlways, PAPER_ROTATION{papers.rotation});
    query.PerRow<NAMED_ITEM>(kAlways, papers.rows, kFillIdAndName);
    // The fill callback receives only the record and the row, so the lambda brings in the base
    // resolution that FillPaper needs.
    query.PerRow<PAPER_RECORD>(kAlways, papers.rows, [&](auto& record, const auto& paper) {
        FillPaper(record, paper, papers.baseResolution);
    });
    // The hexadecimal argument is the version from which a mode is offered; kAlways sets no such
    // limit.
    query.PerRow<DEVICE_NAME>(0x109, papers.rows, kFillDeviceName);
    query.PerRow<PAPER_PAIRS>(0x10B, papers.rows, FillPairs);
    query.PerRow<DEVICE_NAMES>(0x110, papers.rows, kFillDeviceName);
    query.PerRow<EXCLUDED_RESOLUTIONS>(0x11A, papers.rows, kFillExcluded);
    query.PerRow<FOLLOW_UP_RECORD>(0x122, papers.rows, [](auto& record, const auto& paper) {
        // The values go in by position and replace the whole record, with 0 for the member just
        // before the rule. The order has to follow the struct.
        record = {int16_t(paper.id), paper.media.preferred, paper.sources.preferred, 0, paper.followUp};
    });
    return query.Result();
}

DWORD ReadCustomPaperInfo(Query& query)
{
    CustomPaperSection custom;
    if (const DWORD error = query.Open(custom)) return error;

    // The record is offered for every version. The version test only decides whether
    // FillCustomPaper goes on to the second stage.
    query.Single<CUSTOM_PAPER_RECORD>(
        kAlways, [&](auto& record) { FillCustomPaper(record, custom, query.Since(format::kFullCustomPaperVersion)); });
    query.Single<DEVICE_NAME>(0x109, [&](auto& record) { CopyDeviceName(record, custom.device); });
    query.Single<DEVICE_NAMES>(0x110, [&](auto& record) { CopyDeviceName(record, custom.device); });
    query.Single<CUSTOM_EXCLUDED_RESOLUTIONS>(
        0x11A, [&](auto& record) { record.count = CopyIds(record.resolutions, custom.excludedResolutions); });
    query.Whole(0x120, USER_PAPER_LIMIT{custom.supported, custom.maxPapers});
    query.Whole(0x122, CUSTOM_FOLLOW_UP{custom.media.preferred, custom.sources.preferred, custom.followUp});
    return query.Result();
}

DWORD ReadMediaTypeInfo(Query& query)
{
    format::FeedSection<Stored, FeedKind::Media> media;
    if (const DWORD error = query.OpenRows(media)) return error;

    query.Whole(kAlways, DEFAULT_ITEM{media.defaultId});
    query.PerRow<NAMED_ITEM>(kAlways, media.rows, kFillIdAndName);
    query.PerRow<MEDIA_RECORD>(kAlways, media.rows, FillMedia);
    query.PerRow<DEVICE_NAME>(0x109, media.rows, kFillDeviceName);
    query.PerRow<DEVICE_NAMES>(0x109, media.rows, kFillDeviceName);
    query.PerRow<EXCLUDED_RESOLUTIONS>(0x11A, media.rows, kFillExcluded);
    query.PerRow<FOLLOW_UP_RECORD>(0x122, media.rows, kFillFeedFollowUp);
    query.Whole(0x12A, MEDIA_OPTIONS{media.mediaFlags});
    return query.Result();
}

DWORD ReadPaperSourceInfo(Query& query)
{
    format::FeedSection<Stored, FeedKind::Source> sources;
    if (const DWORD error = query.OpenRows(sources)) return error;

    query.Whole(kAlways, DEFAULT_ITEM{sources.defaultId});
    query.PerRow<NAMED_ITEM>(kAlways, sources.rows, kFillIdAndName);
    // The fillers used here also serve the trays in ReadOptionalTrayInfo, so a change to one of
    // them alters both answers.
    query.PerRow<SOURCE_RECORD>(kAlways, sources.rows, kFillSource);
    query.PerRow<PAPER_SOURCE_INFO>(0x109, sources.rows, kFillDeviceName);
    query.PerRow<EXCLUDED_RESOLUTIONS>(0x11A, sources.rows, kFillExcluded);
    query.PerRow<FOLLOW_UP_RECORD>(0x122, sources.rows, kFillFeedFollowUp);
    query.PerRow<COVER_SOURCE_NAMES>(0x123, sources.rows, kFillCoverNames);
    return query.Result();
}

// Answers on two levels: the PerRow modes give one record for each unit, and the PerTray modes
// give one for each tray inside the units.
DWORD ReadOptionalTrayInfo(Query& query)
{
    format::Table<Stored, TrayUnitRow> units;
    if (const DWORD error = query.OpenRows(units)) return error;

    query.PerRow<NAMED_ITEM>(kAlways, units.rows, kFillIdAndName);
    query.PerRow<TRAY_UNIT_RECORD>(kAlways, units.rows, [](auto& record, const auto& unit) {
        CopyIdAndName(record, unit);
        record.fit = unit.fit;
        record.reserved = unit.reserved;
        record.relatedCount = CopyIds(record.related, unit.related);
        // The trays are full rows nested in the unit, but only their ids go into this record;
        // their details come from the PerTray modes below.
        record.trayCount = CopyIds(record.trays, unit.trays);
    });
    query.PerRow<REPORTED_NAME>(0x12B, units.rows, kFillReportedName);

    PerTray<SOURCE_RECORD>(query, kAlways, Unwritten::Cleared, units.rows, kFillSource);
    PerTray<PAPER_SOURCE_INFO>(query, 0x109, Unwritten::Kept, units.rows, kFillDeviceName);
    PerTray<EXCLUDED_RESOLUTIONS>(query, 0x11A, Unwritten::Kept, units.rows, kFillExcluded);
    PerTray<FOLLOW_UP_RECORD>(query, 0x122, Unwritten::Kept, units.rows, kFillFeedFollowUp);
    PerTray<COVER_SOURCE_NAMES>(query, 0x123, Unwritten::Kept, units.rows, kFillCoverNames);
    // The unit is not set here because PerTray adds it afterwards. The list of installable options
    // needs both values to match a fit to its tray.
    PerTray<TRAY_FIT_RECORD>(query, 0x125, Unwritten::Kept, units.rows, [](auto& record, const auto& tray) {
        record.tray = int16_t(tray.id);
        record.fit = tray.fit;
    });
    return query.Result();
}

DWORD ReadDuplexInfo(Query& query)
{
    format::DuplexSection<Stored> duplex;
    if (const DWORD error = query.Open(duplex)) return error;

    query.Single<DUPLEX_RECORD>(kAlways, [&](auto& record) { CopyAllButPadding(record, duplex.unit); });
    query.PerRow<DUPLEX_CHOICE>(0x10B, duplex.rows, [](auto& record, const auto& row) {
        // The assignment replaces the whole record, so the two texts must be set after it or they
        // would be lost.
        record = {row.id, row.nameId, row.device.flags, row.device.code};
        SetField(record.method1Text, row.device.pjlName);
        SetField(record.method2Text, row.device.secondName);
    });
    query.PerRow<DUPLEX_USES>(0x111, duplex.rows, [](auto& record, const auto& row) {
        record = {row.id, row.nameId, row.uses};
    });
    query.Whole(0x11A, BINDING_MARGIN_RECORD{duplex.bindingMargin});
    query.PerRow<DUPLEX_NAMES>(0x12A, duplex.rows, [](auto& record, const auto& row) {
        record = {row.id, row.nameId, row.withMarginNameId, row.uses};
    });
    return query.Result();
}

} // namespace kt::model
