#include "pclscript/render/text/font_data.h"

#include "common/base/byte_reader.h"
#include "common/base/flags.h"
#include "pclscript/render/draw/pixels.h"
#include "pclscript/render/text/font_geometry.h"

namespace kt::render {
namespace {

enum class Technology : uint8_t { TrueType = 1, Bitmap = 254 };
enum class CharacterFormat : uint8_t { Bitmap = 0, TrueType = 1 };
enum class CharacterClass : uint8_t { Plain = 0, WithMetrics = 1 };

enum class SegmentId : uint16_t {
    BitmapResolution = 0x4252, // "BR"
    GalleyCharacters = 0x4743, // "GC"
    GlobalTrueType = 0x4754,   // "GT"
    Null = 0xFFFF,
};

constexpr size_t kSegmentHeaderSize = 6;

/// Where the tables of a face keep what we need of them.
constexpr size_t kLocationFormatInHead = 50, kGlyphCountInMaxp = 4, kMetricsCountInHhea = 34;

/// Of a component's record in a composite glyph.
enum class ComponentFlags : uint16_t {
    WordArguments = 0x1,
    Scale = 0x8,
    MoreComponents = 0x20,
    TwoScales = 0x40,
    Matrix = 0x80,
};
KT_FLAGS(ComponentFlags);

/// The printer keeps the glyphs in a table of this name, which the header lists but does not bring.
constexpr uint32_t kGlyphDirectory = FourCc("gdir");

/// The tables of a font header, in the order of their tags.
constexpr struct {
    uint32_t tag;
    bool required = false;
    bool metrics = false; ///< Left out when the characters bring their own.
} kGlobalTables[] = {
    {FourCc("cvt ")},
    {FourCc("fpgm")},
    {kGlyphDirectory},
    {FourCc("head"), true},
    {FourCc("hhea"), true, true},
    {FourCc("hmtx"), true, true},
    {FourCc("maxp"), true},
    {FourCc("prep")},
};

ByteWriter FontHeader(Technology technology, uint16_t glyphCount)
{
    constexpr uint8_t kFormat = 0, kPortrait = 0, kVariety = 0;
    constexpr uint16_t kMapping = 0;
    ByteWriter header;
    header.U8(kFormat).U8(kPortrait).BigU16(kMapping).Write(technology).U8(kVariety).BigU16(glyphCount);
    return header;
}

Bytes Segment(SegmentId id, ByteSpan data = {})
{
    return ByteWriter().BigU16(uint16_t(id)).BigU32(data.size()).Append(data).Release();
}

/// Tells the printer to print nothing for a character that it lacks.
Bytes GalleySegment()
{
    constexpr uint16_t kFormat = 0, kNoCharacter = 0xFFFF, kRegionCount = 0;
    return Segment(SegmentId::GalleyCharacters,
                   ByteWriter().BigU16(kFormat).BigU16(kNoCharacter).BigU16(kRegionCount).Span());
}

/// A TrueType font of its own, made of some tables of the face.
struct GlobalTrueType {
    Bytes segment;
    size_t directorySize;
    std::vector<size_t> tableSizes; ///< with their padding
};

GlobalTrueType BuildGlobalTrueTypeSegment(const TrueTypeFace& face, bool glyphMetrics)
{
    std::vector<std::pair<uint32_t, ByteSpan>> tables;
    for (const auto& table : kGlobalTables) {
        if (table.tag == kGlyphDirectory)
            tables.emplace_back(table.tag, ByteSpan());
        else if (const ByteSpan data = face.Table(table.tag); !data.empty() && !(table.metrics && glyphMetrics))
            tables.emplace_back(table.tag, data);
    }

    ByteReader offsetTable(face.OffsetTable());
    ByteWriter font, contents;
    font.U32(offsetTable.U32()).BigU16(tables.size());
    offsetTable.Skip(sizeof(uint16_t)); // The face's own number of tables.
    font.Append(offsetTable.Rest());

    GlobalTrueType global = {.directorySize = tables.size() * TrueTypeFace::kDirectoryEntrySize};
    const size_t start = font.Size() + global.directorySize;
    for (const auto& [tag, data] : tables) {
        constexpr uint32_t kNoChecksum = 0;
        const size_t size = RoundUp(data.size(), 4);
        font.U32(tag).BigU32(kNoChecksum).BigU32(size ? start + contents.Size() : 0).BigU32(size);
        contents.Append(data).Align(4);
        global.tableSizes.push_back(size);
    }
    global.segment = Segment(SegmentId::GlobalTrueType, font.Append(contents.Span()).Span());
    return global;
}

void AddRead(XlCommands& commands, ByteSpan data)
{
    commands.UInt16(Attribute::FontHeaderLength, data.size()).Do(Operator::ReadFontHeader).Data(data);
}

void AddShortRead(XlCommands& commands, ByteSpan data)
{
    commands.UInt16(Attribute::FontHeaderLength, data.size()).Do(Operator::ReadFontHeader).ShortData(data);
}

/// For a segment that is too long for one command. No piece reaches from one table into the next.
void AddReadsInPieces(XlCommands& commands, const GlobalTrueType& global)
{
    constexpr size_t kLongestPiece = 0x8000;
    ByteReader segment(global.segment);
    AddRead(commands, segment.Span(kSegmentHeaderSize + TrueTypeFace::kOffsetTableSize));
    AddShortRead(commands, segment.Span(global.directorySize));
    for (const size_t size : global.tableSizes)
        for (ByteReader table = segment.Take(size); !table.AtEnd();)
            AddRead(commands, table.Span(std::min(table.Left(), kLongestPiece)));
}

/// The glyphs that a composite glyph is made of; none for a simple one, nothing for one that is cut short.
std::optional<std::vector<uint16_t>> ComponentsOf(ByteSpan outline)
{
    constexpr uint16_t kComposite = 0xFFFF;
    constexpr size_t kBoundingBoxSize = 8;
    std::vector<uint16_t> components;
    if (outline.empty()) return components;

    ByteReader glyph(outline);
    bool more = glyph.BigU16() == kComposite;
    glyph.Skip(kBoundingBoxSize);
    while (more) {
        using enum ComponentFlags;
        const auto flags = ComponentFlags(glyph.BigU16());
        components.push_back(glyph.BigU16());
        glyph.Skip(Has(flags, WordArguments) ? 4 : 2);
        glyph.Skip(Has(flags, Scale) ? 2 : Has(flags, TwoScales) ? 4 : Has(flags, Matrix) ? 8 : 0);
        more = Has(flags, MoreComponents);
    }
    return glyph.Ok() ? std::optional(components) : std::nullopt;
}

/// Sets the pixel to the right of every pixel that is set.
void SmearRight(std::span<uint8_t> row)
{
    for (size_t at = row.size(); at-- > 0;)
        row[at] |= row[at] >> 1 | (at ? row[at - 1] << 7 : 0);
}

} // namespace

OutlineFace::OutlineFace(const TrueTypeFace& face, bool glyphMetrics)
    : face_(face), glyphMetrics_(glyphMetrics), locations_(face.Table(FourCc("loca"))),
      outlines_(face.Table(FourCc("glyf"))), metrics_(face.Table(FourCc("hmtx"))),
      longLocations_(ByteReader(face.Table(FourCc("head"))).At(kLocationFormatInHead).BigU16() != 0),
      glyphCount_(ByteReader(face.Table(FourCc("maxp"))).At(kGlyphCountInMaxp).BigU16()),
      fullMetricsCount_(ByteReader(face.Table(FourCc("hhea"))).At(kMetricsCountInHhea).BigU16())
{}

std::optional<OutlineFace> OutlineFace::Open(const TrueTypeFace& face, bool glyphMetrics)
{
    for (const auto& table : kGlobalTables)
        if (table.required && !(table.metrics && glyphMetrics) && face.Table(table.tag).empty()) return std::nullopt;
    for (const uint32_t tag : {FourCc("cmap"), FourCc("glyf"), FourCc("loca")})
        if (face.Table(tag).empty()) return std::nullopt;
    return OutlineFace(face, glyphMetrics);
}

XlCommands OutlineFace::BuildFontHeader(uint16_t glyphCount) const
{
    ByteWriter header = FontHeader(Technology::TrueType, glyphCount);
    const GlobalTrueType global = BuildGlobalTrueTypeSegment(face_, glyphMetrics_);

    XlCommands commands;
    if (header.Size() + global.segment.size() <= UINT16_MAX) {
        AddRead(commands, header.Append(global.segment).Span());
        if (glyphMetrics_) AddShortRead(commands, GalleySegment());
        AddShortRead(commands, Segment(SegmentId::Null));
    } else {
        AddRead(commands, header.Span());
        AddReadsInPieces(commands, global);
        AddRead(commands, Segment(SegmentId::Null));
    }
    return commands;
}

std::optional<std::vector<FontCharacter>> OutlineFace::PrepareTrueTypeChar(uint16_t glyph) const
{
    std::vector<FontCharacter> characters;
    if (!AddWithComponents(glyph, characters)) return std::nullopt;
    return characters;
}

std::optional<ByteSpan> OutlineFace::GlyphData(uint16_t glyph) const
{
    ByteReader locations = ByteReader(locations_).At(glyph * (longLocations_ ? 4 : 2));
    const auto next = [&]() -> uint32_t { return longLocations_ ? locations.BigU32() : 2 * locations.BigU16(); };
    const uint32_t start = next(), end = next();
    if (glyph >= glyphCount_ || !locations.Ok() || start > end || end > outlines_.size()) return std::nullopt;
    return outlines_.subspan(start, end - start);
}

Bytes OutlineFace::CharacterData(uint16_t glyph, ByteSpan outline) const
{
    if (outline.empty() && !glyphMetrics_) return {};

    ByteWriter body;
    if (glyphMetrics_) {
        // The table has pairs of advance and bearing, then only bearings for the glyphs that share the last advance.
        const ByteReader metrics(fullMetricsCount_ ? metrics_ : ByteSpan());
        const size_t pairs = fullMetricsCount_, pair = std::min<size_t>(glyph, pairs - 1);
        const size_t bearing = glyph < pairs ? 4 * pair + 2 : 4 * pairs + 2 * (glyph - pairs);
        body.BigU16(metrics.At(bearing).BigU16()).BigU16(metrics.At(4 * pair).BigU16());
    }
    body.BigU16(glyph).Append(outline);

    // The size counts itself.
    return ByteWriter()
        .Write(CharacterFormat::TrueType)
        .Write(glyphMetrics_ ? CharacterClass::WithMetrics : CharacterClass::Plain)
        .BigU16(sizeof(uint16_t) + body.Size())
        .Append(body.Span())
        .Release();
}

bool OutlineFace::AddWithComponents(uint16_t glyph, std::vector<FontCharacter>& characters) const
{
    // No honest glyph has this many parts; one that contains itself has.
    constexpr size_t kMostParts = 128;
    // What the size field of a character can say, behind the two bytes that it does not count.
    constexpr size_t kLongestCharacter = UINT16_MAX + 2;

    const std::optional<ByteSpan> outline = GlyphData(glyph);
    const auto components = outline ? ComponentsOf(*outline) : std::nullopt;
    if (!components || characters.size() == kMostParts) return false;

    characters.push_back({glyph, CharacterData(glyph, *outline)});
    return characters.back().data.size() <= kLongestCharacter &&
           std::ranges::all_of(*components, [&](uint16_t part) { return AddWithComponents(part, characters); });
}

XlCommands BuildBitmapFontHeader(uint16_t glyphCount, uint16_t dpi)
{
    XlCommands commands;
    AddRead(commands, FontHeader(Technology::Bitmap, glyphCount)
                          .Append(Segment(SegmentId::BitmapResolution, ByteWriter().BigU16(dpi).BigU16(dpi).Span()))
                          .Append(Segment(SegmentId::Null))
                          .Span());
    return commands;
}

Bytes PrepareBitmapChar(const GLYPHBITS& glyph, LONG boldPixels, bool padRows)
{
    const LONG inkWidth = std::max<LONG>(glyph.sizlBitmap.cx, 0), height = std::max<LONG>(glyph.sizlBitmap.cy, 0);
    const LONG width = RoundUp(inkWidth + boldPixels, padRows ? 32 : 1);

    ByteWriter character;
    character.Write(CharacterFormat::Bitmap).Write(CharacterClass::Plain);
    character.BigU16(glyph.ptlOrigin.x).BigU16(-glyph.ptlOrigin.y).BigU16(width).BigU16(height);
    Bytes row((width + 7) / 8);
    for (LONG y = 0; y < height; ++y) {
        if (inkWidth > 0) ExtractPixels(GlyphRow(glyph, y), 0, inkWidth, BMF_1BPP, row);
        for (LONG pass = 0; pass < boldPixels; ++pass)
            SmearRight(row);
        character.Append(row);
    }
    return character.Release();
}

XlCommands ReadCharCommand(const FontCharacter& character)
{
    XlCommands commands;
    commands.UInt16(Attribute::CharCode, character.code);
    if (const size_t size = character.data.size(); size <= UINT16_MAX)
        commands.UInt16(Attribute::CharDataSize, size);
    else
        commands.UInt32(Attribute::CharDataSize, size);
    commands.Do(Operator::ReadChar).Data(character.data);
    return commands;
}

} // namespace kt::render
