#include "sheets/core/detection/detection.h"

#include "common/model/model_query.h"
#include "common/system/library.h"
#include "sheets/core/detection/device_tools.h"
#include "sheets/core/detection/fitting.h"
#include "sheets/core/port_info.h"
#include "sheets/core/trays.h"

#include <algorithm>

namespace kt::sheets {
namespace {

/// The answers of MPGetPunchCap that mean there is no punch unit.
constexpr int kNoPunchAnswers[] = {0, 2};

/// A printer that answers through the port tool. Every answer is nothing when the tool lacks the export or fails.
class Device {
public:
    Device(const Library& tool, const PORT_INFO& port) : tool_(tool), port_(port.toolBlock.get()) {}

    std::optional<int32_t> Number(const char* question) const
    {
        auto* ask = FindExport<PortNumberQuery>(tool_, question);
        return ask ? std::optional(ask(port_)) : std::nullopt;
    }

    int Count(const char* question) const { return LOWORD(Number(question).value_or(0)); }

    std::optional<std::vector<DEVICE_TRAY>> Trays(const char* countQuestion, const char* listQuestion) const
    {
        auto* ask = FindExport<PortBufferQuery>(tool_, listQuestion);
        std::vector<DEVICE_TRAY> trays(ask ? Count(countQuestion) : 0);
        DWORD length = 0;
        if (trays.empty() || !ask(port_, std::span(trays).size_bytes(), trays.data(), &length)) return std::nullopt;
        trays.resize(std::min(trays.size(), LOWORD(length) / sizeof(DEVICE_TRAY)));
        return trays;
    }

