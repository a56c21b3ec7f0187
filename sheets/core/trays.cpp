/*
 * Answers questions about trays and bins by querying the model's records afresh on each call, with
 * nothing cached. The counts and the lookups by index for tray units share one helper that gathers
 * tray ids through a predicate, so an index below a count finds the matching tray. The list of
 * sources is built separately, from the base model and the installed options.
 */
#include "sheets/core/trays.h"

#include "common/model/model_query.h"

#include <algorithm>

namespace kt::sheets {
namespace {

bool IsAnyUnit(TrayUnit)
{
    return true;
}

bool IsFeeder(TrayUnit unit)
{
    return unit == TrayUnit::Feeder1 || unit == TrayUnit::Feeder2;
}

bool IsSpecial(TrayUnit unit)
{
    return unit == TrayUnit::Special;
}

// Joins the trays of the accepted units in the order of the records. An id that occurs in two
// units is listed, and counted, twice.
std::vector<int16_t> TraysOfUnits(const MODEL_BINDING& binding, bool (*counts)(TrayUnit))
{
    std::vector<int16_t> trays;
    for (const TRAY_UNIT_RECORD& unit : QueryAll<TRAY_UNIT_RECORD>(binding))
        if (counts(unit.id)) std::ranges::copy(unit.Trays(), std::back_inserter(trays));
    return trays;
}

// The signed comparison lets a negative index answer 0 like one past the end.
int16_t TrayAt(const std::vector<int16_t>& trays, int index)
{
    return index >= 0 && index < std::ssize(trays) ? trays[index] : 0;
}

} // namespace

int CountStandardTrays(const MODEL_BINDING& binding)
{
    return std::ranges::count_if(QueryAll<NAMED_ITEM>(binding, ModelInfo::Sources), [](const NAMED_ITEM& source) {
        return source.id != DMBIN_MANUAL && source.id != DMBIN_AUTO;
    });
}

// Takes in every unit record, also units that are neither feeder nor special, so it can exceed the
// sum of the two counts below.
int CountAllUnitTrays(const MODEL_BINDING& binding)
{
    return TraysOfUnits(binding, IsAnyUnit).size();
}

int CountOptionalTrays(const MODEL_BINDING& binding)
{
    return TraysOfUnits(binding, IsFeeder).size();
}

int CountType5UnitTrays(const MODEL_BINDING& binding)
{
    return TraysOfUnits(binding, IsSpecial).size();
}

int16_t GetOptionalTrayId(const MODEL_BINDING& binding, int index)
{
    return TrayAt(TraysOfUnits(binding, IsFeeder), index);
}

int16_t GetType5UnitTrayId(const MODEL_BINDING& binding, int index)
{
    return TrayAt(TraysOfUnits(binding, IsSpecial), index);
}

bool IsSwitchableBin(const BIN_RECORD& bin)
{
    return Has(bin.fit, OptionFit::Optional) && HasAny(bin.flags, BinFlags::Switchable);
}

int16_t FindSwitchableUnit34(const MODEL_BINDING& binding)
{
    for (const BIN_RECORD& bin : QueryAll<BIN_RECORD>(binding, ModelInfo::OutputBins))
        if (IsSwitchableBin(bin)) return bin.bin;
    return 0;
}

std::vector<NAMED_ITEM> BuildBinList(const MODEL_BINDING& binding, std::span<const INSTALLED_OPTION> options,
                                     bool coversOnly)
{
    std::vector<NAMED_ITEM> bins;
    // The covers filter applies to standard sources and installed trays alike. Automatic selection
    // is not dropped here, unlike in CountStandardTrays.
    const auto add = [&](ModelInfo info, int16_t item) {
        for (const SOURCE_RECORD& source : QueryAll<SOURCE_RECORD>(binding, info, item))
            if (!coversOnly || Has(source.traits.uses, FeedUses::Covers)) bins.push_back({source.id, source.nameId});
    };
    add(ModelInfo::Sources, kAllItems);
    for (const INSTALLED_OPTION& option : options)
        if (option.optionClass == OptionClass::OptionalTrays && option.IsInstalled())
            add(ModelInfo::OptionalTrays, option.key);

    // Stable, so the other sources keep their order: tray A, manual, tray B becomes tray A, tray
    // B, manual.
    std::ranges::stable_partition(bins, [](const NAMED_ITEM& bin) { return bin.id != DMBIN_MANUAL; });
    return bins;
}

} // namespace kt::sheets
