/*
 * Keeps no state for fonts, so each of these calls returns without doing anything.
 */
#include "pclscript/render/text/font_slots.h"

#include "platform/ddi.h"

namespace kt::render {
void ForgetFonts(PDEV&) noexcept {}
void MoveFonts(PDEV&, PDEV&) {}
void RemovePageFonts(PDEV&) {}
void AgeFonts(PDEV&) {}
void RemoveAllFonts(PDEV&) {}
} // namespace kt::render

VOID APIENTRY DrvDestroyFont(FONTOBJ*) {}
