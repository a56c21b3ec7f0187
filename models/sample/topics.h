// The topics of the sample model, each of which fills its own sections.
#pragma once

#include "common/resources/model_names.h"
#include "common/system/win32.h"
#include "models/sample.h"

namespace kt::models {

void AddPapersAndSources(Model& model);
void AddPaperOptions(Model& model);
void AddFinishing(Model& model);
void AddRendering(Model& model);
void AddJobs(Model& model);
void AddPjl(Model& model);

/// Every paper but the envelope.
inline std::vector<int16_t> CutSheets()
{
    return {DMPAPER_LETTER, DMPAPER_LEGAL, DMPAPER_A3, DMPAPER_A4, DMPAPER_A5, DMPAPER_B5};
}

inline std::vector<int16_t> AllPapers()
{
    std::vector<int16_t> papers = CutSheets();
    papers.push_back(DMPAPER_ENV_10);
    return papers;
}

inline DeviceName Known(uint16_t code, std::string pjlName, std::string secondName = {})
{
    return {DeviceNameFlags::Code | DeviceNameFlags::PjlName, code, std::move(pjlName), std::move(secondName)};
}

} // namespace kt::models
