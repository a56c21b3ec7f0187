#include "sheets/core/installed_options.h"

#include "common/base/byte_reader.h"
#include "common/base/byte_writer.h"
#include "common/model/model_query.h"
#include "common/system/spooler.h"

#include <algorithm>

namespace kt::sheets {
namespace {

constexpr wchar_t kOptionsValue[] = L"InstallOption";
constexpr wchar_t kOptionsSizeValue[] = L"InstallOptionSize";
constexpr wchar_t kTraySwitchValue[] = L"ChangePaperTray";
constexpr wchar_t kTraySwitchSizeValue[] = L"ChangePaperTraySize";

/// The classes whose options the model can fix. Those of the others can always be set.
constexpr OptionClass kFixableClasses[] = {OptionClass::Duplex, OptionClass::OptionalTrays, OptionClass::Finishers,
                                           OptionClass::HardDisk, OptionClass::Memory};

OptionValue InstalledIf(bool installed)
{
    return installed ? OptionValue::Installed : OptionValue::None;
}

bool Matches(const INSTALLED_OPTION& row, OptionClass optionClass, std::optional<TrayUnit> unitType = {})
{
    return row.optionClass == optionClass && (!unitType || row.unitType == *unitType);
}

auto* FindRow(auto& rows, OptionClass optionClass, int16_t key)
{
    const auto found = std::ranges::find_if(
        rows, [=](const INSTALLED_OPTION& row) { return row.optionClass == optionClass && row.key == key; });
    return found != rows.end() ? &*found : nullptr;
}

INSTALLED_OPTION* FindNthRow(std::span<INSTALLED_OPTION> rows, OptionClass optionClass,
                             std::optional<TrayUnit> unitType, int position)
{
    for (INSTALLED_OPTION& row : rows)
        if (Matches(row, optionClass, unitType) && --position == 0) return &row;
    return nullptr;
}

Bytes ReadStored(HANDLE printer, const wchar_t* name)
{
    return printer ? ReadPrinterData(printer, name).value_or(Bytes()) : Bytes();
}

/// Each value has a companion that states its size, for outside readers.
bool WriteStored(HANDLE printer, const wchar_t* name, const wchar_t* sizeName, ByteSpan value)
{
    WritePrinterData(printer, sizeName, REG_DWORD, BytesOf(static_cast<DWORD>(value.size())));
    return WritePrinterData(printer, name, REG_BINARY, value);
}

INSTALLED_OPTION RowOf(const INSTALLABLE_OPTION& option)
{
    const bool fixable = std::ranges::count(kFixableClasses, option.optionClass) > 0;
    return {.optionClass = option.optionClass,
            .key = option.key,
            .nameId = option.nameId,
            .value = InstalledIf(Has(option.fit, OptionFit::Standard)),
            .settable = !fixable || Has(option.fit, OptionFit::Optional)};
}

void ApplyStoredValues(std::span<INSTALLED_OPTION> rows, ByteSpan stored)
{
    for (const auto& record : ByteReader(stored).ReadArray<INSTALLED_OPTION>(stored.size() / sizeof(INSTALLED_OPTION)))
        if (INSTALLED_OPTION* row = FindRow(rows, record.optionClass, record.key); row && row->settable)
            row->value = record.value;
}

void ApplyModelDefaults(std::span<INSTALLED_OPTION> rows, const MODEL_BINDING& binding)
{
    for (INSTALLED_OPTION& row : rows) {
        if (row.optionClass == OptionClass::OptionalTrays && row.unitType != TrayUnit{}) {
            if (Has(QueryOrZero<TRAY_UNIT_RECORD>(binding, row.unitType).fit, OptionFit::Standard))
                row.value = OptionValue::Installed;
        } else if (row.optionClass == OptionClass::Memory) {
            if (!Has(QueryOrZero<STORAGE_RECORD>(binding, ModelInfo::Memory, row.key).fit, OptionFit::Standard))
                continue;
            row.value = OptionValue::Installed;
            LimitInstalledMemory(rows, row, binding);
        } else if (row.optionClass == OptionClass::DeptCode) {
            row.value = InstalledIf(Has(QueryOrZero<DEPT_CODE_RECORD>(binding).rules, DeptCodeRules::OnByDefault));
        }
    }
}

} // namespace

std::vector<INSTALLED_OPTION> BuildInstalledOptions(HANDLE printer, const MODEL_BINDING& binding)
{
    std::vector<INSTALLED_OPTION> rows;
    for (const INSTALLABLE_OPTION& option : QueryAll<INSTALLABLE_OPTION>(binding))
        rows.push_back(RowOf(option));

    for (const TRAY_UNIT_RECORD& unit : QueryAll<TRAY_UNIT_RECORD>(binding))
        for (const int16_t tray : unit.Trays())
            if (INSTALLED_OPTION* row = FindRow(rows, OptionClass::OptionalTrays, tray)) row->unitType = unit.id;

    if (const Bytes stored = ReadStored(printer, kOptionsValue); !stored.empty())
        ApplyStoredValues(rows, stored);
    else
        ApplyModelDefaults(rows, binding);
    return rows;
}

bool SaveInstalledOptions(HANDLE printer, std::span<const INSTALLED_OPTION> rows)
{
    return !rows.empty() &&
           WriteStored(printer, kOptionsValue, kOptionsSizeValue, ByteWriter().WriteArray(rows).Span());
}

void LimitInstalledMemory(std::span<INSTALLED_OPTION> rows, const INSTALLED_OPTION& changed,
                          const MODEL_BINDING& binding)
{
    const auto memory = QueryOrZero<MEMORY_RECORD>(binding);
    if (changed.optionClass != OptionClass::Memory || memory.maximum == 0) return;

    const auto fittedSize = [&](const INSTALLED_OPTION& row) -> uint32_t {
        if (row.optionClass != OptionClass::Memory || !row.IsInstalled()) return 0;
        return QueryOrZero<STORAGE_RECORD>(binding, ModelInfo::Memory, row.key).size;
    };
    uint64_t total = memory.countedBase;
    for (const INSTALLED_OPTION& row : rows)
        total += fittedSize(row);

    for (INSTALLED_OPTION& row : rows) {
        if (total <= memory.maximum) return;
        if (const uint32_t size = fittedSize(row); size > 0 && &row != &changed) {
            row.value = OptionValue::None;
            total -= size;
        }
    }
}

CInstalledOptions::CInstalledOptions(HANDLE printer, const MODEL_BINDING& binding)
    : printer_(printer), binding_(binding), rows_(BuildInstalledOptions(printer, binding)),
      changePaperTraySupported_(Has(QueryOrZero<MODEL_FLAGS_RECORD>(binding).flags, ModelFlags::ChangePaperTray))
{
    if (!changePaperTraySupported_) return;
    if (const Bytes stored = ReadStored(printer, kTraySwitchValue); stored.size() == 1) changePaperTray_ = stored[0];
}

void CInstalledOptions::LoadDefaults()
{
    rows_ = BuildInstalledOptions(nullptr, binding_);
    changePaperTray_ = true;
}

bool CInstalledOptions::Save() const
{
    const bool saved = SaveInstalledOptions(printer_, rows_);
    if (changePaperTraySupported_)
        WriteStored(printer_, kTraySwitchValue, kTraySwitchSizeValue, BytesOf(uint8_t{changePaperTray_}));
    return saved;
}

int CInstalledOptions::CountOfClass(OptionClass optionClass, std::optional<TrayUnit> unitType) const
{
    return std::ranges::count_if(rows_, [=](const auto& row) { return Matches(row, optionClass, unitType); });
}

int CInstalledOptions::CountInstalled(OptionClass optionClass, std::optional<TrayUnit> unitType) const
{
    return std::ranges::count_if(
        rows_, [=](const auto& row) { return Matches(row, optionClass, unitType) && row.IsInstalled(); });
}

INSTALLED_OPTION* CInstalledOptions::Find(OptionClass optionClass, int16_t key)
{
    return FindRow(rows_, optionClass, key);
}

const INSTALLED_OPTION* CInstalledOptions::Find(OptionClass optionClass, int16_t key) const
{
    return FindRow(rows_, optionClass, key);
}

INSTALLED_OPTION* CInstalledOptions::FindNth(OptionClass optionClass, int position)
{
    return FindNthRow(rows_, optionClass, {}, position);
}

INSTALLED_OPTION* CInstalledOptions::FindNthOfUnit(OptionClass optionClass, TrayUnit unitType, int position)
{
    return FindNthRow(rows_, optionClass, unitType, std::max(position, 1));
}

const INSTALLED_OPTION* CInstalledOptions::FindInstalled(OptionClass optionClass, int start) const
{
    int position = 0;
    for (const INSTALLED_OPTION& row : rows_)
        if (row.optionClass == optionClass && ++position >= start && row.IsInstalled()) return &row;
    return nullptr;
}

bool CInstalledOptions::IsInstalled(OptionClass optionClass, int16_t key) const
{
    const INSTALLED_OPTION* row = Find(optionClass, key);
    return row && row->IsInstalled();
}

void CInstalledOptions::ClearClass(OptionClass optionClass)
{
    for (INSTALLED_OPTION& row : rows_)
        if (row.optionClass == optionClass) row.value = OptionValue::None;
}

bool CInstalledOptions::SetValue(OptionClass optionClass, int position, OptionValue value)
{
    INSTALLED_OPTION* row = FindNth(optionClass, position);
    if (row) row->value = value;
    return row != nullptr;
}

void CInstalledOptions::SetChangePaperTray(bool change)
{
    if (changePaperTraySupported_) changePaperTray_ = change;
}

} // namespace kt::sheets
