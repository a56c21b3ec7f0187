// The switches of KTTUNING.INI, with which support staff look into the raster road.
#pragma once

#include "common/system/win32.h"

#include <string>

namespace kt::render {

struct TuningOptions {
    UINT maxBandSize = 0x1000000; ///< In bytes.
    bool dumpBands24 = false;
    bool dumpBands8 = false;
    bool dumpBands1 = false;
    std::wstring dumpDrive = L"C";
};

/// Reads the file in the printer's driver directory. What it does not say keeps its default.
TuningOptions ReadDebugOptions(HANDLE printer);

} // namespace kt::render
