// The frame of a page on the printer stream. A failed write aborts the job.
#pragma once

#include "pclscript/render/pdev.h"

namespace kt::render {

/// Sends the settings of the page that the counts already include, opens it and sets the PDEV's `pageBounds`.
void BeginPageStream(PDEV& pdev);

/// Closes the page, and with it perhaps its sheet and its copy set, and flushes.
void EndPageStream(PDEV& pdev);

} // namespace kt::render
