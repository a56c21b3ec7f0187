// The texts and icons under which papers, sources, media and quality settings are shown.
#pragma once

#include "common/model/model_data.h"
#include "common/ui/rcb_file.h"
#include "sheets/core/user_papers.h"

#include <cstdint>
#include <string>

namespace kt::sheets {

/// A paper that neither the model nor the user knows gets a stand-in name.
std::wstring GetPaperName(const CRcbFile& texts, const MODEL_BINDING& binding, const CUserPaperList* userPapers,
                          int16_t paper);

/// The name followed by the size in the paper's own unit, with "." as the decimal point. Empty for an unknown paper.
std::wstring FormatPaperNameWithSize(const CRcbFile& texts, const MODEL_BINDING& binding,
                                     const CUserPaperList* userPapers, int16_t paper);

/// String ids; 0 for what the model does not list.
UINT GetPaperSourceNameId(const MODEL_BINDING& binding, int16_t source);
UINT GetMediaTypeNameId(const MODEL_BINDING& binding, int16_t media);
UINT GetRenderModeNameId(const MODEL_BINDING& binding, int16_t renderMode);

/// The id of the string or bitmap that the model wants shown in place of `standardId`.
UINT GetModelResourceId(const MODEL_BINDING& binding, ResourceKey key, UINT standardId);

UINT GetResolutionIconId(int16_t resolutionOption);
UINT GetRenderModeIconId(int16_t renderMode);

} // namespace kt::sheets
