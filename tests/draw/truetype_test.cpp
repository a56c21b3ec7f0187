/*
 * Holds the TrueType table readers against GDI's own glyph choice and against tables built by
 * hand. It covers character lookup, the highest glyph of a symbol map and the search for a face in
 * a collection. The collection is put together from installed fonts, whose table offsets must
 * first be moved to count from the start of the whole.
 */
#include "common/base/byte_writer.h"
#include "common/base/strings.h"
#include "host/engine/typeface.h"
#include "pclscript/render/text/truetype.h"

#include <doctest.h>

namespace kt::test {
namespace {

using namespace render;

host::Typeface Installed(const wchar_t* name)
{
    LOGFONTW description = {};
    SetField(description.lfFaceName, name);
    return host::Typeface(description);
}

/// Appends a font file to a collection, and makes its offsets count from the collection's start.
void AppendFace(ByteWriter& collection, const Bytes& file)
{
    const size_t start = collection.Size();
    collection.Append(file);
    // These are the two tables that get new offsets; the others in each directory still count from
    // their own file.
    for (const uint32_t tag : {FourCc("OS/2"), FourCc("name")}) {
        const TrueTypeTable table = *TrueTypeFace(file).FindTrueTypeTable(tag);
        const uint32_t offset = start + (table.data.data() - file.data());
        // A table record holds the tag, checksum, offset and length, so the offset lies four bytes
        // after the checksum. Font files are big-endian, hence the swap.
        collection.Patch(start + table.checksumOffset + sizeof(uint32_t), __builtin_bswap32(offset));
    }
}

TEST_CASE("the character map gives the glyphs that GDI gives")
{
    host::Typeface face = Installed(L"Liberation Serif");
    const ByteSpan cmap = TrueTypeFace(face.File()).Table(FourCc("cmap"));
    const std::wstring text = L"A z\u00E9\u0160\u03A9\u0416\u20AC\u2122";
    std::vector<WORD> glyphs;
    for (const WCHAR character : text)
        glyphs.push_back(MapCharToGlyph(cmap, 0, 0, character));
    CHECK(glyphs == face.GlyphsOf(text));
    CHECK(!CmapLookup(cmap, 0x4E00));
    CHECK(!CmapLookup(cmap, 0xFFFF));
    CHECK(MaxGlyphInSymbolCmap(cmap) == 0);
}

TEST_CASE("a symbol font's characters are found on their own page, and a map that is cut short is read no further")
{
    ByteWriter cmap;
    for (const uint16_t word : {0,      1,      3,      0, 0, 12,    // One encoding: Windows, symbol.
                                4,      0,      0,      6, 0, 0,  0, // Three segments.
                                0xF021, 0xF042, 0xFFFF, 0,           // Their ends,
                                0xF020, 0xF041, 0xFFFF,              // starts,
                                0x0FE3, 10,     1,                   // deltas
                                0,      4,      0,                   // and distances to their glyphs.
                                7,      0})
        cmap.BigU16(word);
    // 0xF021 + 0x0FE3 is 0x10004, which wraps at 16 bits to glyph 4.
    CHECK(CmapLookup(cmap.Span(), L'!') == 4);
    // The distance of 4 bytes, counted from its own word, leads to the 7, and the delta of 10
    // makes it 17. The 0 beside it stays 0 for 0xF042, since a missing glyph gets no delta.
    CHECK(CmapLookup(cmap.Span(), L'A') == 17);
    CHECK(CmapLookup(cmap.Span(), 0xF042) == 0);
    CHECK(!CmapLookup(cmap.Span(), L'C'));
    CHECK(MaxGlyphInSymbolCmap(cmap.Span()) == 17);
    // Up to this size the word 7 is missing or cut in half, so a 17 here would mean a read past
    // the end.
    for (size_t size = 0; size < cmap.Size() - 2; ++size)
        CHECK(CmapLookup(cmap.Span().first(size), L'A').value_or(0) == 0);
}

TEST_CASE("a face in a collection is known by its PANOSE and name, by its PANOSE, or else is the first")
{
    host::Typeface sans = Installed(L"Liberation Sans"), serif = Installed(L"Liberation Serif");
    Bytes namesake = serif.File();
    // Changing the last byte of each name inside the file leaves a face with the serif's PANOSE
    // but another name.
    for (const NameRecord& name : ReadWindowsNames(TrueTypeFace(namesake).Table(FourCc("name"))))
        ++const_cast<uint8_t&>(name.text.back());

    // The header takes 24 bytes: tag, version and count, then three offsets of four bytes each.
    const uint32_t first = 24, second = first + sans.File().size(), third = second + namesake.size();
    ByteWriter collection;
    collection.U32(FourCc("ttcf")).U32(0).BigU32(3).BigU32(first).BigU32(second).BigU32(third);
    for (const Bytes* file : {&sans.File(), &namesake, &serif.File()})
        AppendFace(collection, *file);

    IFIMETRICS& metrics = serif.Metrics();
    const auto found = [&] {
        return uint32_t(FindFaceInCollection(collection.Span(), metrics).OffsetTable().data() -
                        collection.Span().data());
    };
    CHECK(found() == third);
    // The style's name now stands where the unique name was and matches no face, so the first with
    // the right PANOSE wins, which is the namesake.
    metrics.dpwszUniqueName = metrics.dpwszStyleName;
    CHECK(found() == second);
    metrics.panose = {};
    CHECK(found() == first);
}

} // namespace
} // namespace kt::test
