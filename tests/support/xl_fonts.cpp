/*
 * Holds downloaded fonts, checks their structure, and turns their characters into outlines or
 * pixels. `Run` must see the download operators in stream order: a begin operator sets `open_`,
 * the read operators add to that font, and an end operator clears it. A header is parsed only once
 * it is complete, since it can come in several blocks. Afterwards `AddOutline` walks TrueType
 * glyphs, calling itself for composites through `AddGlyph`, and `InkOf` unpacks bitmaps.
 */
#include "tests/support/xl_fonts.h"

namespace kt::test {
namespace {

using host::Transform, host::Vector;
using xl::Attribute, xl::Operator;

constexpr size_t kBoundingBoxSize = 8;

int16_t BigI16(ByteReader& bytes)
{
    return int16_t(bytes.BigU16());
}

// Copies the tables of a TrueType segment into `font.tables`. A directory entry has 16 bytes: tag,
// checksum, offset and length, with the offset counted from the segment's start.
void ReadTables(XlFonts::Font& font, ByteReader segment)
{
    ByteReader directory = segment.At(12);
    std::string previous;
    for (int count = segment.At(4).BigU16(); count > 0; --count) {
        const std::string tag(directory.Text(4));
        // Passes over the checksum, which is not verified.
        directory.Skip(4);
        ByteReader table = segment.At(directory.BigU32());
        font.tables[tag] = table.ReadArray<uint8_t>(directory.BigU32());
        // Tags must rise strictly, which also rules out a tag that comes twice. The first one
        // passes because `previous` starts empty.
        Expect(table.Ok() && std::exchange(previous, tag) < tag, "a font's table is out of place");
    }
}

// Segments follow from byte 8, each with a two-byte id, a 32-bit length and its data. The loop
// ends after reading the FF FF segment, and nothing may follow that one. A scalable font then
// needs three tables, a bitmap font its BR segment.
void ReadHeader(XlFonts::Font& font)
{
    font.scalable = ByteReader(font.header).At(4).U8() == 1;
    ByteReader segments = ByteReader(font.header).At(8);
    bool hasResolution = false;
    for (std::string_view id; id != "\xFF\xFF" && segments.Ok();) {
        id = segments.Text(2);
        const ByteReader segment = segments.Take(segments.BigU32());
        if (id == "GT") ReadTables(font, segment);
        hasResolution |= id == "BR";
    }
    Expect(segments.Ok() && segments.AtEnd(), "a font header does not end with its null segment");
    const auto has = [&](const char* tag) { return font.tables.contains(tag); };
    Expect(font.scalable ? has("gdir") && has("head") && has("maxp") : hasResolution, "a font header lacks a part");
}

/// What the character holds of the 'glyf' table.
ByteReader GlyphIn(const XlFonts::Font& font, int code)
{
    ByteReader character(font.characters.at(code));
    const bool trueType = character.U8() == 1, withMetrics = character.U8() == 1;
    // Measured before the size field is read, because that field counts its own two bytes.
    const size_t size = character.Left();
    Expect(trueType && character.BigU16() == size, "a TrueType character has the wrong form");
    Expect(withMetrics || font.tables.contains("hmtx"), "a character has no metrics");
    character.Skip(withMetrics ? 4 : 0);
    Expect(character.BigU16() == code, "a character holds another glyph");
    return character;
}

struct ContourPoint {
    Vector at;
    bool onCurve;
};

// Turns a closed contour of quadratic curves into GDI lines and cubic curves. The figure starts at
// the joint between the last point and the first, so a contour may begin with a control point. A
// point on the curve gives a line, which has no length if a curve has just ended there.
void AddContour(host::Outline& outline, std::span<const ContourPoint> points)
{
    // Between two control points the curve passes through their middle.
    const auto towards = [](const ContourPoint& from, const ContourPoint& to) {
        return to.onCurve ? to.at : from.onCurve ? from.at : (from.at + to.at) * 0.5;
    };
    outline.Add(PT_MOVETO, towards(points.back(), points.front()).Pixel());
    for (size_t i = 0; i < points.size(); ++i) {
        const ContourPoint& point = points[i];
        if (point.onCurve) {
            outline.Add(PT_LINETO, point.at.Pixel());
            continue;
        }
        // Adding the size before taking off 1 keeps the unsigned index from wrapping at the first
        // point.
        const Vector start = towards(point, points[(i + points.size() - 1) % points.size()]);
        const Vector end = towards(point, points[(i + 1) % points.size()]);
        // Raises the quadratic curve to a cubic one: each new control point lies two thirds of the
        // way from an end to the old one. With 0, 3 and 6 along one axis, the controls become 2
        // and 4.
        for (const Vector& control : {(start + point.at * 2) * (1. / 3), (end + point.at * 2) * (1. / 3), end})
            outline.Add(PT_BEZIERTO, control.Pixel());
    }
    outline.CloseFigure();
}

void AddSimpleGlyph(host::Outline& outline, ByteReader& glyph, int contourCount, const Transform& toPage)
{
    constexpr uint8_t kOnCurve = 0x1, kShortX = 0x2, kRepeat = 0x8, kSameOrPositiveX = 0x10;
    std::vector<size_t> ends;
    while (int(ends.size()) < contourCount)
        ends.push_back(glyph.BigU16() + 1);
    glyph.Skip(glyph.BigU16()); // The hints.

    Bytes flags;
    while (flags.size() < ends.back() && glyph.Ok()) {
        const uint8_t flag = glyph.U8();
        // A repeated flag is followed by the number of further copies: a count of 3 gives four
        // equal flags.
        flags.insert(flags.end(), flag & kRepeat ? 1 + glyph.U8() : 1, flag);
    }
    std::vector<ContourPoint> points(ends.back());
    // All x deltas come before the y deltas. The y bits sit one place above the x bits, so
    // shifting by the axis lets one pair of masks serve both.
    for (const int axis : {0, 1}) {
        for (size_t i = 0, value = 0; i < points.size(); ++i) {
            const bool isShort = flags.at(i) >> axis & kShortX, same = flags[i] >> axis & kSameOrPositiveX;
            // The "same" bit gives the sign of a one-byte delta. Without the short bit it means
            // that the coordinate does not change and no bytes follow. Negative sums wrap in the
            // unsigned `value`, and the cast to int brings them back.
            value += isShort ? glyph.U8() * (same ? 1 : -1) : same ? 0 : BigI16(glyph);
            (axis ? points[i].at.y : points[i].at.x) = int(value);
            points[i].onCurve = flags[i] & kOnCurve;
        }
    }
    for (ContourPoint& point : points)
        point.at = toPage(point.at.x, point.at.y);
    for (size_t start = 0; const size_t end : ends) {
        AddContour(outline, std::span(points).subspan(start, end - start));
        start = end;
    }
}

// A positive contour count means a simple glyph, a negative one a list of components. A character
// without glyph data, such as a space, adds nothing.
void AddGlyph(host::Outline& outline, const XlFonts::Font& font, int code, const Transform& toPage)
{
    constexpr uint16_t kWords = 0x1, kScale = 0x8, kMore = 0x20, kTwoScales = 0x40, kMatrix = 0x80;
    Expect(font.characters.contains(code), "a component is missing");
    ByteReader glyph = GlyphIn(font, code);
    if (glyph.AtEnd()) return;
    const int contourCount = BigI16(glyph);
    glyph.Skip(kBoundingBoxSize);
    if (contourCount > 0) AddSimpleGlyph(outline, glyph, contourCount, toPage);

    // `kMore` is set by hand to enter the loop for a composite; from then on each component's own
    // flags decide whether another follows.
    for (uint16_t flags = contourCount < 0 ? kMore : 0; flags & kMore;) {
        flags = glyph.BigU16();
        const int component = glyph.BigU16();
        const auto offset = [&]() -> double { return flags & kWords ? BigI16(glyph) : glyph.Read<int8_t>(); };
        // Signed fixed point with 14 bits of fraction: 0x4000 is 1 and 0x2000 is 0.5.
        const auto factor = [&] { return BigI16(glyph) / 16384.0; };
        // The offsets precede the scale in the data. Braces also fix the order of the reads, so x
        // is taken before y.
        Transform place = {.origin = {offset(), offset()}};
        if (flags & kScale) place.xAxis.x = place.yAxis.y = factor();
        if (flags & kTwoScales) place = {{factor(), 0}, {0, factor()}, place.origin};
        if (flags & kMatrix) place = {{factor(), factor()}, {factor(), factor()}, place.origin};
        // The component is placed within its parent first, and only then does the parent's own
        // transform apply.
        AddGlyph(outline, font, component, place.Then(toPage));
    }
    Expect(glyph.Ok(), "a glyph is cut short");
}

} // namespace

void XlFonts::Font::AddOutline(host::Outline& outline, int code, const Transform& toPage) const
{
    constexpr size_t kUnitsPerEmInHead = 18;
    // Brings font units to an em of 1: with 2048 units per em, a coordinate of 1024 becomes 0.5.
    const double unit = 1.0 / ByteReader(tables.at("head")).At(kUnitsPerEmInHead).BigU16();
    // A character that was never downloaded draws nothing here, whereas a missing component
    // throws.
    if (characters.contains(code)) AddGlyph(outline, *this, code, Transform{{unit, 0}, {0, unit}}.Then(toPage));
}

std::vector<POINTL> XlFonts::Font::InkOf(int code) const
{
    Expect(characters.contains(code), "a bitmap character is missing");
    ByteReader character(characters.at(code));
    Expect(character.U16() == 0, "a bitmap character has the wrong form");
    const LONG left = BigI16(character), top = BigI16(character), width = BigI16(character), height = BigI16(character);
    // Rows are padded to whole bytes, so a width of 10 takes 2 bytes per row.
    Expect(LONG(character.Left()) == (width + 7) / 8 * height, "a bitmap character's rows do not add up");

    std::vector<POINTL> ink;
    for (LONG y = 0; y < height; ++y) {
        // The highest bit of a byte is its leftmost pixel. `top` counts upwards from the cursor,
        // so with a top of 5 the first row lies at y = -5.
        const ByteSpan row = character.Span((width + 7) / 8);
        for (LONG x = 0; x < width; ++x)
            if (row[x / 8] << x % 8 & 0x80) ink.push_back({left + x, y - top});
    }
    return ink;
}

void XlFonts::Run(const host::XlCommand& command)
{
    const Operator op = command.op;
    const bool continues = op == Operator::ReadFontHeader || op == Operator::EndFontHeader ||
                           op == Operator::ReadChar || op == Operator::EndChar;
    // Read and end operators need an open font, and other operators need none, so drawing in the
    // middle of a download throws too.
    Expect(continues == (open_ != nullptr), "a download is left open, or was never begun");
    switch (op) {
    case Operator::BeginFontHeader:
        Expect(!fonts_.contains(FontNameOf(command)), "a font's name is taken");
        // The pointer stays valid while the font is open, since inserting into a map does not move
        // its elements.
        open_ = &fonts_[FontNameOf(command)];
        break;
    case Operator::ReadFontHeader: std::ranges::copy(*command.data, std::back_inserter(open_->header)); break;
    case Operator::EndFontHeader: ReadHeader(*std::exchange(open_, nullptr)); break;
    case Operator::BeginChar: open_ = &fonts_.at(FontNameOf(command)); break;
    case Operator::ReadChar: open_->characters[command.Integer(Attribute::CharCode)] = *command.data; break;
    case Operator::EndChar: open_ = nullptr; break;
    case Operator::RemoveFont: Expect(fonts_.erase(FontNameOf(command)), "an unknown font is removed"); break;
    default: break;
    }
}

const XlFonts::Font* XlFonts::Find(const std::string& name) const
{
    // Only a name with a colon is looked up among the downloads.
    if (name.find(':') == std::string::npos) return nullptr;
    Expect(fonts_.contains(name), "a font is used that the printer does not hold");
    return &fonts_.at(name);
}

std::string FontNameOf(const host::XlCommand& command)
{
    // The name arrives as a list of character codes, which become bytes before they are read as
    // text.
    const std::vector<double>& codes = command.Numbers(Attribute::FontName);
    const Bytes name(codes.begin(), codes.end());
    return std::string(AsText(name));
}

} // namespace kt::test
