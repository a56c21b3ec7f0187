// The head and the tail of a job on the printer stream. A failed write aborts the job.
#pragma once

#include "pclscript/render/pdev.h"

namespace kt::render {

/// The UEL and the PJL header.
void WriteJobHeader(PDEV& pdev);

/// Opens the device's command stream and sends what holds for the whole job: copies, sides, finishing, job type.
void SendJobSettings(PDEV& pdev);

/// Fills up the last sheet, closes the command stream, writes the PJL trailer and flushes.
void EndJobStream(PDEV& pdev);

} // namespace kt::render
