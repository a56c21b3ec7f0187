/*
 * Finds faces, tables, names and character mappings in the raw bytes of a font file. A
 * `TrueTypeFace` is a view of the file plus the offset of one face; its directory leads to the
 * table bytes that the name and cmap functions then parse. The engine's metrics pick the face in a
 * collection by comparing PANOSE and unique name. Glyph lookups go through `CharacterMap`, which
 * walks cmap segments in table order until the closing one. Nothing is copied but decoded names,
 * so the file must stay mapped while faces, spans or records are in use.
 */
#include "pclscript/render/text/truetype.h"

#include "common/base/byte_reader.h"
#include "common/base/strings.h"

namespace kt::render {
namespace {

constexpr uint16_t kWindowsPlatform = 3;
constexpr uint16_t kSymbolEncoding = 0, kUnicodeEncoding = 1;

// A face without this table, or with one too short, yields fewer bytes than a PANOSE has and so
// never matches.
bool HasPanose(const TrueTypeFace& face, const PANOSE& panose)
{
    constexpr size_t kPanoseInOs2 = 32;
    return std::ranges::equal(ByteReader(face.Table(FourCc("OS/2"))).At(kPanoseInOs2).Span(sizeof panose),
                              BytesOf(panose));
}

// One match in any language is enough. Records not marked Unicode are widened from bytes before
// the comparison.
bool HasUniqueName(const TrueTypeFace& face, std::wstring_view name)
{
    return std::ranges::any_of(ReadWindowsNames(face.Table(FourCc("name"))), [&](const NameRecord& record) {
        return record.id == NameId::Unique &&
               (record.unicode ? record.WideText() : ToWide(AsText(record.text))) == name;
    });
}

/// The subtable of 'cmap' that Windows uses, if it has the form of ranges of 16-bit characters.
class CharacterMap {
public:
    // A range of characters, `first` and `last` included, that share one way to their glyphs.
    struct Segment {
        uint16_t first;
        uint16_t last;
        uint16_t delta;
        std::optional<ByteReader> glyphs; ///< without it, the delta is added to the characters themselves

        // `character` must lie within the segment, as the distance from `first` is the index into
        // the glyph array.
        uint16_t GlyphOf(uint16_t character) const
        {
            // The sum wraps at 16 bits, which is how a delta goes backwards: character 0x20 with
            // delta 0xFFE3 gives glyph 3.
            if (!glyphs) return uint16_t(character + delta);
            // Reads from a copy, so the segment can be asked again.
            ByteReader entry = *glyphs;
            entry.Skip(2 * (character - first));
            const uint16_t glyph = entry.BigU16();
            // A stored 0 marks a missing glyph and must stay 0; the delta applies only to real
            // entries.
            return glyph ? uint16_t(glyph + delta) : 0;
        }
    };

    explicit CharacterMap(ByteSpan cmap)
    {
        ByteReader records(cmap);
        records.Skip(sizeof(uint16_t)); // The version.
        for (int count = records.BigU16(); count > 0 && records.Ok(); --count) {
            const uint16_t platform = records.BigU16(), encoding = records.BigU16();
            const uint32_t offset = records.BigU32();
            // The first Windows record with one of the two encodings decides, even if its subtable
            // later proves to have another format.
            if (platform != kWindowsPlatform || (encoding != kSymbolEncoding && encoding != kUnicodeEncoding)) continue;
            symbol_ = encoding == kSymbolEncoding;
            // Cut out as a reader of its own, so that the offsets used later count from the start
            // of the subtable.
            subtable_ = ByteReader(records.At(offset).Rest());
            break;
        }
        // The table stores twice the number of segments. In any other format the count stays 0 and
        // every lookup finds nothing.
        if (subtable_.BigU16() == kSegmentFormat) count_ = subtable_.At(kCountInSubtable).BigU16() / 2;
    }

    bool IsSymbol() const { return symbol_; }

    /// Nothing from the segment on that closes the list.
    std::optional<Segment> SegmentAt(size_t index) const
    {
        // The segments are four arrays one behind the other, with a word of padding after the first.
        const auto field = [&](size_t array) {
            // With 3 segments the last characters start at byte 14, the padding is at 20, and the
            // first characters, deltas and distances start at 22, 28 and 34.
            return subtable_.At(kArraysInSubtable + 2 * (array * count_ + (array > 0) + index));
        };
        Segment segment = {.first = field(1).BigU16(), .last = field(0).BigU16(), .delta = field(2).BigU16()};
        const uint16_t distance = field(3).BigU16();
        // The values above may have been read past the arrays; this test keeps them from being
        // used.
        if (index >= count_ || segment.last == kClosingCharacter || field(3).Left() < sizeof distance)
            return std::nullopt;
        // The distance counts from the place of its own word, not from the start of the subtable.
        if (distance) segment.glyphs = subtable_.At(field(3).Position() + distance);
        return segment;
    }

private:
    static constexpr uint16_t kSegmentFormat = 4, kClosingCharacter = 0xFFFF;
    static constexpr size_t kCountInSubtable = 6, kArraysInSubtable = 14;

