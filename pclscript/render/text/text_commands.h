// The PCL XL commands that the writers of glyph runs have in common. Like those of the graphics state, the settings are
// written only when they change.
#pragma once

#include "pclscript/render/text/text_context.h"

namespace kt::render {

/// The colour in which text of this brush prints: black for a pattern, and for any colour when the user wants all
/// text in black, unless the model keeps white text white.
COLORREF TextColorOf(const PDEV& pdev, const BRUSHOBJ& brush);

/// The colour, transfer modes and operation with which glyphs paint only their own pixels.
void SetTextColor(PDEV& pdev, const TextCall& call, const TEXT_FONT_CONTEXT& context);

void SetCharTransform(PDEV& pdev, const CHAR_XFORM& transform);

/// How much the printer thickens the glyphs, as a share of the em.
void SetCharBoldValue(PDEV& pdev, float value);

void SetFontIfChanged(PDEV& pdev, const SelectedFont& font);

/// Prints the codes of the glyphs that are not outside the clip, each at its position. False when the job is aborted.
bool WriteTextRun(PDEV& pdev, std::span<const RunGlyph> glyphs);

} // namespace kt::render
