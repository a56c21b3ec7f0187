// What the installed-options page tells the picture library about the printer.
#pragma once

#include "platform/win32.h"

#include <cstddef>
#include <cstdint>

namespace kt {

/// The lists of the page.
enum class PictureOption {
    SideFeeder,
    Duplex,
    HardDisk,
    Memory,
    Finisher,
    Punch,
    Stapler,
    OutputBin,
    DeptCode,
    ChangePaperTray,
};
inline constexpr size_t kPictureOptionCount = 10;

struct DEVICE_PICTURE_INFO {
    uint32_t reserved = 0;
    uint32_t size = sizeof(DEVICE_PICTURE_INFO);
    uint32_t standardTrays = 0;
    uint32_t maximumTrays = 0;
    uint32_t installedTrays = 0;
    int32_t options[kPictureOptionCount] = {}; ///< The value chosen in each list; -1 where there is none.

    // Bitmaps of the picture library that the model wants in place of the usual body; all 0 when it wants none.
    uint32_t bodyBitmap = 0;
    uint32_t trayUnitBitmap = 0; ///< For any count of trays but three and four.
    uint32_t threeTrayBitmap = 0;
    uint32_t fourTrayBitmap = 0;
    uint32_t spareBitmap = 0;
    uint32_t reservedEnd[4] = {};

    int32_t Option(PictureOption option) const { return options[static_cast<size_t>(option)]; }
};
static_assert(sizeof(DEVICE_PICTURE_INFO) == 96 && offsetof(DEVICE_PICTURE_INFO, bodyBitmap) == 60);

/// The export of the picture library. Fills all of `target`; FALSE without `info`.
extern "C" BOOL WINAPI DrawDeviceImage(HDC dc, const RECT* target, const DEVICE_PICTURE_INFO* info);

} // namespace kt
