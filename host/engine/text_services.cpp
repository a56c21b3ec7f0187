// The services for fonts and text.
#include "host/engine/font.h"
#include "host/engine/painting.h"

using namespace kt;
using namespace kt;
using namespace kt::host;

namespace {

bool FillRectangle(SURFOBJ& target, CLIPOBJ* clip, const RECTL& area, BRUSHOBJ* brush, const POINTL* brushOrigin)
{
    return EngineBlit(target, clip,
                      {.area = area,
                       .rop = MakeRop4(kRopPattern, kRopPattern),
                       .brush = brush,
                       .brushOrigin = PointOrZero(brushOrigin)});
}

SURFOBJ AsBitmap(GLYPHBITS& bits)
{
    return {.sizlBitmap = bits.sizlBitmap,
            .pvScan0 = bits.aj,
            .lDelta = (bits.sizlBitmap.cx + 7) / 8,
            .iBitmapFormat = BMF_1BPP,
            .iType = STYPE_BITMAP};
}

} // namespace

BOOL APIENTRY EngTextOut(SURFOBJ* target, STROBJ* text, FONTOBJ*, CLIPOBJ* clip, RECTL* extra, RECTL* opaque,
                         BRUSHOBJ* foreground, BRUSHOBJ* background, POINTL* brushOrigin, MIX mix)
{
    if (opaque && !FillRectangle(*target, clip, *opaque, background, brushOrigin)) return FALSE;
    for (const GLYPHPOS& glyph : std::span(text->pgp, text->cGlyphs)) {
        SURFOBJ mask = AsBitmap(*glyph.pgdf->pgb);
        if (!PaintThroughMask(*target, clip, {&mask, glyph.ptl + glyph.pgdf->pgb->ptlOrigin}, foreground, brushOrigin,
                              mix))
            return FALSE;
    }
    for (; extra && *extra != RECTL{}; ++extra)
        if (!FillRectangle(*target, clip, *extra, foreground, brushOrigin)) return FALSE;
    return TRUE;
}

/// All glyphs come in one batch, so there is no place to keep.
VOID APIENTRY STROBJ_vEnumStart(STROBJ*) {}

BOOL APIENTRY STROBJ_bEnum(STROBJ* text, ULONG* count, PGLYPHPOS* glyphs)
{
    *count = text->cGlyphs;
    *glyphs = text->pgp;
    return FALSE;
}

IFIMETRICS* APIENTRY FONTOBJ_pifi(FONTOBJ* font)
{
    return &Font::From(font).Face().Metrics();
}

XFORMOBJ* APIENTRY FONTOBJ_pxoGetXform(FONTOBJ* font)
{
    return &Font::From(font).xform;
}

PVOID APIENTRY FONTOBJ_pvTrueTypeFontFile(FONTOBJ* font, ULONG* size)
{
    Bytes& file = Font::From(font).Face().File();
    *size = file.size();
    return file.empty() ? nullptr : file.data();
}

/// The handle of a glyph is its index in the face.
ULONG APIENTRY FONTOBJ_cGetAllGlyphHandles(FONTOBJ* font, HGLYPH* handles)
{
    const ULONG count = Font::From(font).Face().GlyphCount();
    for (ULONG glyph = 0; handles && glyph < count; ++glyph)
        handles[glyph] = glyph;
    return count;
}

/// Answers for the first glyph only, which the caller learns from the result. The data last until the next call.
ULONG APIENTRY FONTOBJ_cGetGlyphs(FONTOBJ* object, ULONG mode, ULONG count, HGLYPH* handles, PVOID* result)
{
    Font& font = Font::From(object);
    if (!count || handles[0] >= font.Face().GlyphCount()) return 0;
    const auto glyph = WORD(handles[0]);
    static GLYPHDATA data;
    data = {.hg = glyph, .fxD = ToPixel(16 * font.Face().Advance(glyph) * font.xform.transform.xAxis.Length())};
    if (mode == FO_PATHOBJ) {
        data.gdf.ppo = &font.OutlinePath(glyph);
        data.rclInk = font.OutlinePath(glyph).Bounds();
    } else {
        data.gdf = font.Bitmap(glyph);
        data.rclInk = RectAt(data.gdf.pgb->ptlOrigin, data.gdf.pgb->sizlBitmap);
    }
    *result = &data;
    return 1;
}

/// The driver frees the set with GlobalFree.
FD_GLYPHSET* APIENTRY EngComputeGlyphSet(INT codePage, INT first, INT count)
{
    std::map<WCHAR, HGLYPH> characters;
    for (INT code = first; code < first + count; ++code) {
        const char byte = char(code);
        if (WCHAR wide = 0; MultiByteToWideChar(codePage, 0, &byte, 1, &wide, 1)) characters[wide] = BYTE(byte);
    }
    if (characters.empty()) return nullptr;

    // The handles follow the runs, of which there are at most as many as characters.
    const size_t handlesOffset = sizeof(FD_GLYPHSET) + characters.size() * sizeof(WCRUN);
    const size_t size = handlesOffset + characters.size() * sizeof(HGLYPH);
    auto set = AllocateGlobal<FD_GLYPHSET>(size);
    if (!set) return nullptr;
    *set = {size, GS_8BIT_HANDLES, characters.size()};
    auto* handle = reinterpret_cast<HGLYPH*>(reinterpret_cast<BYTE*>(set.get()) + handlesOffset);
    WCRUN* const runs = set->awcrun;
    for (const auto& [character, code] : characters) {
        if (!character || !characters.contains(character - 1)) runs[set->cRuns++] = {character, 0, handle};
        ++runs[set->cRuns - 1].cGlyphs;
        *handle++ = code;
    }
    return set.release();
}
