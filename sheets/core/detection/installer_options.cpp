/*
 * Carries what an installer wrote under HKEY_LOCAL_MACHINE into the option list, and can delete
 * those values again. Reading opens the key named after the model's vendor and name, then takes
 * trays, units, memory, finisher and capabilities in turn. Each value may be absent, and then its
 * part of the list stays as it was. The units value is used twice: for its own rows and for the
 * punch unit of the finisher.
 */
#include "sheets/core/detection/detection.h"

#include "common/model/model_query.h"
#include "common/system/registry.h"
#include "sheets/core/detection/fitting.h"
#include "sheets/core/trays.h"

namespace kt::sheets {
namespace {

constexpr wchar_t kUnitsValue[] = L"Installed Option";
constexpr wchar_t kTraysValue[] = L"Number of Tray";
constexpr wchar_t kFinisherValue[] = L"Finisher Option";
constexpr wchar_t kMemoryValue[] = L"Installed RAM";
constexpr wchar_t kCapabilitiesValue[] = L"Capabilities";

enum class Units : DWORD { Duplex = 0x1, HardDisk = 0x2, Punch = 0x4, SpecialTray = 0x8, OutputBins = 0x10 };
KT_FLAGS(Units);

enum class Capabilities : DWORD { DeptCode = 0x1 };
KT_FLAGS(Capabilities);

// With either name empty the path would end at a parent key, so an empty handle is answered and
// both callers stop.
RegistryKey OpenInstallerKey(const MODEL_BINDING& binding, REGSAM access)
{
    const std::string vendor = QueryText(binding, ModelInfo::Vendor);
    const std::string model = QueryText(binding, ModelInfo::ModelName);
    if (vendor.empty() || model.empty()) return {};
    return OpenKey(HKEY_LOCAL_MACHINE, ToWide("SOFTWARE\\" + vendor + "\\" + model), access);
}

void ApplyTrayCount(CFeatureAvailability& availability, DWORD trays)
{
    if (!availability.IsClassUserInstallable(OptionClass::OptionalTrays)) return;
    availability.Options().ClearClass(OptionClass::OptionalTrays);
    // The stored number counts the standard trays too: 4 trays on a model with 1 standard tray ask
    // for the first 3 optional rows.
    InstallFirstTrays(availability.Options(), LOWORD(trays) - CountStandardTrays(availability.Binding()));
}

void ApplyUnits(CFeatureAvailability& availability, Units units)
{
    CInstalledOptions& options = availability.Options();
    if (availability.IsClassUserInstallable(OptionClass::Duplex))
        options.SetValue(OptionClass::Duplex, 1, InstalledIf(Has(units, Units::Duplex)));
    if (availability.IsClassUserInstallable(OptionClass::HardDisk))
        options.SetValue(OptionClass::HardDisk, 1, InstalledIf(Has(units, Units::HardDisk)));
    SetSpecialTrayInstalled(options, InstalledIf(Has(units, Units::SpecialTray)));
    // One flag speaks for the whole class, so the bins are marked together.
    for (INSTALLED_OPTION& bin : RowsOfClass(options, OptionClass::OutputBins))
        bin.value = InstalledIf(Has(units, Units::OutputBins));
}

} // namespace

bool ReadInstallerOptions(CFeatureAvailability& availability)
{
    const RegistryKey key = OpenInstallerKey(availability.Binding(), KEY_READ);
    if (!key) return false;
    CInstalledOptions& options = availability.Options();

    // The count of trays comes first because it also removes the special tray.
    if (const auto trays = ReadDword(key.get(), kTraysValue)) ApplyTrayCount(availability, *trays);
    const auto units = ReadDword(key.get(), kUnitsValue);
    if (units) ApplyUnits(availability, Units{*units});

    const auto kilobytes = ReadDword(key.get(), kMemoryValue);
    // Whole megabytes only: 524288 becomes 512, and anything below 1024 becomes 0, which changes
    // nothing.
    if (kilobytes && availability.IsClassUserInstallable(OptionClass::Memory))
        PickMemoryModules(availability.Binding(), options, *kilobytes / kKilobytesPerMegabyte);

    const auto finisher = ReadText(key.get(), kFinisherValue);
    // Without a units value the flags count as 0, so the finisher is matched without a punch unit.
    if (finisher && availability.IsClassUserInstallable(OptionClass::Finishers))
        MatchFinisherName(availability, ToAnsi(*finisher), Has(Units{units.value_or(0)}, Units::Punch));

    if (const auto capabilities = ReadDword(key.get(), kCapabilitiesValue))
        options.SetValue(OptionClass::DeptCode, 1,
                         InstalledIf(Has(Capabilities{*capabilities}, Capabilities::DeptCode)));
    return true;
}

void DeleteInstallerOptions(const MODEL_BINDING& binding)
{
    const RegistryKey key = OpenInstallerKey(binding, KEY_SET_VALUE);
    if (!key) return;
    // Only the five values go; the key itself stays.
    for (const wchar_t* name : {kUnitsValue, kTraysValue, kFinisherValue, kMemoryValue, kCapabilitiesValue})
        DeleteValue(key.get(), name);
}

} // namespace kt::sheets
