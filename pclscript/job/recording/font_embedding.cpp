#include "pclscript/job/recording/font_embedding.h"

#include "pclscript/job/recording/text_font.h"

namespace kt::render {

std::wstring EmbedTrueTypeFont(const PDEV&, FONTOBJ&, const IFIMETRICS& metrics)
{
    return FamilyNameOf(metrics);
}

} // namespace kt::render
