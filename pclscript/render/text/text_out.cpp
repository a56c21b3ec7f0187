/*
 * Prints one text call in layers: the opaque background, the glyphs over it, then the extra
 * rectangles. How the string reaches the printer is decided once and kept in a `TEXT_FONT_CONTEXT`
 * that all its batches share. The clip is set next, because the fills and the glyph writers rely
 * on it. Each batch then gets positions and visibilities for its glyphs and goes to the writer for
 * the chosen kind. A step that fails makes the call return false, without taking back what was
 * sent before it.
 */
#include "pclscript/render/xl/vector_drawing.h"

#include "pclscript/render/draw/brushes.h"
#include "pclscript/render/draw/pixels.h"
#include "pclscript/render/draw/rects.h"
#include "pclscript/render/text/font_geometry.h"
#include "pclscript/render/text/glyph_runs.h"
#include "pclscript/render/text/text_commands.h"
#include "pclscript/render/text/text_context.h"
#include "pclscript/render/xl/clip.h"
#include "pclscript/render/xl/rect_fills.h"

#include <cmath>

namespace kt::render {
namespace {

// The wish for glyph images is tested first and so wins even for vertical or emboldened fonts;
// those two rule out only the outlines.
TextKind DownloadKind(const PDEV& pdev, const FONTOBJ& font)
{
    const TrueTypeFlags wanted = pdev.devmode.pdTrueTypeFlags;
    if (Has(wanted, TrueTypeFlags::GlyphImages)) return TextKind::Images;

    // The outlines of the font file know nothing of what the engine does to them for these.
    const bool altered = font.flFontType & (FO_VERT_FACE | FO_SIM_BOLD);
    return altered || Has(wanted, TrueTypeFlags::DownloadBitmaps) ? TextKind::Bitmaps : TextKind::Outlines;
}

LONG BoldStrokeWidth(FONTOBJ& font, const IFIMETRICS& metrics)
{
    // An em of 300 gives 300 / 84 = 3.57, so 4 pixels; an em below 42 rounds to 0 and gets no
    // thickening.
    constexpr double kStrokesPerEm = 84;
    return std::lround(FontEmHeight(font, metrics) / kStrokesPerEm);
}

// The context keeps a pointer to `metrics`, so they must outlive it.
TEXT_FONT_CONTEXT ContextFor(PDEV& pdev, const TextCall& call, const IFIMETRICS& metrics)
{
    FONTOBJ& font = *call.font;
    TEXT_FONT_CONTEXT context = {.flAccel = call.string->flAccel, .metrics = &metrics};
    const bool deviceFont = font.flFontType & FO_TYPE_DEVICE;
    // A device font is the printer's own already, so no substitute is sought and `residentFont`
    // stays null although the kind becomes `Resident`.
    if (!deviceFont) context.residentFont = FindResidentFontForText(pdev, font, *call.string, metrics);
    context.kind = deviceFont || context.residentFont ? TextKind::Resident : DownloadKind(pdev, font);
    context.doubleByteBold = (font.flFontType & FO_SIM_BOLD) && (font.flFontType & FO_DBCS_FONT);
    if (context.doubleByteBold) context.boldStrokeWidth = BoldStrokeWidth(font, metrics);
    return context;
}

GlyphVisibility ClassifyGlyph(const PDEV& pdev, const TextCall& call, HGLYPH handle, POINTL position)
{
    // Without a bitmap there is no box to test, so the glyph is kept rather than lost.
    const GLYPHBITS* bits = GlyphBitsOf(*call.font, handle);
    if (!bits) return GlyphVisibility::Inside;

    const RECTL box = GlyphBox(*bits, position);
    const RECTL page = {0, 0, pdev.devicePaper.printableWidth, pdev.devicePaper.printableHeight};
    // A trivial clip may be null, so its bounds are not read; the printable page limits the glyphs
    // instead.
    const RECTL bounds = ComplexityOf(call.clip) == DC_TRIVIAL ? page : call.clip->rclBounds;

    // A glyph that only touches the right or bottom edge counts as within it.
    const RECTL reach = {bounds.left, bounds.top, bounds.right + 1, bounds.bottom + 1};
    // With a right bound of 100, a box that ends at 101 is still whole, and one that ends at 102
    // is cut. A glyph whose origin is at or before 0 on either axis is `Partly` even when its box
    // fits.
    if (Intersection(box, reach) == box)
        return position.x > 0 && position.y > 0 ? GlyphVisibility::Inside : GlyphVisibility::Partly;
    return IsEmpty(Intersection(box, reach)) ? GlyphVisibility::Outside : GlyphVisibility::Partly;
}

/// A run is placed by its first glyph and the distances between the others, so only its ends can be left out.
void CloseGaps(std::vector<RunGlyph>& glyphs)
{
    const auto shows = [](const RunGlyph& glyph) { return glyph.visibility != GlyphVisibility::Outside; };
    // `base()` of the reverse search is one past the last glyph that shows. For Outside, Inside,
    // Outside, Partly, Outside, only the middle one turns Inside. If none shows, `end` equals
    // `begin()` and nothing changes.
    const auto end = std::find_if(glyphs.rbegin(), glyphs.rend(), shows).base();
    for (auto glyph = std::find_if(glyphs.begin(), end, shows); glyph != end; ++glyph)
        if (!shows(*glyph)) glyph->visibility = GlyphVisibility::Inside;
}

bool WriteGlyphRun(PDEV& pdev, const TextCall& call, TEXT_FONT_CONTEXT& context, std::span<const GLYPHPOS> glyphs,
                   const WCHAR* characters)
{
    if (glyphs.empty()) return true;
    GlyphRun run = {.characters = characters};
    for (size_t i = 0; i < glyphs.size(); ++i) {
        // The position comes from the batch and the index, not from the glyph alone, since a
        // fixed-pitch string holds only its first position.
        const POINTL position = PositionOf(*call.string, glyphs, i);
        run.glyphs.push_back({glyphs[i].hg, position, ClassifyGlyph(pdev, call, glyphs[i].hg, position)});
    }
    // Needs every glyph classified, and must come before the writers, which count on `Outside`
    // only at the ends.
    CloseGaps(run.glyphs);

    switch (context.kind) {
    case TextKind::Resident: return WriteResidentFontRun(pdev, call, context, run);
    case TextKind::Images: return WriteGlyphImageRun(pdev, call, context, run);
    // Outlines and bitmaps share this writer.
    default: return WriteDownloadFontRun(pdev, call, context, run);
    }
}

bool WriteGlyphRuns(PDEV& pdev, const TextCall& call, TEXT_FONT_CONTEXT& context)
{
    return ForEachGlyphBatch(*call.string, [&](std::span<const GLYPHPOS> glyphs, const WCHAR* characters) {
        return WriteGlyphRun(pdev, call, context, glyphs, characters);
    });
}

// A refused fill counts as a failure too: only `Done` gives true.
bool FillTextRect(PDEV& pdev, const RECTL& rect, BRUSHOBJ& brush)
{
    return FillRectWithBrush(pdev, rect, brush, Unmasked(kRopPattern)) == Outcome::Done;
}

} // namespace

bool VectorTextOut(PDEV& pdev, const TextCall& call)
{
    const IFIMETRICS* metrics = FONTOBJ_pifi(call.font);
    if (!metrics || !call.foreBrush) return false;
    TEXT_FONT_CONTEXT context = ContextFor(pdev, call, *metrics);

    // Fails for a complex clip whose outline cannot be sent; nothing has been drawn by then.
    if (!SetClipForDrawing(pdev, call.clip)) return false;
    // Must precede the glyphs, or the background would cover them.
    if (call.opaqueRect && call.opaqueBrush && !FillTextRect(pdev, *call.opaqueRect, *call.opaqueBrush)) return false;
    if (!WriteGlyphRuns(pdev, call, context)) return false;

    // Underlines and strike-outs print in the colour of their text.
    BRUSHOBJ ink = SolidBrush(TextColorOf(pdev, *call.foreBrush));
    // The list has no count: an all-zero rectangle closes it, and a null pointer means there is
    // none.
    for (const RECTL* rect = call.extraRects; rect && *rect != RECTL{}; ++rect)
        if (!FillTextRect(pdev, *rect, ink)) return false;
    return true;
}

} // namespace kt::render
