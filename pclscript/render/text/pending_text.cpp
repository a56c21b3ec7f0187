/*
 * These four functions ignore their arguments, write nothing to the printer and return false,
 * which reports that no font was found and no run was written.
 */
#include "pclscript/render/text/text_context.h"

namespace kt::render {

bool FindResidentFontForText(PDEV&, const TextCall&, TEXT_FONT_CONTEXT&)
{
    return false;
}
bool WriteDownloadFontRun(PDEV&, const TextCall&, TEXT_FONT_CONTEXT&, GlyphRun&)
{
    return false;
}
bool WriteResidentFontRun(PDEV&, const TextCall&, TEXT_FONT_CONTEXT&, GlyphRun&)
{
    return false;
}
bool WriteGlyphImageRun(PDEV&, const TextCall&, TEXT_FONT_CONTEXT&, GlyphRun&)
{
    return false;
}

} // namespace kt::render
