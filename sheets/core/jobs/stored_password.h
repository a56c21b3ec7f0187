// The forms in which the secure-print password lies in the user's registry.
#pragma once

#include "common/base/bytes.h"
#include "platform/win32.h"

#include <optional>
#include <string>

namespace kt::sheets {

/// A block that only the current user can read again.
std::optional<Bytes> ProtectPassword(std::string_view password);

/// Empty when the value cannot be read. Earlier drivers only scrambled the password, with a key of four bytes; such a
/// value is read if the administrator has given that key as the printer data value "OlderPasswordKey".
std::string RevealPassword(HANDLE printer, ByteSpan stored);

} // namespace kt::sheets
