// The running system, as far as the player tells systems apart.
#pragma once

#include "common/system/win32.h"

#include <cstdint>

namespace kt::player {

/// Each has a spooler whose files are laid out in a way of their own. Later systems count as XP.
enum class SystemKind { Unsupported, Windows9x, Nt4, Windows2000, WindowsXp };

SystemKind RunningSystem();

/// The major version in the high half and the minor in the low one. The top bit marks the NT family.
uint32_t GetOsVersionWord();

} // namespace kt::player
