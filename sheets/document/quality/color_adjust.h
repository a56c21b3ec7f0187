// The outside library in whose dialog the user adjusts the colours.
#pragma once

#include "platform/ui/window.h"
#include "sheets/framework/sheet_context.h"

namespace kt::sheets {

enum class ColorAdjustFlags : uint32_t { Option298 = 0x2, AutomaticColor = 0x4, ReadOnly = 0x8 };
KT_FLAGS(ColorAdjustFlags);

enum class ColorAdjustKind : int { SystemMatching = 1, Monochrome = 2, DriverMatching = 3 };

struct COLOR_ADJUST_BLOCK {
    uint32_t signature = FourCc("QEXA");
    uint32_t size = sizeof(COLOR_ADJUST_BLOCK);
    uint32_t reserved1 = 0;
    ColorAdjustFlags flags{};
    COLOR_ADJUST values{}; ///< The library changes this and the two ICM fields.
    COLOR_ADJUST defaultValues{};
    DWORD icmMethod = 0;
    DWORD icmIntent = 0;
    DWORD defaultIcmMethod = 0;
    DWORD defaultIcmIntent = 0;
    char resourceLibrary[32] = "KTCOLRES.DLL";
    char colorBitmap[32] = "KTCOLBMC.BMP";
    char grayBitmap[24] = "KTCOLBMG.BMP";
    char helpFile[MAX_PATH] = {};
    uint8_t reserved2[40] = {};
};
static_assert(sizeof(COLOR_ADJUST_BLOCK) == 516 && offsetof(COLOR_ADJUST_BLOCK, icmMethod) == 112);

/// Lets the library edit the sheet's working DEVMODE. True when the user accepted its dialog.
bool AdjustColors(ui::Window owner, SHEET_CONTEXT& context);

} // namespace kt::sheets
