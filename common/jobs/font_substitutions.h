// The user's table of TrueType faces that are to be printed with one of the printer's own fonts.
#pragma once

#include "common/model/model_data.h"

#include <span>
#include <string>
#include <vector>

namespace kt {

/// The bytes of a font's name that the file has room for.
inline constexpr size_t kLongestFontName = 63;

struct FontSubstitution {
    std::string trueTypeFace;
    std::string deviceFont; ///< Empty: the face is never replaced, even by a device font of its own name.
    int32_t weight = 0;
    bool italic = false;
    uint32_t position = 0;      ///< Its line in the dialog that wrote the table.
    bool substitutable = false; ///< Device fonts have only the Western and the symbol characters.
};

/// The file in the user's folder for the model. Empty without a model library or a folder.
std::wstring GetFontSubstitutionPath(const MODEL_BINDING& binding);

/// Empty for a file that is missing or is not such a table. A file that ends early gives what it has.
std::vector<FontSubstitution> ReadDeviceFontTable(const std::wstring& path);

/// Makes the folder and replaces the file in one step.
bool WriteDeviceFontTable(const std::wstring& path, std::span<const FontSubstitution> table);

} // namespace kt