    /// Empty when the printer has no finisher.
    std::optional<std::string> FinisherName() const
    {
        auto* ask = FindExport<PortBufferQuery>(tool_, "MPGetFinisherUnit");
        if (!ask) return std::nullopt;
        DWORD length = 0;
        ask(port_, 0, nullptr, &length);
        if (LOWORD(length) == 0) return "";
        std::string name(LOWORD(length) + 1, '\0');
        if (!ask(port_, name.size(), name.data(), &length)) return std::nullopt;
        return name.c_str();
    }

private:
    const Library& tool_;
    void* port_;
};

bool Lists(const std::vector<DEVICE_TRAY>& trays, const REPORTED_NAME& unit)
{
    return std::ranges::any_of(
        trays, [&](const DEVICE_TRAY& tray) { return EqualsIgnoringCase(FieldText(tray.name), FieldText(unit.name)); });
}

/// Answers whether the printer lists it.
bool DetectSpecialTray(const Device& device, CFeatureAvailability& availability)
{
    if (availability.Options().CountOfClass(OptionClass::OptionalTrays, TrayUnit::Special) == 0) return false;
    const auto trays = device.Trays("MPGetMaxTray", "MPGetTrayInfo");
    const auto unit = QueryOne<REPORTED_NAME>(availability.Binding(), ModelInfo::OptionalTrays, TrayUnit::Special);
    if (!trays || !unit) return false;
    const bool found = Lists(*trays, *unit);
    SetSpecialTrayInstalled(availability.Options(), InstalledIf(found));
    return found;
}

void DetectTrays(const Device& device, CFeatureAvailability& availability)
{
    const bool special = DetectSpecialTray(device, availability);
    if (!availability.IsClassUserInstallable(OptionClass::OptionalTrays)) return;
    const int reported = device.Count("MPGetMaxTray");
    if (reported == 0) return;
    const int others = CountStandardTrays(availability.Binding()) + availability.HasManualSource() + special;
    InstallFirstTrays(availability.Options(), reported - others);
}

void DetectUnit(const Device& device, CFeatureAvailability& availability, OptionClass unit, const char* question)
{
    if (!availability.IsClassUserInstallable(unit)) return;
    if (const auto answer = device.Number(question)) availability.Options().SetValue(unit, 1, InstalledIf(*answer));
}

void DetectDisk(const Device& device, CFeatureAvailability& availability)
{
    const ModelFlags flags = QueryOrZero<MODEL_FLAGS_RECORD>(availability.Binding()).flags;
    DetectUnit(device, availability, OptionClass::HardDisk,
               Has(flags, ModelFlags::QuerySpoolerType) ? "MPGetSpoolerType" : "MPGetHddUnit");
}

void DetectMemory(const Device& device, CFeatureAvailability& availability)
{
    if (!availability.IsClassUserInstallable(OptionClass::Memory)) return;
    const uint32_t kilobytes = std::max(device.Number("MPGetMemSize").value_or(0), 0);
    PickMemoryModules(availability.Binding(), availability.Options(), kilobytes / kKilobytesPerMegabyte);
}

void DetectBins(const Device& device, CFeatureAvailability& availability)
{
    CInstalledOptions& options = availability.Options();
    if (options.CountOfClass(OptionClass::OutputBins) == 0) return;
    const auto reported = device.Trays("MPGetMaxOutputTray", "MPGetOutputTrayInfo");
    if (!reported) return;
    for (const REPORTED_NAME& bin : QueryAll<REPORTED_NAME>(availability.Binding(), ModelInfo::OutputBins)) {
        if (INSTALLED_OPTION* row = options.Find(OptionClass::OutputBins, bin.id))
            row->value = InstalledIf(Lists(*reported, bin));
    }
}

void DetectFinisher(const Device& device, CFeatureAvailability& availability)
{
    if (!availability.IsClassUserInstallable(OptionClass::Finishers)) return;
    const bool punch = std::ranges::count(kNoPunchAnswers, device.Number("MPGetPunchCap").value_or(0)) == 0;
    if (const auto name = device.FinisherName()) MatchFinisherName(availability, *name, punch);
}

DetectionResult DetectHardware(CFeatureAvailability& availability, const PORT_INFO& port)
{
    const Library tool = LoadPortTool(availability.Binding());
    if (!tool) return DetectionResult::NoTool;
    const auto description = GetDeviceDescription(tool, port);
    if (!description) return DetectionResult::NoDescription;
    if (!DescriptionMatchesModel(availability.Binding(), *description)) return DetectionResult::OtherModel;

    const Device device(tool, port);
    DetectTrays(device, availability);
    DetectDisk(device, availability);
    DetectUnit(device, availability, OptionClass::Duplex, "MPGetDupUnit");
    DetectMemory(device, availability);
    DetectBins(device, availability);
    DetectFinisher(device, availability);
    return DetectionResult::Done;
}

DetectionResult DetectDeptCode(CFeatureAvailability& availability, const PORT_INFO& port)
{
    const MODEL_BINDING& binding = availability.Binding();
    const std::wstring name = QueryFileName(binding, ModelFile::DeptCodeLibrary);
    if (name.empty() || availability.Options().CountOfClass(OptionClass::DeptCode) == 0) return DetectionResult::Done;
    const Library library = LoadSiblingModule(binding.module, name);
    if (!library) return DetectionResult::NoTool;

    auto* ask = FindExport<DeptCodeQuery>(library, "MPDeptcode");
    const DEPT_CODE_COMMAND areCodesDemanded{};
    uint16_t demanded = 0;
    if (ask && ask(port.toolBlock.get(), &areCodesDemanded, &demanded) == 0)
        availability.Options().SetValue(OptionClass::DeptCode, 1, InstalledIf(demanded));
    return DetectionResult::Done;
}

} // namespace

DetectionResult DetectOptionsFromDevice(CFeatureAvailability& availability, std::wstring_view portName)
{
    const MODEL_BINDING& binding = availability.Binding();
    if (!QueryOne<FILE_RECORD>(binding, ModelFile::PortTool)) return DetectionResult::NoTool;

    const PORT_INFO port = BuildPortInfo(binding, portName);
    const auto queried = QueryOne<DEVICE_QUERY_PORTS>(binding);
    if (!queried || !PortTypeAllowed(port, AddDefaultPortType(binding, queried->ports)))
        return DetectionResult::PortNotQueried;

    const DetectionResult result = DetectHardware(availability, port);
    return result == DetectionResult::Done ? DetectDeptCode(availability, port) : result;
}

} // namespace kt::sheets
