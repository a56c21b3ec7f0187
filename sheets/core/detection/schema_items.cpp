/*
 * Translates schema items into rows of the option list. Items that make sense alone go through
 * ApplySchemaItem, while single trays and the finisher's name, plain unit, punch unit and stapler
 * are judged together afterwards. Classes that the user could not install are skipped. Finisher
 * changes may leave the "no finisher" row out of date, so FixNoFinisherRecord has to follow once
 * the other finisher rows are settled.
 */
#include "sheets/core/detection/schema_items.h"

#include "common/model/model_query.h"
#include "sheets/core/detection/fitting.h"
#include "sheets/core/trays.h"

#include <algorithm>

namespace kt::sheets {
namespace {

bool IsTray(const SCHEMA_ITEM& item)
{
    // The range test needs the tray types to stay next to each other in the enumeration, as
    // TrayNumber and the finisher slots do with theirs.
    return item.type >= SchemaType::Tray2 && item.type <= SchemaType::Tray5;
}

/// Counted from 1 over all the trays of the printer.
int TrayNumber(const SCHEMA_ITEM& item)
{
    // Tray2 gives 2 and Tray4, two values further on, gives 4.
    return Raw(item.type) - Raw(SchemaType::Tray2) + 2;
}

bool IsFinisherSlot(SchemaType type)
{
    return type >= SchemaType::FinisherSlot1 && type <= SchemaType::FinisherSlot4;
}

// AtLeast only installs, AtMost only removes, and Exactly does both.
enum class TrayChange { AtLeast, AtMost, Exactly };

/// `total` includes the standard trays. Special trays are neither counted nor changed.
void SetOptionalTrays(CFeatureAvailability& availability, TrayChange change, int64_t total)
{
    int number = CountStandardTrays(availability.Binding());
    for (INSTALLED_OPTION& tray : RowsOfClass(availability.Options(), OptionClass::OptionalTrays)) {
        // Skipped before the number goes up, so a special tray takes no position here, unlike in
        // InstallFirstTrays.
        if (tray.unitType == TrayUnit::Special) continue;
        const bool present = ++number <= total;
        // With 1 standard tray the first ordinary row is number 2. AtLeast 3 installs rows 2 and 3
        // and leaves row 4 alone; AtMost 2 leaves row 2 alone and removes rows 3 and up.
        if (change != (present ? TrayChange::AtMost : TrayChange::AtLeast)) tray.value = InstalledIf(present);
    }
}

void ApplySchemaTrayCount(CFeatureAvailability& availability, int64_t count)
{
    // The reported count includes a manual source where there is one: 4 becomes 3 trays. A count
    // of 0 is taken as no information and changes nothing.
    if (count != 0) SetOptionalTrays(availability, TrayChange::Exactly, count - availability.HasManualSource());
}

void ApplyMemoryLevel(CFeatureAvailability& availability, uint32_t megabytes)
{
    const uint32_t standard = availability.GetStandardMemory();
    // The level knows two states only. With 256 standard megabytes, a report of 256 picks the
    // standard memory, and 300 picks the expanded memory, whatever its exact size.
    PickMemoryModules(availability.Binding(), availability.Options(),
                      megabytes <= standard ? standard : availability.GetExpandedMemory());
}

/// The switch belongs to the first such bin that the printer can be fitted with.
void SetSwitchableBins(CFeatureAvailability& availability, OptionValue value)
{
    for (const BIN_RECORD& bin : QueryAll<BIN_RECORD>(availability.Binding(), ModelInfo::OutputBins)) {
        // A switchable bin without a row is passed over and the search goes on to the next.
        INSTALLED_OPTION* row = IsSwitchableBin(bin) ? availability.Options().Find(OptionClass::OutputBins, bin.bin)
                                                     : nullptr;
        if (row) {
            row->value = value;
            return;
        }
    }
}

/// The slots are the model's finishers in the model's order, counting only those that the printer can be fitted with.
void ApplySchemaFinisherSlot(CFeatureAvailability& availability, const SCHEMA_ITEM& item)
{
    CInstalledOptions& options = availability.Options();
    uint32_t slot = Raw(SchemaType::FinisherSlot1);
    for (const FINISHER_RECORD& finisher : QueryAll<FINISHER_RECORD>(availability.Binding())) {
        INSTALLED_OPTION* row = finisher.id != kNoFinisher ? options.Find(OptionClass::Finishers, finisher.id) : nullptr;
        // The slot number rises only for a finisher that has a row, because the missing row ends
        // the test first. If the model's first real finisher has no row, its second is slot 1 and
        // its third slot 2.
        if (!row || slot++ != Raw(item.type)) continue;
        // A fitted finisher displaces all others, so the class is cleared before its own row is
        // set. A missing one loses just its own row, after which "no finisher" may become true.
        if (item.value != 0) options.ClearClass(OptionClass::Finishers);
        row->value = OptionValue{item.value};
        if (item.value == 0) FixNoFinisherRecord(options);
        return;
    }
}

void ApplySchemaFinisherItems(CFeatureAvailability& availability, std::span<const SCHEMA_ITEM> items)
{
    bool mentioned = false;
    bool plain = false;
    bool punch = false;
    bool stapler = false;
    std::optional<std::wstring> name;
    for (const SCHEMA_ITEM& item : items) {
        // Only a name or the plain finisher decides which finisher is there; a punch unit or
        // stapler alone does not.
        mentioned |= item.type == SchemaType::FinisherName || item.type == SchemaType::PlainFinisher;
        if (item.type == SchemaType::FinisherName && item.text) name = item.text;
        if (item.type == SchemaType::PlainFinisher) plain = item.value;
        if (item.type == SchemaType::PunchUnit) punch = item.value;
        if (item.type == SchemaType::Stapler) stapler = item.value;
    }
    // Without such an item the finishers stay as they are, including one that a slot item has just
    // set.
    if (!mentioned || !availability.IsClassUserInstallable(OptionClass::Finishers)) return;

    // A name outranks the plain finisher. If neither is reported as present, the class is emptied.
    if (name)
        ApplySchemaFinisherName(availability, *name, punch, stapler);
    else if (plain)
        ApplySchemaFinisherInstalled(availability, true);
    else
        availability.Options().ClearClass(OptionClass::Finishers);
    FixNoFinisherRecord(availability.Options());
}

} // namespace

std::optional<OptionClass> OptionClassOfSchemaItem(SchemaType type)
{
    // Trays and finisher slots are ranges of types, so they are tested ahead of the switch.
    if (IsTray({type})) return OptionClass::OptionalTrays;
    if (IsFinisherSlot(type)) return OptionClass::Finishers;
    switch (type) {
    case SchemaType::Memory:
    case SchemaType::OtherMemory:
    case SchemaType::MemoryLevel: return OptionClass::Memory;
    case SchemaType::DuplexUnit: return OptionClass::Duplex;
    case SchemaType::HardDisk:
    case SchemaType::OtherHardDisk:
    case SchemaType::DiskSize:
    case SchemaType::OtherDiskSize: return OptionClass::HardDisk;
    case SchemaType::Stapler:
    case SchemaType::PunchUnit:
    case SchemaType::FinisherName:
    case SchemaType::PlainFinisher: return OptionClass::Finishers;
    case SchemaType::SwitchableBin: return OptionClass::OutputBins;
    case SchemaType::TrayCount:
    case SchemaType::SpecialTray: return OptionClass::OptionalTrays;
    default: return std::nullopt;
    }
}

void ApplySchemaItem(CFeatureAvailability& availability, const SCHEMA_ITEM& item)
{
    const auto optionClass = OptionClassOfSchemaItem(item.type);
    if (!optionClass || !availability.IsClassUserInstallable(*optionClass)) return;

    CInstalledOptions& options = availability.Options();
    const OptionValue value{item.value};
    // Memory is reported in kilobytes: 1048576 becomes 1024. The other cases use the number as it
    // is or not at all.
    const uint32_t megabytes = item.number / kKilobytesPerMegabyte;
    switch (item.type) {
    case SchemaType::Memory:
    case SchemaType::OtherMemory: PickMemoryModules(availability.Binding(), options, megabytes); break;
    case SchemaType::MemoryLevel: ApplyMemoryLevel(availability, megabytes); break;
    case SchemaType::DuplexUnit:
    case SchemaType::HardDisk:
    case SchemaType::OtherHardDisk: options.SetValue(*optionClass, 1, value); break;
    case SchemaType::DiskSize:
    // Any size other than 0 means that a disk is there.
    case SchemaType::OtherDiskSize: options.SetValue(*optionClass, 1, InstalledIf(item.number)); break;
    case SchemaType::SwitchableBin: SetSwitchableBins(availability, value); break;
    case SchemaType::TrayCount: ApplySchemaTrayCount(availability, item.number); break;
    case SchemaType::SpecialTray: SetSpecialTrayInstalled(options, value); break;
    default:
        if (IsFinisherSlot(item.type)) ApplySchemaFinisherSlot(availability, item);
    }
}

void ApplySchemaItems(CFeatureAvailability& availability, std::span<const SCHEMA_ITEM> items)
{
    for (const SCHEMA_ITEM& item : items)
        ApplySchemaItem(availability, item);
    // The groups come after the single items and so have the last word: reported trays override a
    // tray count, and a named or plain finisher overrides a slot.
    ApplySchemaTrayItems(availability, items);
    ApplySchemaFinisherItems(availability, items);
}

void ApplySchemaTrayItems(CFeatureAvailability& availability, std::span<const SCHEMA_ITEM> items)
{
    if (std::ranges::none_of(items, IsTray) || !availability.IsClassUserInstallable(OptionClass::OptionalTrays)) return;
    // One item describes one tray only. Tray3 present means at least 3 trays, and Tray3 absent
    // means at most 2; the rest is left open.
    if (items.size() == 1) {
        const SCHEMA_ITEM& tray = items.front();
        if (tray.value != 0) return SetOptionalTrays(availability, TrayChange::AtLeast, TrayNumber(tray));
        return SetOptionalTrays(availability, TrayChange::AtMost, TrayNumber(tray) - 1);
    }

    // In a full description the highest tray present sets the total. Tray3 present gives 3 even if
    // Tray2 is reported absent, and no tray present gives 0, which removes the ordinary optional
    // trays.
    int highest = 0;
    for (const SCHEMA_ITEM& item : items)
        if (IsTray(item) && item.value != 0) highest = std::max(highest, TrayNumber(item));
    SetOptionalTrays(availability, TrayChange::Exactly, highest);
}

void ApplySchemaFinisherName(CFeatureAvailability& availability, std::wstring_view name, bool punch, bool stapler)
{
    // Cleared before the search, so that an unknown name leaves no finisher behind. Callers must
    // run FixNoFinisherRecord afterwards.
    availability.Options().ClearClass(OptionClass::Finishers);
    if (const auto finisher = FindFinisherByName(availability.Binding(), ToAnsi(name)))
        InstallFinisher(availability.Options(), *finisher, punch, stapler);
}

int16_t FindPlainFinisher(const MODEL_BINDING& binding)
{
    for (const FINISHER_RECORD& finisher : QueryAll<FINISHER_RECORD>(binding)) {
        // The flag alone is not enough: both units must be unavailable too. The first match in the
        // model's order is taken.
        if (Has(finisher.flags, FinisherFlags::PlainUnit) && finisher.punchUnit == UnitFitting::Unavailable &&
            finisher.stapler == UnitFitting::Unavailable)
            return finisher.id;
    }
    return 0;
}

void ApplySchemaFinisherInstalled(CFeatureAvailability& availability, bool installed)
{
    const int16_t plain = FindPlainFinisher(availability.Binding());
    if (plain == 0) return;
    CInstalledOptions& options = availability.Options();
    // A model that has the plain finisher can tell that no other is fitted, even where this printer cannot have it.
    if (installed) options.ClearClass(OptionClass::Finishers);
    // A removal touches the plain finisher's row only, so another finisher stays installed.
    if (INSTALLED_OPTION* row = options.Find(OptionClass::Finishers, plain)) row->value = InstalledIf(installed);
}

void FixNoFinisherRecord(CInstalledOptions& options)
{
    INSTALLED_OPTION* none = options.Find(OptionClass::Finishers, kNoFinisher);
    if (!none) return;
    none->value = OptionValue::None; // So that it does not count itself.
    // With one other finisher installed the count is 1 and this row stays None; with none it is 0
    // and the row becomes Installed.
    none->value = InstalledIf(options.CountInstalled(OptionClass::Finishers) == 0);
}

} // namespace kt::sheets
