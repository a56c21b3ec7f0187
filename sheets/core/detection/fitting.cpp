#include "sheets/core/detection/fitting.h"

#include "common/model/model_query.h"

#include <algorithm>

namespace kt::sheets {
namespace {

constexpr int kMemorySlots = 2;

struct Module {
    INSTALLED_OPTION* row;
    uint32_t size; ///< 0 for one that the user cannot add.
};

std::vector<Module> SpareModules(CInstalledOptions& options, const std::vector<STORAGE_RECORD>& records)
{
    std::vector<Module> spare;
    for (INSTALLED_OPTION& row : RowsOfClass(options, OptionClass::Memory)) {
        const auto record = std::ranges::find(records, row.key, &STORAGE_RECORD::id);
        const bool optional = record != records.end() && Has(record->fit, OptionFit::Optional);
        if (!row.IsInstalled()) spare.push_back({&row, optional ? record->size : 0});
    }
    return spare;
}

/// Answers its size; 0 when none fits.
uint32_t InstallLargest(const std::vector<Module>& modules, uint32_t room)
{
    Module largest{};
    for (const Module& module : modules)
        if (!module.row->IsInstalled() && module.size <= room && module.size > largest.size) largest = module;
    if (largest.row) largest.row->value = OptionValue::Installed;
    return largest.size;
}

void InstallSmallest(const std::vector<Module>& modules)
{
    Module smallest{};
    for (const Module& module : modules)
        if (smallest.size == 0 || (module.size != 0 && module.size < smallest.size)) smallest = module;
    if (smallest.row) smallest.row->value = OptionValue::Installed;
}

bool IsFitted(UnitFitting fitting, bool reported)
{
    return fitting == UnitFitting::Optional ? reported : fitting >= UnitFitting::Standard;
}

} // namespace

bool PickMemoryModules(const MODEL_BINDING& binding, CInstalledOptions& options, uint32_t megabytes)
{
    if (megabytes == 0) return false;
    options.ClearClass(OptionClass::Memory);

    const auto records = QueryAll<STORAGE_RECORD>(binding, ModelInfo::Memory);
    uint32_t base = QueryOrZero<MEMORY_RECORD>(binding).base;
    for (const STORAGE_RECORD& module : records) {
        if (!Has(module.fit, OptionFit::Standard) || Has(module.fit, OptionFit::Optional)) continue;
        base += module.size;
        if (INSTALLED_OPTION* row = options.Find(OptionClass::Memory, module.id)) row->value = OptionValue::Installed;
    }

    const std::vector<Module> spare = SpareModules(options, records);
    uint32_t rest = megabytes - std::min(megabytes, base);
    for (int slot = 0; slot < kMemorySlots; ++slot)
        rest -= InstallLargest(spare, rest);

    // A printer that reports memory has some, however little.
    if (rest == megabytes) InstallSmallest(spare);
    return rest == 0;
}

std::set<uint32_t> ListMemorySizes(const MODEL_BINDING& binding)
{
    const auto memory = QueryOrZero<MEMORY_RECORD>(binding);
    uint32_t base = memory.base;
    int freeSlots = kMemorySlots;
    std::vector<uint32_t> spare;
    for (const STORAGE_RECORD& module : QueryAll<STORAGE_RECORD>(binding, ModelInfo::Memory)) {
        if (Has(module.fit, OptionFit::Optional)) {
            spare.push_back(module.size);
        } else if (Has(module.fit, OptionFit::Standard)) {
            base += module.size;
            --freeSlots;
        }
    }

    std::set<uint32_t> sizes;
    if (base > 0) sizes.insert(base);
    const auto offer = [&](uint32_t total) {
        if (memory.maximum == 0 || total <= memory.maximum) sizes.insert(total);
    };
    for (size_t first = 0; first < spare.size() && freeSlots >= 1; ++first) {
        offer(base + spare[first]);
        for (size_t second = first + 1; second < spare.size() && freeSlots >= 2; ++second)
            offer(base + spare[first] + spare[second]);
    }
    return sizes;
}

void InstallFirstTrays(CInstalledOptions& options, int count)
{
    int position = 0;
    for (INSTALLED_OPTION& tray : RowsOfClass(options, OptionClass::OptionalTrays)) {
        ++position;
        if (tray.unitType != TrayUnit::Special) tray.value = InstalledIf(position <= count);
    }
}

void SetSpecialTrayInstalled(CInstalledOptions& options, OptionValue value)
{
    if (INSTALLED_OPTION* tray = options.FindNthOfUnit(OptionClass::OptionalTrays, TrayUnit::Special))
        tray->value = value;
}

std::optional<FINISHER_RECORD> FindFinisherByName(const MODEL_BINDING& binding, std::string_view name)
{
    for (const FINISHER_RECORD& finisher : QueryAll<FINISHER_RECORD>(binding))
        if (FieldText(finisher.reportedName) == name) return finisher;
    return std::nullopt;
}

void InstallFinisher(CInstalledOptions& options, const FINISHER_RECORD& finisher, bool punch, bool stapler)
{
    INSTALLED_OPTION* row = options.Find(OptionClass::Finishers, finisher.id);
    if (!row) return;
    row->value = OptionValue::Installed;
    Set(row->value, OptionValue::PunchUnit, IsFitted(finisher.punchUnit, punch));
    Set(row->value, OptionValue::Stapler, IsFitted(finisher.stapler, stapler));
}

bool MatchFinisherName(CFeatureAvailability& availability, std::string_view name, bool punch)
{
    availability.Options().ClearClass(OptionClass::Finishers);
    bool matched = false;
    for (const FINISHER_RECORD& finisher : QueryAll<FINISHER_RECORD>(availability.Binding())) {
        if (name.empty() || FieldText(finisher.reportedName) != name) continue;
        InstallFinisher(availability.Options(), finisher, punch, false);
        matched = true;
    }
    if (!matched) availability.MarkFinisherInstalled(kNoFinisher, punch, false);
    return matched;
}

} // namespace kt::sheets
