// DEVMODEs as job files hold them: of any system's public size, with the current or the older private part.
#pragma once

#include "common/base/byte_reader.h"
#include "player/page_settings.h"

namespace kt::player {

// Both read one DEVMODE, and answer null for one that is cut short or whose sizes cannot be this driver's.

PageDevmode ReadAnsiDevmode(ByteReader& reader);
PageDevmode ReadWideDevmode(ByteReader& reader);

} // namespace kt::player
