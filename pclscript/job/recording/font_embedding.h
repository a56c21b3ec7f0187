// Fonts that travel with a recorded job, because the program that plays it cannot see the application's own.
#pragma once

#include "pclscript/render/pdev.h"

namespace kt::render {

/// Puts the file of a TrueType font among the job's, unless it is there already, and answers the face name under which
/// the job knows the font. A font that cannot be embedded or renamed keeps its family name.
std::wstring EmbedTrueTypeFont(const PDEV& pdev, FONTOBJ& font, const IFIMETRICS& metrics);

/// Gives the face that `metrics` describe another family name of the same length, in its family and full names.
/// False, with the file unchanged, unless it has both for Windows.
bool RenameFaceInFontImage(Bytes& file, const IFIMETRICS& metrics, std::wstring_view from, std::wstring_view to);

} // namespace kt::render
