// Output bins and finishers.
#include "model/readers.h"

namespace kt::model {
namespace {

using format::kNestedFinishingVersion;
using FinisherRow = format::FinisherRow<Stored>;
using Finishers = StoredList<FinisherRow>;
using PrinterBins = StoredList<format::BinRow<Stored, format::BinPlace::Printer>>;

// Serves both the printer's own bins and those nested in a finisher, whose row types differ. It
// does not touch a finisher id; PerFinisherBin adds that where the record has one.
constexpr auto kFillBin = [](BIN_RECORD& record, const auto& bin) {
    record.bin = bin.id;
    record.nameId = bin.nameId;
    record.fit = bin.fit;
    // The copy does not check the room at its destination, so record.reserved must hold at least
    // as many elements as bin.reserved.
    std::ranges::copy(bin.reserved, record.reserved);
    record.flags = bin.flags;
    record.takesCustomPaper = bin.takesCustomPaper;
    record.takesExtendedPaper = bin.takesExtendedPaper;
    record.paperCount = CopyIds(record.papers, bin.papers);
    record.mediaCount = CopyIds(record.media, bin.media);
};

// Assigns the whole record, so a finisher id stored beforehand would be lost. PerFinisherBin
// therefore writes it after calling the filler.
constexpr auto kFillBinCustomPaper = [](BIN_CUSTOM_PAPER_RECORD& record, const auto& bin) {
    record = {0, bin.id, bin.takesCustomPaper, bin.takesExtendedPaper, bin.custom, bin.extended};
};

constexpr auto kFillBinDeviceName = [](BIN_DEVICE_NAME& record, const auto& bin) {
    record.bin = bin.id;
    record.nameId = bin.nameId;
    record.fit = bin.fit;
    CopyDeviceName(record.device, bin.device);
};

// These selectors return the list object by value and are passed as `entriesOf`, which lets one
// template produce the paper records and the media records alike.
constexpr auto kPapersOf = [](const auto& bin) { return bin.papers; };
constexpr auto kMediaOf = [](const auto& bin) { return bin.media; };

// Picks the target field at compile time: a record with a paper field gets the entry's id there,
// and any other record must have a media field or the code does not compile. The finisher field is
// not written, so records for the printer's own bins leave it alone.
void FillBinEntry(auto& record, int16_t bin, const auto& entry)
{
    record.bin = bin;
    if constexpr (requires { record.paper; })
        record.paper = entry.id;
    else
        record.media = entry.id;
    record.masks = entry.masks;
}

/// Offers a mode of one record for each of the `entriesOf` the printer's bins.
template <class Record>
void PerBinEntry(Query& query, const PrinterBins& bins, auto entriesOf)
{
    constexpr FlatRules kRules{Unwritten::Kept, WhenEmpty::NotFoundWithBuffer, true};
    query.Flattened<Record>(kNestedFinishingVersion, kRules, [&](FlatAnswer<Record>& answer) {
        for (const auto& bin : bins) {
            // The requested item is a bin id here, while in the finisher modes below it is a
            // finisher id.
            if (!answer.Wants(bin.id)) continue;
            answer.AddEach(entriesOf(bin),
                           [&](Record& record, const auto& entry) { FillBinEntry(record, bin.id, entry); });
            // Reached only for a bin that was wanted. A request for a single bin ends with the
            // first match, so a later bin with the same id adds nothing; a request for all items
            // carries on through the list.
            if (query.item != kAllItems) break;
        }
    });
}

/// Offers a mode whose records `add(answer, finisher)` makes from each selected finisher.
template <class Record>
void PerFinisher(Query& query, uint16_t since, Unwritten unwritten, const Finishers& finishers, auto add)
{
    // Selection happens once, by finisher id, and `add` then produces any number of records for
    // that finisher. Unlike PerBinEntry, the loop does not stop after a match.
    query.Flattened<Record>(since, {unwritten, WhenEmpty::NotFound}, [&](FlatAnswer<Record>& answer) {
        for (const FinisherRow& finisher : finishers)
            if (answer.Wants(finisher.id)) add(answer, finisher);
    });
}

template <class Record>
void PerFinisherBin(Query& query, uint16_t since, const Finishers& finishers, auto fill)
{
    // All bins of a selected finisher are answered; the request cannot narrow them down by bin id.
    PerFinisher<Record>(query, since, Unwritten::Cleared, finishers, [&](auto& answer, const FinisherRow& finisher) {
        answer.AddEach(finisher.bins, [&](Record& record, const auto& bin) {
            fill(record, bin);
            // Written last because some fillers assign the entire record. Types without a finisher
            // field skip it at compile time.
            if constexpr (requires { record.finisher; }) record.finisher = int16_t(finisher.id);
        });
    });
}

template <class Record>
void PerFinisherBinEntry(Query& query, const Finishers& finishers, auto entriesOf)
{
    // Works in two passes so that room is claimed once for the whole finisher: a finisher whose
    // bins have 3 and 5 entries reserves 8 records and then writes them bin by bin.
    const auto add = [&](FlatAnswer<Record>& answer, const FinisherRow& finisher) {
        // Summed in 64 bits so that adding up many lists does not wrap before Reserve sees the
        // total.
        uint64_t count = 0;
        for (const auto& bin : finisher.bins)
            count += entriesOf(bin).size();
        // When the room is not granted, none of this finisher's entries are written, so it is
        // never answered in part. The walk still goes on to the next finisher.
        if (!answer.Reserve(count)) return;

        for (const auto& bin : finisher.bins) {
            // Uses the room reserved above. Both loops must therefore go through the same bins and
            // the same `entriesOf` lists, or the count and the records would disagree.
            answer.PutEach(entriesOf(bin), [&](Record& record, const auto& entry) {
                record.finisher = int16_t(finisher.id);
                FillBinEntry(record, bin.id, entry);
            });
        }
    };
    PerFinisher<Record>(query, kNestedFinishingVersion, Unwritten::Cleared, finishers, add);
}

// The reserved value is a parameter because punch rows and staple rows keep it under different
// names. The finisher's id is stored with the row's own id, since a row alone does not tell which
// finisher it belongs to.
void FillType(FINISHING_TYPE& type, const FinisherRow& finisher, const auto& row, uint32_t reserved)
{
    CopyAllButPadding(type, {int16_t(finisher.id), row.id, row.nameId, 0, reserved});
}

// The common head is filled first and `fill` then adds the remaining members. A filler passed here
// must set single members only; assigning the whole record would erase the head.
template <class Record>
void PerPunch(Query& query, uint16_t since, const Finishers& finishers, auto fill)
{
    PerFinisher<Record>(query, since, Unwritten::Kept, finishers, [&](auto& answer, const FinisherRow& finisher) {
        answer.AddEach(finisher.punches, [&](Record& record, const auto& punch) {
            FillType(record.punch, finisher, punch, punch.reserved1);
            fill(record, punch);
        });
    });
}

// Follows the same order as PerPunch, head first and then the filler, with the head in
// record.staple.
template <class Record>
void PerStaple(Query& query, uint16_t since, const Finishers& finishers, auto fill)
{
    PerFinisher<Record>(query, since, Unwritten::Kept, finishers, [&](auto& answer, const FinisherRow& finisher) {
        answer.AddEach(finisher.staples, [&](Record& record, const auto& staple) {
            FillType(record.staple, finisher, staple, staple.reserved);
            fill(record, staple);
        });
    });
}

constexpr auto kFillDevice = [](auto& record, const auto& row) { CopyDeviceName(record.device, row.device); };

constexpr auto kFillPunchStaples = [](auto& record, const auto& punch) {
    record.staples = punch.staples;
    std::ranges::copy(punch.reserved2, record.reserved);
};

// Shared by punches and staples, which both carry these two fields under the same names.
constexpr auto kFillUses = [](auto& record, const auto& row) {
    record.twoSidedModes = row.twoSidedModes;
    record.uses = row.uses;
};

// The record type is left open so that FillFinisher can reuse this for the larger record. Both
// record types must keep these member names.
constexpr auto kFillFinisherSummary = [](auto& record, const FinisherRow& finisher) {
    CopyIdAndName(record, finisher);
    record.flags = finisher.flags;
    record.fit = finisher.fit;
    record.binCount = CopyIds(record.bins, finisher.bins);
};

void FillFinisher(FINISHER_RECORD& record, const FinisherRow& finisher)
{
    kFillFinisherSummary(record, finisher);
    SetField(record.reportedName, finisher.reportedName);
    record.punchUnit = finisher.punchUnit;
    record.stapler = finisher.stapler;
    record.punchCount = CopyIds(record.punches, finisher.punches);
    record.stapleCount = CopyIds(record.staples, finisher.staples);
    record.defaultBin = finisher.defaultBin;
}

} // namespace

DWORD ReadOutputBinInfo(Query& query)
{
    format::OutputBinSection<Stored> bins;
    if (const DWORD error = query.OpenRows(bins)) return error;

    query.Whole(kAlways, DEFAULT_ITEM{bins.defaultId});
    query.PerRow<OUTPUT_BIN_SUMMARY>(kAlways, bins.rows, [](auto& record, const auto& bin) {
        // The summary has room for only one reserved value and takes the second element;
        // BIN_RECORD receives the whole array.
        record = {bin.id, bin.nameId, bin.fit, bin.reserved[1], bin.flags};
    });
    query.PerRow<BIN_RECORD>(kNestedFinishingVersion, bins.rows, kFillBin);
    PerBinEntry<BIN_PAPER_RECORD>(query, bins.rows, kPapersOf);
    // Lists at most as many media for a bin as the media array of BIN_RECORD can hold. The
    // finishers' media mode further down uses kMediaOf, without that limit.
    PerBinEntry<BIN_MEDIA_RECORD>(
        query, bins.rows, [](const auto& bin) { return bin.media.First(std::extent_v<decltype(BIN_RECORD::media)>); });
    query.PerRow<BIN_CUSTOM_PAPER_RECORD>(0x11D, bins.rows, kFillBinCustomPaper);
    query.PerRow<BIN_DEVICE_NAME>(0x125, bins.rows, kFillBinDeviceName);
    query.PerRow<REPORTED_NAME>(0x12B, bins.rows, kFillReportedName);
    return query.Result();
}

DWORD ReadFinisherInfo(Query& query)
{
    format::Table<Stored, FinisherRow> section;
    if (const DWORD error = query.OpenRows(section)) return error;
    const Finishers& finishers = section.rows;

    query.PerRow<FINISHER_SUMMARY>(kAlways, finishers, kFillFinisherSummary);
    query.PerRow<FINISHER_RECORD>(kNestedFinishingVersion, finishers, FillFinisher);
    query.PerRow<FINISHER_LIMITS_RECORD>(0x125, finishers, [](auto& record, const auto& finisher) {
        // The braces leave out the device name, so the assignment resets it; the copy has to come
        // second.
        record = {int16_t(finisher.id), finisher.nameId, finisher.flags, finisher.limits};
        CopyDeviceName(record.device, finisher.device);
    });

    PerPunch<PUNCH_SUMMARY>(query, kNestedFinishingVersion, finishers, kFillPunchStaples);
    // Extends the punch summary with the two-sided modes and uses, by running both fillers on the
    // same record. Each writes different members, so their order does not matter.
    PerPunch<PUNCH_RECORD>(query, 0x11F, finishers, [](auto& record, const auto& punch) {
        kFillPunchStaples(record, punch);
        kFillUses(record, punch);
    });
    PerPunch<PUNCH_DEVICE_NAME>(query, 0x125, finishers, kFillDevice);

    PerStaple<STAPLE_RECORD>(query, kNestedFinishingVersion, finishers, kFillUses);
    PerStaple<STAPLE_DEVICE_NAME>(query, 0x125, finishers, kFillDevice);
    PerStaple<STAPLE_DEVICE_NAMES>(query, 0x129, finishers, kFillDevice);

    // The record is assigned without its finisher; PerFinisherBin fills that in afterwards if the
    // type has the field. This is the one nested mode offered for every version.
    PerFinisherBin<FINISHER_BIN_SUMMARY>(query, kAlways, finishers, [](auto& record, const auto& bin) {
        record = {bin.id, bin.nameId, bin.reserved[1], bin.flags};
    });
    PerFinisherBin<BIN_RECORD>(query, kNestedFinishingVersion, finishers, kFillBin);
    PerFinisherBin<BIN_CUSTOM_PAPER_RECORD>(query, 0x11D, finishers, kFillBinCustomPaper);
    PerFinisherBin<BIN_DEVICE_NAME>(query, 0x125, finishers, kFillBinDeviceName);
    // The same record types as for the printer's bins, but selected by finisher and with the
    // finisher's id filled in.
    PerFinisherBinEntry<BIN_PAPER_RECORD>(query, finishers, kPapersOf);
    PerFinisherBinEntry<BIN_MEDIA_RECORD>(query, finishers, kMediaOf);
    return query.Result();
}

} // namespace kt::model