    ByteReader subtable_;
    size_t count_ = 0;
    bool symbol_ = false;
};

} // namespace

ByteSpan TrueTypeFace::OffsetTable() const
{
    return ByteReader(file_).At(offset_).Span(kOffsetTableSize);
}

std::optional<TrueTypeTable> TrueTypeFace::FindTrueTypeTable(uint32_t tag) const
{
    constexpr size_t kCountInOffsetTable = 4;
    // Widened to 64 bits, so that an offset near the 32-bit limit cannot wrap round to the start
    // of the file.
    ByteReader directory = ByteReader(file_).At(uint64_t(offset_) + kOffsetTableSize);
    for (int count = ByteReader(OffsetTable()).At(kCountInOffsetTable).BigU16(); count > 0 && directory.Ok(); --count) {
        // Tags are compared in the byte order in which they lie in the file, unlike the big-endian
        // numbers.
        const uint32_t entryTag = directory.U32();
        const size_t checksumOffset = directory.Position();
        directory.Skip(sizeof(uint32_t));
        const uint32_t offset = directory.BigU32(), length = directory.BigU32();
        if (entryTag != tag) continue;
        // Table offsets count from the start of the file, also in a collection. An entry without
        // usable data does not end the search: a later one with the same tag can still answer.
        if (const ByteSpan data = directory.At(offset).Span(length); !data.empty()) return {{checksumOffset, data}};
    }
    return std::nullopt;
}

TrueTypeFace FindFaceInCollection(ByteSpan file, const IFIMETRICS& metrics)
{
    ByteReader header(file);
    if (header.U32() != FourCc("ttcf")) return TrueTypeFace(file);
    header.Skip(sizeof(uint32_t)); // The version.

    std::optional<TrueTypeFace> first, lookAlike;
    // Widened before multiplying: a count of 0x40000001 would otherwise wrap to 4 bytes.
    for (ByteReader offsets = header.Take(uint64_t(header.BigU32()) * sizeof(uint32_t)); !offsets.AtEnd();) {
        const TrueTypeFace face(file, offsets.BigU32());
        // Kept before the PANOSE test, so that there is a face to fall back on when none matches.
        if (!first) first = face;
        if (!HasPanose(face, metrics.panose)) continue;
        if (HasUniqueName(face, NameIn(metrics, metrics.dpwszUniqueName))) return face;
        if (!lookAlike) lookAlike = face;
    }
    return lookAlike.value_or(first.value_or(TrueTypeFace()));
}

ByteSpan TrueTypeFileOf(FONTOBJ& font)
{
    ULONG size = 0;
    // A font whose `iTTUniq` is 0 is not asked for a file. If the engine returns null, the span is
    // empty whatever `size` holds.
    const void* file = font.iTTUniq ? FONTOBJ_pvTrueTypeFontFile(&font, &size) : nullptr;
    return {static_cast<const uint8_t*>(file), file ? size : 0};
}

// The offset is in bytes from the start of the metrics. The view ends at the terminating null and
// lives only as long as the metrics.
std::wstring_view NameIn(const IFIMETRICS& metrics, PTRDIFF offset)
{
    if (offset == 0) return {};
    return reinterpret_cast<const WCHAR*>(reinterpret_cast<const uint8_t*>(&metrics) + offset);
}

std::wstring NameRecord::WideText() const
{
    std::wstring wide;
    // An odd byte at the end is dropped: 00 41 00 42 43 gives "AB".
    for (ByteReader units(text); units.Left() >= sizeof(WCHAR);)
        wide.push_back(units.BigU16());
    return wide;
}

std::vector<NameRecord> ReadWindowsNames(ByteSpan nameTable)
{
    ByteReader table(nameTable);
    table.Skip(sizeof(uint16_t)); // The format.
    const uint16_t count = table.BigU16(), storage = table.BigU16();

    std::vector<NameRecord> names;
    for (int index = 0; index < count && table.Ok(); ++index) {
        const uint16_t platform = table.BigU16(), encoding = table.BigU16();
        // Languages are not told apart, so one name can appear in several records.
        table.Skip(sizeof(LANGID));
        const uint16_t id = table.BigU16(), length = table.BigU16(), offset = table.BigU16();
        // The text lies at an offset from the storage area, which itself counts from the start of
        // the table.
        const ByteSpan text = table.At(storage + offset).Span(length);
        if (platform == kWindowsPlatform && !text.empty())
            names.push_back({NameId(id), encoding == kUnicodeEncoding, text});
    }
    return names;
}

std::optional<uint16_t> CmapLookup(ByteSpan cmap, WCHAR character)
{
    const CharacterMap map(cmap);
    for (size_t index = 0; const auto segment = map.SegmentAt(index); ++index) {
        // Done once, at the first segment, and kept for the rest: in a font whose ranges start at
        // 0xF000, 0x41 is sought as 0xF041.
        if (index == 0 && map.IsSymbol() && segment->first >= kSymbolPage && character <= UINT8_MAX)
            character += kSymbolPage;
        if (character >= segment->first && character <= segment->last) return segment->GlyphOf(character);
    }
    return std::nullopt;
}

uint16_t MaxGlyphInSymbolCmap(ByteSpan cmap)
{
    const CharacterMap map(cmap);
    if (!map.IsSymbol()) return 0;

    uint16_t highest = 0;
    unsigned next = 0; // Segments ascend, so no character is looked at twice, whatever the table claims.
    // If one segment covers 20 to 30 and the next 25 to 40, the second is read from 31 on.
    for (size_t index = 0; const auto segment = map.SegmentAt(index); ++index)
        for (next = std::max<unsigned>(next, segment->first); next <= segment->last; ++next)
            highest = std::max(highest, segment->GlyphOf(uint16_t(next)));
    return highest;
}

uint16_t MapCharToGlyph(ByteSpan cmap, FLONG accelerators, HGLYPH handle, WCHAR character)
{
    if (accelerators & SO_GLYPHINDEX_TEXTOUT) return character;
    // Only the low word counts, so a handle of 0x10000 also goes to the table. A character that
    // the table lacks gives glyph 0.
    return LOWORD(handle) ? LOWORD(handle) : CmapLookup(cmap, character).value_or(0);
}

} // namespace kt::render
