// Recorded jobs that a crash has left behind are swept away when the user next logs on.
#pragma once

#include "pclscript/render/pdev.h"

namespace kt::render {

/// Has Windows run the model's clean-up program once on `spoolFolder`. A model without one gets no entry.
bool RegisterSpoolCleanup(const PDEV& pdev, const std::wstring& spoolFolder);

} // namespace kt::render
