// The PJL header and trailer. The model's table says which lines a job has, in which order and in which words; we
// only supply their values. Nothing that is missing here stops a job.
#pragma once

#include "pclscript/render/pdev.h"

namespace kt::render {

/// Ends with the line that switches the printer to the device's command stream.
void WritePjlJobHeader(PDEV& pdev);

void WritePjlTrailer(PDEV& pdev);

bool IsPjlItemListed(const PDEV& pdev, PjlItem item);

} // namespace kt::render
