// How the printer is connected. The driver does not parse port names: it asks the port tool that the model names.
#pragma once

#include "common/model/model_data.h"
#include "common/system/handles.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kt::sheets {

/// As the port tool reports it. Only the last two have a network address.
enum class PortType : uint32_t { Unknown, Type1, Type2, Type3, Type4 };

enum class AddressKind { NotNetwork, HostOrIpv4, Ipv6, Empty };

/// All defaults when the port tool gave no answer; every feature that depends on the port is then off.
struct PORT_INFO {
    PortType type = PortType::Unknown;
    std::string address;
    GlobalBlock<void> toolBlock; ///< the tool's own description, handed back to it with further questions
    AddressKind addressKind = AddressKind::NotNetwork;
};

/// The model's port tool; empty when it names none or the file is missing.
Library LoadPortTool(const MODEL_BINDING& binding);

PORT_INFO BuildPortInfo(const MODEL_BINDING& binding, std::wstring_view portName);

/// Models from before port types could be chosen name none, and mean the standard network port.
PortTypes AddDefaultPortType(const MODEL_BINDING& binding, PortTypes allowed);
bool PortTypeAllowed(const PORT_INFO& port, PortTypes allowed);

/// Whether the model offers the check before printing on this port.
bool IsPrePrintCheckAllowed(const MODEL_BINDING& binding, const PORT_INFO& port);

/// What the device says it is.
std::optional<std::wstring> GetDeviceDescription(const Library& portTool, const PORT_INFO& port);
/// Whether such a description holds one of the model's names.
bool DescriptionMatchesModel(const MODEL_BINDING& binding, std::wstring_view description);

/// The major version of the installed status monitor; 0 when there is none.
uint32_t ReadStatusToolVersion();

} // namespace kt::sheets
