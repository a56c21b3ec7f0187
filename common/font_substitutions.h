// The user's table of TrueType faces that are to be printed with one of the printer's own fonts.
#pragma once

#include "common/model_data.h"

#include <string>
#include <vector>

namespace kt {

struct FontSubstitution {
    std::string trueTypeFace;
    std::string deviceFont;
};

/// The file in the user's folder for the model. Empty without a model library or a folder.
std::wstring GetFontSubstitutionPath(const MODEL_BINDING& binding);

/// Empty for a file that is missing or is not such a table. A file that ends early gives what it has.
std::vector<FontSubstitution> ReadDeviceFontTable(const std::wstring& path);

} // namespace kt
