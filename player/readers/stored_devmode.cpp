#include "player/readers/stored_devmode.h"

#include "common/settings/devmode_copy.h"

#include <optional>

namespace kt::player {
namespace {

template <class Devmode, class PublicPart>
std::optional<Devmode> ReadDevmode(ByteReader& reader)
{
    ByteReader sizes = reader.At(reader.Position() + offsetof(PublicPart, dmSize));
    const uint16_t publicSize = sizes.U16();
    const uint16_t privateSize = sizes.U16();
    const ByteSpan publicBytes = reader.Span(publicSize);
    const ByteSpan privateBytes = reader.Span(privateSize);
    if (!reader.Ok() || publicSize < offsetof(PublicPart, dmLogPixels) || privateSize < kOlderPrivateSize ||
        privateSize > sizeof(PRIVATE_DEVMODE))
        return std::nullopt;

    Devmode dm{};
    std::memcpy(static_cast<PublicPart*>(&dm), publicBytes.data(), std::min(publicBytes.size(), sizeof(PublicPart)));
    std::memcpy(static_cast<PRIVATE_DEVMODE*>(&dm), privateBytes.data(), privateBytes.size());
    dm.dmSize = sizeof(PublicPart);
    return dm;
}

} // namespace

PageDevmode ReadAnsiDevmode(ByteReader& reader)
{
    const auto dm = ReadDevmode<ANSI_DEVMODE, DEVMODEA>(reader);
    return dm ? std::make_shared<ANSI_DEVMODE>(*dm) : nullptr;
}

PageDevmode ReadWideDevmode(ByteReader& reader)
{
    auto dm = ReadDevmode<DRIVER_DEVMODE, DEVMODEW>(reader);
    if (!dm) return nullptr;
    dm->dmPanningWidth = dm->dmPanningHeight = 0;
    return std::make_shared<ANSI_DEVMODE>(ConvertDevmodeWToA(*dm));
}

} // namespace kt::player
