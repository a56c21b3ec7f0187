// What the steps of one DEVMODE revision work with.
#pragma once

#include "common/model/model_data.h"

#include <string>

namespace kt::sheets {

class CFeatureAvailability;
class COptionModel;
class CUserPaperList;

/// Owns nothing. The steps that need an object which is not given are left out.
struct REVISE_CONTEXT {
    HANDLE printer = nullptr;
    MODEL_BINDING binding{};
    const CFeatureAvailability* availability = nullptr;
    COptionModel* optionModel = nullptr;
    const CUserPaperList* userPapers = nullptr;
    std::wstring portName{};
    /// Keeps the job settings of the DEVMODE where they would be read from the user's registry again.
    bool keepJobSettings = false;
};

} // namespace kt::sheets
