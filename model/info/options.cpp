// The hardware that can be added to a printer, class by class and as one list.
#include "common/model/model_query.h"
#include "model/readers.h"

namespace kt::model {
namespace {

using OptionList = FlatAnswer<INSTALLABLE_OPTION>;

// Used for hard disks and memory, whose optional rows carry the same four fields.
constexpr auto kFillStorage = [](STORAGE_RECORD& record, const auto& row) {
    record = {int16_t(row.id), row.nameId, row.size, row.fit};
};

void AddOption(OptionList& list, OptionClass optionClass, int16_t key, uint16_t nameId, OptionFit fit)
{
    list.Add([&](INSTALLABLE_OPTION& record) {
        record = {.optionClass = optionClass, .key = key, .nameId = nameId, .fit = fit};
    });
}

// Reads records through the model's own queries rather than from the file. The member pointer says
// where the key lies, because bins call it `bin` and the others `id`, and it also lets the
// compiler deduce the record type. Each record type must have nameId and fit.
template <class Record>
void AddRows(OptionList& list, OwnModel model, OptionClass optionClass, int16_t Record::*key)
{
    for (const Record& row : QueryAll<Record>(model, optionClass))
        AddOption(list, optionClass, row.*key, row.nameId, row.fit);
}

void AddDuplexUnit(OptionList& list, OwnModel model)
{
    const auto duplex = QueryOne<DUPLEX_RECORD>(model);
    // A model without a duplex record simply contributes no option.
    if (!duplex) return;

    // The two flags are carried over independently: a unit that is optional and also fitted by
    // default ends up with both, and one with neither flag stays at None.
    OptionFit fit = OptionFit::None;
    Set(fit, OptionFit::Optional, Has(duplex->flags, DuplexFlags::Method1Optional));
    Set(fit, OptionFit::Standard, Has(duplex->flags, DuplexFlags::FittedByDefault));
    // The record gives no id to use as a key, so the number of the info itself serves as one.
    AddOption(list, ModelInfo::Duplex, Raw(ModelInfo::Duplex), duplex->nameId, fit);
}

/// A tray goes by its own name and fit where the file has them, and otherwise by its unit's.
void AddTrays(OptionList& list, OwnModel model)
{
    // Fetched once, ahead of the loops, and then searched for each tray.
    const auto trayFits = QueryAll<TRAY_FIT_RECORD>(model);
    for (const TRAY_UNIT_RECORD& unit : QueryAll<TRAY_UNIT_RECORD>(model)) {
        for (const int16_t id : unit.Trays()) {
            const auto tray = QueryOne<SOURCE_RECORD>(model, ModelInfo::OptionalTrays, id);
            // Matches on tray and unit together, since the same tray id may turn up under more
            // than one unit.
            const auto own = std::ranges::find_if(
                trayFits, [&](const TRAY_FIT_RECORD& fit) { return fit.tray == id && fit.unit == unit.id; });
            // Name and fit fall back separately: a tray can have its own name and still take the
            // fit of its unit.
            AddOption(list, ModelInfo::OptionalTrays, id, tray ? tray->nameId : unit.nameId,
                      own != trayFits.end() ? own->fit : unit.fit);
        }
    }
}

/// Any other info can be listed as a class too, and has one blank option for each record of its first mode.
void AddBlankOptions(OptionList& list, OwnModel model, OptionClass optionClass)
{
    constexpr DWORD kFirstMode = 1;
    DWORD size = 0;
    DWORD count = 0;
    // The first call passes no buffer and only learns the size and the count. If either call
    // fails, the class adds nothing.
    if (model(optionClass, kAllItems, kFirstMode, nullptr, &size, &count) != ERROR_SUCCESS) return;

    Bytes records(size);
    if (model(optionClass, kAllItems, kFirstMode, records.data(), &size, &count) != ERROR_SUCCESS) return;
    // Only the count is used; the contents of the records are ignored. Three records give three
    // options with key 0, name 0 and no fit, and a count of 0 gives none.
    while (count--)
        AddOption(list, optionClass, 0, 0, OptionFit::None);
}

void AddOptionsOfClass(OptionList& list, OwnModel model, OptionClass optionClass)
{
    // Classes with no case of their own end up in AddBlankOptions, so a new class appears as blank
    // entries until it gets a case.
    switch (optionClass) {
    case ModelInfo::Duplex: return AddDuplexUnit(list, model);
    case ModelInfo::OptionalTrays: return AddTrays(list, model);
    case ModelInfo::Finishers: return AddRows(list, model, optionClass, &FINISHER_SUMMARY::id);
    case ModelInfo::PunchUnits:
    case ModelInfo::Staplers: return AddRows(list, model, optionClass, &FINISHING_UNIT_RECORD::id);
    case ModelInfo::OutputBins: return AddRows(list, model, optionClass, &OUTPUT_BIN_SUMMARY::bin);
    case ModelInfo::HardDisk:
    case ModelInfo::Memory: return AddRows(list, model, optionClass, &STORAGE_RECORD::id);
    default: return AddBlankOptions(list, model, optionClass);
    }
}

} // namespace

DWORD ReadInfo32(Query& query)
{
    format::Table<Stored, format::PunchUnitRow> units;
    if (const DWORD error = query.OpenRows(units)) return error;

    query.PerRow<FINISHING_UNIT_RECORD>(kAlways, units.rows, [](auto& record, const auto& unit) {
        record = {int16_t(unit.id), unit.nameId, {unit.reserved[0], unit.reserved[1]}, unit.fit};
    });
    return query.Result();
}

DWORD ReadInfo33(Query& query)
{
    format::Table<Stored, format::StaplerRow> units;
    if (const DWORD error = query.OpenRows(units)) return error;

    query.PerRow<FINISHING_UNIT_RECORD>(kAlways, units.rows, [](auto& record, const auto& unit) {
        // These rows have a single reserved value, so the second place in the shared record is set
        // to 0; the units of ReadInfo32 fill both.
        record = {int16_t(unit.id), unit.nameId, {unit.reserved, 0}, unit.fit};
    });
    return query.Result();
}

DWORD ReadHardDiskInfo(Query& query)
{
    format::HardDiskSection<Stored> disks;
    if (const DWORD error = query.Open(disks)) return error;

    query.Whole(kAlways, MODEL_VALUE{disks.builtInSize});
    // The built-in size is offered whether or not there are rows. With no optional disks the row
    // mode is not offered at all, instead of being answered with an empty list.
    if (!disks.rows.empty()) query.PerRow<STORAGE_RECORD>(kAlways, disks.rows, kFillStorage);
    return query.Result();
}

DWORD ReadMemoryInfo(Query& query)
{
    format::MemorySection<Stored> memory;
    if (const DWORD error = query.Open(memory)) return error;

    // Leaves the padding in the caller's record as it was.
    query.Single<MEMORY_RECORD>(kAlways, [&](auto& record) { CopyAllButPadding(record, memory.sizes); });
    if (!memory.rows.empty()) query.PerRow<STORAGE_RECORD>(kAlways, memory.rows, kFillStorage);
    return query.Result();
}

DWORD ReadInstallableOptionList(Query& query)
{
    format::Table<Stored, format::OptionGroupRow<Stored>> groups;
    if (const DWORD error = query.OpenRows(groups)) return error;

    // The walk shared by both modes: it visits the classes group by group in stored order, passes
    // on those that were asked for, and does not remove repeats, so a class in two groups is
    // handled twice.
    const auto forEachClass = [&](auto& answer, auto add) {
        // Clears the caller's whole buffer before any record is written. A size query has no
        // records to clear.
        if (!query.reply.IsSizeQuery()) query.reply.ClearAll();
        for (const auto& group : groups.rows)
            for (const OptionClass optionClass : group.classes)
                if (answer.Wants(Raw(optionClass))) add(optionClass);
    };
    // A list with nothing in it counts as a success here, unlike the bin and finisher modes, which
    // report that nothing was found.
    constexpr FlatRules kRules{Unwritten::Cleared, WhenEmpty::Succeed};
    query.Flattened<OPTION_CLASS_RECORD>(kAlways, kRules, [&](auto& classes) {
        forEachClass(classes, [&](OptionClass id) { classes.Add([&](auto& record) { record.optionClass = id; }); });
    });
    // Wraps the image of the current query as a model, so the options are gathered by further
    // queries on the same image. One class may add several options or none.
    query.Flattened<INSTALLABLE_OPTION>(kAlways, kRules, [&](OptionList& list) {
        forEachClass(list, [&](OptionClass id) { AddOptionsOfClass(list, {query.image}, id); });
    });
    return query.Result();
}

} // namespace kt::model
