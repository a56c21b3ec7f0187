// The value of every PJL item that the driver knows.
#pragma once

#include "pclscript/job/pjl_text.h"
#include "pclscript/render/pdev.h"

namespace kt::render {

struct PJL_ITEM_VALUE {
    uint32_t variant = 0; ///< Which of the item's formats to use.
    std::vector<PjlArgument> arguments;
};

/// Nothing for an item that the driver does not know or that does not apply to this job.
std::optional<PJL_ITEM_VALUE> GetPjlItemValue(const PDEV& pdev, const PJL_ITEM_RECORD& item);

} // namespace kt::render
