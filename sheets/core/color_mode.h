// The settings that follow from the colour mode and the colour matching.
#pragma once

#include "common/settings/devmode.h"

namespace kt::sheets {

inline bool IsMonochrome(const PRIVATE_DEVMODE& settings)
{
    return settings.pdColorMode == ColorMode::Monochrome;
}

/// Tells Windows whether it is to match the colours.
inline void UpdateIcmMethod(DRIVER_DEVMODE& dm)
{
    const bool bySystem = !IsMonochrome(dm) && dm.pdColorMatching == ColorMatching::System;
    dm.dmICMMethod = bySystem ? DMICMMETHOD_SYSTEM : DMICMMETHOD_NONE;
}

/// Colour starts with the driver's own matching, and the automatic mode has no other.
inline void SetColorMode(DRIVER_DEVMODE& dm, ColorMode mode)
{
    if (mode == ColorMode::Automatic || (mode != ColorMode::Monochrome && IsMonochrome(dm)))
        dm.pdColorMatching = ColorMatching::Driver;
    dm.pdColorMode = mode;
    dm.pdColorFlag302 = IsMonochrome(dm);
    UpdateIcmMethod(dm);
}

} // namespace kt::sheets
