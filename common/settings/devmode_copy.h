// Copies of a DEVMODE in another character set or another size.
#pragma once

#include "common/settings/devmode.h"

#include <optional>

namespace kt {

/// The two names are cut to their fields and always terminated; everything else is taken over as it is.
ANSI_DEVMODE ConvertDevmodeWToA(const DRIVER_DEVMODE& wide);
DRIVER_DEVMODE ConvertDevmodeAToW(const ANSI_DEVMODE& ansi);

/// Copies as much of the public part and of the private part as both have, going by their headers; between the older
/// private part and ours, only what they lay out alike. The target keeps its versions and sizes. Answers the number of
/// bytes copied.
size_t CopyDevmodeAdapting(const DEVMODEW& source, DEVMODEW& target);

/// Any DEVMODE in the driver's sizes. What it lacks is zero.
DRIVER_DEVMODE AdaptDevmode(const DEVMODEW& source);

/// The paper source that a DEVMODE of any size asks for, if it asks for one.
std::optional<short> RequestedPaperSource(const DEVMODEW& devmode);

/// Makes every text of a DEVMODE from outside end within its field.
void TerminateTexts(DRIVER_DEVMODE& dm);

} // namespace kt
