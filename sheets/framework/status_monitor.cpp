#include "sheets/framework/status_monitor.h"

#include "common/model/model_query.h"
#include "common/resources/printer_checks.h"
#include "common/system/library.h"
#include "common/system/spooler.h"
#include "sheets/core/display_names.h"

namespace kt::sheets {
namespace {

struct MonitorMessage {
    int result;
    ResourceKey replacement;
    UINT textId;
    UINT icon;
};

constexpr int kCannotStart = -1;

/// The monitor's other results need no word from us.
constexpr MonitorMessage kMessages[] = {
    {kCannotStart, ResourceKey::StatusMonitorText1, IDS_STATUS_MONITOR_UNUSABLE, MB_ICONHAND},
    {-2, ResourceKey::StatusMonitorText1, IDS_STATUS_MONITOR_UNUSABLE, MB_ICONHAND},
    {-3, ResourceKey::StatusMonitorText2, IDS_STATUS_MONITOR_NO_PRINTER, MB_ICONHAND},
    {-6, ResourceKey::StatusMonitorText3, IDS_STATUS_MONITOR_WRONG_PRINTER, MB_ICONHAND},
    {-7, ResourceKey::StatusMonitorText4, IDS_STATUS_MONITOR_RUNNING, MB_ICONINFORMATION},
};

MonitorPort PortKindOf(PortType type)
{
    switch (type) {
    case PortType::Type1: return MonitorPort::Type1;
    case PortType::Type2: return MonitorPort::Type2;
    case PortType::Type3: return MonitorPort::Type3;
    default: return MonitorPort::Other;
    }
}

std::string GetDriverName(HANDLE printer)
{
    const auto info = GetPrinterInfo<PRINTER_INFO_2W>(printer);
    return info ? ToAnsi(TextOrEmpty<wchar_t>(info->pDriverName)) : "";
}

/// A driver's name begins with the vendor and the model, one word each.
std::string NameOfModel(const MODEL_BINDING& binding, const std::string& driverName)
{
    if (!driverName.empty()) return driverName.substr(0, driverName.find(' ', driverName.find(' ') + 1));
    const std::string vendor = QueryText(binding, ModelInfo::Vendor);
    const std::string model = QueryText(binding, ModelInfo::ModelName);
    return vendor.empty() || model.empty() ? "" : vendor + ' ' + model;
}

int CallMonitor(const SHEET_CONTEXT& context)
{
    const MODEL_BINDING& binding = context.binding;
    if (!context.portInfo.toolBlock) return kCannotStart;
    const Library monitor = LoadSiblingModule(binding.module, QueryFileName(binding, ModelFile::StatusMonitor));
    const auto call = FindExport<int WINAPI(STATUS_MONITOR_REQUEST*)>(monitor, "CallStatusmonitor");
    if (!call) return kCannotStart;

    const std::string driverName = GetDriverName(context.hPrinter);
    STATUS_MONITOR_REQUEST request{.portKind = PortKindOf(context.portInfo.type)};
    context.portInfo.address.copy(request.address, sizeof request.address);
    SetField(request.vendor, QueryText(binding, ModelInfo::Vendor));
    SetField(request.model, NameOfModel(binding, driverName));
    SetField(request.driverName, driverName);
    SetField(request.portName, ToAnsi(context.szPortName));
    return call(&request);
}

} // namespace

void LaunchStatusMonitor(ui::Window owner, const SHEET_CONTEXT& context)
{
    const auto message = std::ranges::find(kMessages, CallMonitor(context), &MonitorMessage::result);
    if (message == std::end(kMessages)) return;
    const std::wstring text = LoadText(GetModelResourceId(context.binding, message->replacement, message->textId));
    MessageBoxW(owner.Handle(), text.c_str(), LoadText(IDS_STATUS_MONITOR_CAPTION).c_str(), message->icon);
}

} // namespace kt::sheets
