// Which of the settings a preset carries, and what becomes of them on another printer or another Windows.
#pragma once

#include "common/system/os_version.h"
#include "sheets/core/feature_availability.h"

namespace kt::sheets {

/// The bits of dmFields that say that the paper is given by its size.
inline constexpr DWORD kPaperDimensions = DM_PAPERLENGTH | DM_PAPERWIDTH;

/// The paper and its orientation: what a preset that keeps the paper does not carry.
void CopyPaperFields(const DRIVER_DEVMODE& source, DRIVER_DEVMODE& target);

/// Details of a setting that `source` has switched off stay as they are in `target`, and so does its password.
void CopyPresetFields(const DRIVER_DEVMODE& source, DRIVER_DEVMODE& target, bool keepPaper);

/// Makes up for what the driver that wrote the preset did not know and, given a printer, for its installed options.
void AdaptPresetDevmode(DRIVER_DEVMODE& dm, OsClass writer, const CFeatureAvailability* printer);

} // namespace kt::sheets
