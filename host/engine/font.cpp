#include "host/engine/font.h"

#include "common/base/byte_reader.h"
#include "common/base/byte_writer.h"
#include "common/base/strings.h"
#include "common/base/units.h"
#include "host/engine/surface.h"

#include <bit>

namespace kt::host {
namespace {

constexpr double kFixedOne = 65536;

FIXED ToFixed(double value)
{
    return std::bit_cast<FIXED>(LONG(std::lround(value * kFixedOne)));
}

/// GDI's glyphs have y running up, so what turns or shears them changes its sign.
MAT2 GlyphMatrix(const Transform& transform, double scale)
{
    const Vector x = transform.xAxis * scale, y = transform.yAxis * scale;
    return {ToFixed(x.x), ToFixed(-x.y), ToFixed(-y.x), ToFixed(y.y)};
}

Bytes GlyphData(HDC dc, WORD glyph, UINT format, const MAT2& matrix, GLYPHMETRICS& metrics)
{
    const DWORD size = GetGlyphOutlineW(dc, glyph, format | GGO_GLYPH_INDEX, &metrics, 0, nullptr, &matrix);
    Bytes data(size == GDI_ERROR ? 0 : size);
    if (!data.empty()) GetGlyphOutlineW(dc, glyph, format | GGO_GLYPH_INDEX, &metrics, size, data.data(), &matrix);
    return data;
}

} // namespace

Font::Font(std::shared_ptr<Typeface> face, const Transform& transform, LONG dotsPerInch)
    : FONTOBJ{.iUniq = NewUniqueness(),
              .iFace = face->Index(),
              .cxMax = ULONG(ToPixel(face->Metrics().fwdMaxCharInc * transform.xAxis.Length())),
              .flFontType = face->Kind() | FO_EM_HEIGHT,
              .iTTUniq = face->uniqueness,
              .iFile = face->uniqueness,
              .sizLogResPpi = {dotsPerInch, dotsPerInch}},
      xform(transform), face_(std::move(face)), dc_(CreateCompatibleDC(nullptr))
{
    ulStyleSize = ToPixel(Em() * kPointsPerInch / dotsPerInch);
    const LOGFONTW description = face_->AtHeight(std::max(ToPixel(Em()), 1L));
    font_.reset(CreateFontIndirectW(&description));
    SelectObject(dc_.get(), font_.get());
}

double Font::Em() const
{
    return xform.transform.yAxis.Length() * face_->Metrics().fwdUnitsPerEm;
}

GLYPHDEF& Font::Bitmap(WORD glyph)
{
    Glyph& entry = bitmaps_[glyph];
    if (entry.bits.empty()) {
        entry.bits = Rasterize(glyph);
        entry.definition.pgb = reinterpret_cast<GLYPHBITS*>(entry.bits.data());
    }
    return entry.definition;
}

Bytes Font::Rasterize(WORD glyph) const
{
    GLYPHMETRICS metrics = {};
    const MAT2 matrix = GlyphMatrix(xform.transform, 1 / xform.transform.yAxis.Length());
    const Bytes rows = GlyphData(dc_.get(), glyph, GGO_BITMAP, matrix, metrics);

    // A glyph without ink is one clear pixel, as it is on Windows.
    ByteWriter bits;
    if (rows.empty()) return bits.Write(GLYPHBITS{.sizlBitmap = {1, 1}}).Release();

    const SIZEL size = {LONG(metrics.gmBlackBoxX), LONG(metrics.gmBlackBoxY)};
    bits.Write(POINTL{metrics.gmptGlyphOrigin.x, -metrics.gmptGlyphOrigin.y}).Write(size);
    const size_t rowSize = (size.cx + 7) / 8;
    ByteReader source(rows);
    for (LONG y = 0; y < size.cy; ++y) {
        const ByteSpan row = source.Take(RowStride(size.cx, 1)).Span(rowSize);
        bits.Append(row).Zeros(rowSize - row.size());
    }
    return bits.Release();
}

void Font::AddOutline(Outline& outline, WORD glyph, Vector position) const
{
    GLYPHMETRICS metrics;
    const Bytes data = GlyphData(face_->DesignDc(), glyph, GGO_BEZIER | GGO_UNHINTED, GlyphMatrix({}, 1), metrics);
    const auto place = [&](const POINTFX& point) {
        const Vector design = {double(std::bit_cast<LONG>(point.x)), -double(std::bit_cast<LONG>(point.y))};
        return (position + xform.transform.Direction(design * (1 / kFixedOne))).Pixel();
    };
    for (ByteReader contours(data); !contours.AtEnd();) {
        const auto header = contours.Read<TTPOLYGONHEADER>();
        outline.Add(PT_MOVETO, place(header.pfxStart));
        for (ByteReader curves = contours.Take(header.cb - sizeof header); !curves.AtEnd();) {
            const BYTE type = curves.U16() == TT_PRIM_LINE ? PT_LINETO : PT_BEZIERTO;
            for (const POINTFX& point : curves.ReadArray<POINTFX>(curves.U16()))
                outline.Add(type, place(point));
        }
        outline.CloseFigure();
    }
}

Path& Font::OutlinePath(WORD glyph)
{
    std::unique_ptr<Path>& path = outlines_[glyph];
    if (!path) {
        Outline outline;
        AddOutline(outline, glyph, {});
        path = std::make_unique<Path>(outline);
    }
    return *path;
}

std::shared_ptr<Typeface> FontCache::Face(const LOGFONTW& wanted)
{
    auto& face = faces_[{std::wstring(FieldText(wanted.lfFaceName)), wanted.lfWeight, wanted.lfItalic, wanted.lfCharSet,
                         wanted.lfPitchAndFamily}];
    if (!face) face = std::make_shared<Typeface>(wanted);
    return face;
}

Font& FontCache::Realize(const std::shared_ptr<Typeface>& face, const Transform& transform, LONG dotsPerInch)
{
    const auto& [x, y, origin] = transform;
    auto& font = fonts_[{face->uniqueness, dotsPerInch, x.x, x.y, y.x, y.y}];
    if (!font) font = std::make_unique<Font>(face, Transform{x, y}, dotsPerInch);
    return *font;
}

Font& FontCache::Realize(const LOGFONTW& wanted, double height, LONG dotsPerInch)
{
    const std::shared_ptr<Typeface> face = Face(wanted);
    const double scale = height / face->Metrics().fwdUnitsPerEm;
    return Realize(face, {{scale, 0}, {0, scale}}, dotsPerInch);
}

void FontCache::Clear()
{
    for (const auto& [key, font] : fonts_)
        if (font && destroying_) destroying_(*font);
    fonts_.clear();
    faces_.clear();
}

RECTL GlyphRun::Bounds() const
{
    RECTL bounds = {};
    for (size_t index = 0; index < glyphs.size(); ++index) {
        const GLYPHBITS& bits = *font->Bitmap(glyphs[index]).pgb;
        bounds = Union(bounds, RectAt(positions[index] + bits.ptlOrigin, bits.sizlBitmap));
    }
    return bounds;
}

TextString::TextString(const GlyphRun& run, POINTL offset) : STROBJ{}, text_(run.text)
{
    for (size_t index = 0; index < run.glyphs.size(); ++index)
        glyphs_.push_back({run.glyphs[index], &run.font->Bitmap(run.glyphs[index]), run.positions[index] + offset});
    cGlyphs = glyphs_.size();
    flAccel = (Height(BoxAround(run.positions)) == 0 && run.font->xform.transform.KeepsAxes() ? SO_HORIZONTAL : 0) |
              (run.isGlyphIndices ? SO_GLYPHINDEX_TEXTOUT : 0);
    rclBkGround = run.Bounds() + offset;
    pgp = glyphs_.data();
    pwszOrg = text_.data();
}

} // namespace kt::host
