/*
 * Asks the port tool named by the model how a printer is connected, and decides from the answer
 * which features the port permits. BuildPortInfo reads type and address from the tool's block and
 * keeps the block, because GetDeviceDescription must hand it back to the tool. PortTypeAllowed
 * weighs the result against a set of permitted types, and the check before printing builds on it.
 */
#include "sheets/core/port_info.h"

#include "common/base/byte_reader.h"
#include "common/model/model_query.h"
#include "common/system/library.h"
#include "common/system/registry.h"

#include <algorithm>

namespace kt::sheets {
namespace {

using MakeSelPortInfo = void* WINAPI(const char* portName, DWORD reserved);
using GetSysDescr = BOOL WINAPI(void* toolBlock, DWORD size, char* buffer, DWORD* needed);

/// How the port tool's block begins. The rest is the tool's own.
struct PORT_TOOL_BLOCK {
    uint32_t level;
    PortType type;
    // The length of this array fixes where the address starts: 4 + 4 + 128 = byte 136.
    uint8_t toolData[128];
};

/// From this level on, the device's address follows.
constexpr uint32_t kLevelWithAddress = 2;
constexpr size_t kMaxAddressLength = 127;

// Indexed by the raw PortType, so the order must follow that enum. Unknown maps to None and thus
// matches no permitted type.
constexpr PortTypes kBitOfType[] = {PortTypes::None, PortTypes::Type1, PortTypes::Type2, PortTypes::Type3,
                                    PortTypes::Type4};

GlobalBlock<void> MakePortInfoBlock(const MODEL_BINDING& binding, std::wstring_view portName)
{
    const Library tool = LoadPortTool(binding);
    const auto make = FindExport<MakeSelPortInfo>(tool, "MPMakeSelPortInfo");
    char name[256];
    SetField(name, ToAnsi(portName));
    return GlobalBlock<void>(make ? make(name, 0) : nullptr);
}

AddressKind KindOfAddress(PortType type, std::string_view address)
{
    if (type != PortType::Type3 && type != PortType::Type4) return AddressKind::NotNetwork;
    if (address.empty()) return AddressKind::Empty;
    // Host names and IPv4 addresses contain no colon, while an IPv6 address always does.
    return address.find(':') != address.npos ? AddressKind::Ipv6 : AddressKind::HostOrIpv4;
}

} // namespace

Library LoadPortTool(const MODEL_BINDING& binding)
{
    return LoadSiblingModule(binding.module, QueryFileName(binding, ModelFile::PortTool));
}

PORT_INFO BuildPortInfo(const MODEL_BINDING& binding, std::wstring_view portName)
{
    PORT_INFO port{.toolBlock = MakePortInfoBlock(binding, portName)};
    // Without a block the type stays Unknown, which PortTypeAllowed rejects.
    if (!port.toolBlock) return port;

    const ByteReader block(port.toolBlock.get(), GlobalSize(port.toolBlock.get()));
    port.type = block.At(offsetof(PORT_TOOL_BLOCK, type)).Read<PortType>();
    if (block.At(offsetof(PORT_TOOL_BLOCK, level)).U32() >= kLevelWithAddress) {
        ByteReader address = block.At(sizeof(PORT_TOOL_BLOCK));
        // The text is bounded by the block as well as by the limit: a block of 200 bytes leaves 64
        // for the address.
        port.address = address.Text(std::min(address.Left(), kMaxAddressLength));
    }
    port.addressKind = KindOfAddress(port.type, port.address);
    return port;
}

PortTypes AddDefaultPortType(const MODEL_BINDING& binding, PortTypes allowed)
{
    // Type3 is added only if no type is named and the model has no status monitor record. Other
    // bits in `allowed`, such as Ipv6, are kept.
    if (HasAny(allowed, PortTypes::AnyType) || QueryOne<PORT_RECORD>(binding, ModelInfo::StatusMonitor)) return allowed;
    return allowed | PortTypes::Type3;
}

bool PortTypeAllowed(const PORT_INFO& port, PortTypes allowed)
{
    // The type is a number from the tool and may lie beyond the table, so the range is tested
    // before the lookup.
    if (Raw(port.type) >= std::size(kBitOfType) || !HasAny(allowed, kBitOfType[Raw(port.type)])) return false;
    // IPv6 needs its own bit in addition to that of the port type. Ports without a network address
    // pass, but a network port whose address is empty does not.
    if (port.addressKind == AddressKind::Ipv6) return Has(allowed, PortTypes::Ipv6);
    return port.addressKind != AddressKind::Empty;
}

bool IsPrePrintCheckAllowed(const MODEL_BINDING& binding, const PORT_INFO& port)
{
    const auto check = QueryOne<PRECHECK_RECORD>(binding);
    return check && PortTypeAllowed(port, AddDefaultPortType(binding, check->ports));
}

std::optional<std::wstring> GetDeviceDescription(const Library& portTool, const PORT_INFO& port)
{
    const auto describe = FindExport<GetSysDescr>(portTool, "MPGetSysDescr");
    if (!describe) return std::nullopt;

    // Only the low word of the size means anything.
    DWORD needed = 0;
    // The first call passes no buffer and only learns the length; the second fills a buffer of
    // that size.
    describe(port.toolBlock.get(), 0, nullptr, &needed);
    std::string text(LOWORD(needed), '\0');
    if (text.empty() || !describe(port.toolBlock.get(), text.size(), text.data(), &needed)) return std::nullopt;
    // Going through c_str ends the text at its first null character, so the terminator and any
    // padding are dropped.
    return ToWide(text.c_str());
}

bool DescriptionMatchesModel(const MODEL_BINDING& binding, std::wstring_view description)
{
    // The name may stand anywhere in the description, but upper and lower case must agree.
    const auto mentions = [=](std::string_view name) { return description.find(ToWide(name)) != description.npos; };
    return mentions(QueryText(binding, ModelInfo::ModelName)) ||
           std::ranges::any_of(QueryAll<SISTER_MODEL>(binding),
                               [&](const SISTER_MODEL& sister) { return mentions(FieldText(sister.name)); });
}

uint32_t ReadStatusToolVersion()
{
    const RegistryKey key = OpenKey(HKEY_LOCAL_MACHINE, L"SOFTWARE\\QOLT\\Marvokel-Zeth\\Installer\\Unit Watcher");
    return ReadDword(key.get(), L"VerMajor1").value_or(0);
}

} // namespace kt::sheets
