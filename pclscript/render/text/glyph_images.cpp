// Text without a font in the printer: every glyph is a small image.
#include "pclscript/render/draw/pixels.h"
#include "pclscript/render/draw/rects.h"
#include "pclscript/render/text/font_geometry.h"
#include "pclscript/render/text/text_commands.h"
#include "pclscript/render/xl/device_image.h"

namespace kt::render {
namespace {

void WriteGlyphImage(PDEV& pdev, const TextCall& call, const RunGlyph& glyph)
{
    // A glyph without a bitmap is skipped and does not fail the run.
    const GLYPHBITS* bits = GlyphBitsOf(*call.font, glyph.handle);
    if (!bits) return;
    const RECTL box = GlyphBox(*bits, glyph.position);
    const RECTL visible = VisiblePart(*call.target, call.clip, box);
    if (IsEmpty(visible) || !IsRectOnPage(pdev, visible)) return;

    // The place in the bitmap where the visible part begins: a box from x = 100 that is clipped at
    // 103 is read from its pixel 3.
    const POINTL from = PointForPart({0, 0}, box, visible);
    // Reads the engine's own bitmap, so the image has to be written before the next glyph is asked
    // for.
    const auto buildRow = [&](LONG y, std::span<uint8_t> row) {
        ExtractPixels(GlyphRow(*bits, from.y + y), from.x, Width(visible), BMF_1BPP, row);
    };
    WriteImage(pdev, InkImage(SizeOf(visible), buildRow), visible);
}

} // namespace

bool WriteGlyphImageRun(PDEV& pdev, const TextCall& call, TEXT_FONT_CONTEXT& context, GlyphRun& run)
{
    // Once is enough, as the glyphs of a call share their colour.
    SetTextColor(pdev, call, context);
    for (const RunGlyph& glyph : run.glyphs)
        WriteGlyphImage(pdev, call, glyph);
    return !IsAborted(pdev);
}

} // namespace kt::render
