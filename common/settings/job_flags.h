// What the settings of a job imply for the way it is printed.
#pragma once

#include "common/settings/devmode.h"

namespace kt {

/// Sets JobFlags::NeedsComposition when the host must collate or compose the sheets, clears it when the pages can go
/// straight to the printer, and answers which it is.
bool EvaluateJobFlagRule(DRIVER_DEVMODE& dm);

/// The orientation of the printed sheet, which layouts such as 2-up and booklet turn against the document's.
int16_t GetEffectiveOrientation(const DRIVER_DEVMODE& dm);

/// The chosen output paper, or else the document's paper.
inline int16_t GetOutputPaperId(const DRIVER_DEVMODE& dm)
{
    return dm.pdOutputPaperSize != 0 ? dm.pdOutputPaperSize : dm.dmPaperSize;
}

} // namespace kt
