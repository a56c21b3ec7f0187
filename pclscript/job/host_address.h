// This computer's address, for the printer's job log.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace kt::render {

using Ipv4Address = std::array<uint8_t, 4>;

/// The first address that the computer's name resolves to.
std::optional<Ipv4Address> GetLocalHostAddress();

} // namespace kt::render
