// The private escapes by which the driver's other libraries talk to the graphics library through a printer DC.
#pragma once

#include "common/base/flags.h"

#include <cstdint>

namespace kt {

enum class DriverEscape : int {
    GetDevmode = 0x7FFA,         ///< Answers the DC's DRIVER_DEVMODE.
    GetJobState = 0x7FFC,        ///< Answers RuntimeFlags: JobStarted, PagesPrinted and EmfMode.
    AbortJob = 0x7FFD,           ///< Nothing more of the job is sent.
    CompleteOutputFile = 0x7FFE, ///< Moves the output of a recorded print-to-file job into place.
    SetOutputName = 0x7FFF,      ///< Takes the output file's name in UTF-16, or nothing for the printer.
};

} // namespace kt
