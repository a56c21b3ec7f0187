// The resolution option of the settings, and the model's record for it.
#pragma once

#include "common/model/model_query.h"

#include <cstdint>
#include <optional>

namespace kt::sheets {

/// Options and record ids share the numbers 1 to 4; anything else stands for the standard resolution, 2.
constexpr int16_t ResolutionOptionToRecordId(int16_t option)
{
    return option >= 1 && option <= 4 ? option : 2;
}

constexpr int16_t ResolutionRecordToOptionValue(int16_t recordId)
{
    return ResolutionOptionToRecordId(recordId);
}

inline std::optional<RESOLUTION_RECORD> GetResolutionRecord(const MODEL_BINDING& binding, int16_t recordId)
{
    return recordId != kAllItems ? QueryOne<RESOLUTION_RECORD>(binding, recordId) : std::nullopt;
}

} // namespace kt::sheets
