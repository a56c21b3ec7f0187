// Reads TrueType font files. Documents bring their own fonts, so no offset or count in one is trusted: what lies
// outside the file counts as missing.
#pragma once

#include "common/base/bytes.h"
#include "common/system/ddi.h"

#include <optional>
#include <string>

namespace kt::render {

/// Symbol fonts keep their 256 characters from here on.
inline constexpr WCHAR kSymbolPage = 0xF000;

/// Where an entry of a face's table directory leads.
struct TrueTypeTable {
    size_t checksumOffset; ///< of the entry's checksum, from the start of the file
    ByteSpan data;
};

/// One face of a font file. It refers to the file's bytes, as do all spans that it gives.
class TrueTypeFace {
public:
    static constexpr size_t kOffsetTableSize = 12, kDirectoryEntrySize = 16;

    /// A face without tables.
    TrueTypeFace() = default;

    /// `offset` is that of the face's offset table, which is 0 unless the file is a collection.
    explicit TrueTypeFace(ByteSpan file, uint32_t offset = 0) : file_(file), offset_(offset) {}

    /// The fixed part before the directory.
    ByteSpan OffsetTable() const;

    /// The first table with this tag, such as `FourCc("name")`, unless it is empty or not wholly in the file.
    std::optional<TrueTypeTable> FindTrueTypeTable(uint32_t tag) const;

    /// The same table's bytes, or none.
    ByteSpan Table(uint32_t tag) const { return FindTrueTypeTable(tag).value_or(TrueTypeTable{}).data; }

private:
    ByteSpan file_;
    uint32_t offset_ = 0;
};

/// The face that `metrics` describe: in a collection the first with their PANOSE and unique name, failing that the
/// first with their PANOSE, failing that the first. Any other file is its own only face.
TrueTypeFace FindFaceInCollection(ByteSpan file, const IFIMETRICS& metrics);

/// The engine's image of the font's file; empty for a font that has none.
ByteSpan TrueTypeFileOf(FONTOBJ& font);

/// One of the names behind the metrics, such as `NameIn(metrics, metrics.dpwszFaceName)`.
std::wstring_view NameIn(const IFIMETRICS& metrics, PTRDIFF offset);

enum class NameId : uint16_t { Family = 1, Unique = 3, Full = 4 };

struct NameRecord {
    NameId id;
    bool unicode;  ///< The record says so; symbol fonts do not.
    ByteSpan text; ///< in the file

    /// The text taken as big-endian UTF-16.
    std::wstring WideText() const;
};

/// The records of a 'name' table that are meant for Windows, without those whose text lies outside the table.
std::vector<NameRecord> ReadWindowsNames(ByteSpan nameTable);

/// The glyph that a 'cmap' table gives a character: 0 for a hole within a range, nothing outside all ranges.
std::optional<uint16_t> CmapLookup(ByteSpan cmap, WCHAR character);

/// The highest glyph that the 'cmap' table of a symbol font reaches; 0 for any other font.
uint16_t MaxGlyphInSymbolCmap(ByteSpan cmap);

/// The code of a glyph in a downloaded font, which is its index in the face: the engine's handle, or what the 'cmap'
/// table says when the handle is 0. With SO_GLYPHINDEX_TEXTOUT in `accelerators` the character is the index already.
uint16_t MapCharToGlyph(ByteSpan cmap, FLONG accelerators, HGLYPH handle, WCHAR character);

} // namespace kt::render
