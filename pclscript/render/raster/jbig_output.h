// Sends a finished page as one JBIG image, compressed by KTJBIG.DLL.
#pragma once

#include "common/system/ddi.h"

namespace kt::render {

struct PDEV;

/// `page` is a top-down 1-bit bitmap with 1 for black, its sides multiples of 32. A landscape page is turned here and
/// nowhere else. When the page cannot be sent, the job is aborted and the result is false.
bool OutputPageJbig(PDEV& pdev, const SURFOBJ& page);

} // namespace kt::render
