/*
 * Finds a scalable face for a logical font, keeps it selected in a memory DC of its own and reads
 * from there what a driver asks about a font. The constructor settles the face through `Select`,
 * then `Describe` and `FindIndex` fill the metrics, flags and index. `Table`, `GlyphsOf` and
 * `Advance` read whatever font the DC holds, so a successful `Select` has to come before them. The
 * DC's em equals the design em, which makes GDI's lengths design units. Advances and the file's
 * bytes are fetched on demand and kept.
 */
#include "host/engine/typeface.h"

#include "common/base/byte_reader.h"
#include "common/base/byte_writer.h"
#include "common/base/strings.h"
#include "host/engine/surface.h"
#include "host/system/error.h"

namespace kt::host {
namespace {

// Both go to `GetFontData` in place of a table tag: 0 reads from the start of the selected face,
// the other from the start of the collection that holds it.
constexpr DWORD kWholeFace = 0, kWholeCollection = FourCc("ttcf");

/// Where the font tables keep what GDI does not tell.
constexpr size_t kGlyphCountInMaxp = 4, kStyleInHead = 44, kFaceCountInCollection = 8;
// Bits of the style word in the `head` table.
constexpr WORD kStyleBold = 1, kStyleItalic = 2;

/// From this weight on, GDI emboldens a face that is not bold.
constexpr LONG kBoldFrom = 551;

// Leaves the name offsets, `fsSelection` and `cjThis` at zero for `Describe` to fill. The lengths
// are design units only if `outline` was taken with the em at its design size.
IFIMETRICS MetricsOf(const OUTLINETEXTMETRICW& outline)
{
    const TEXTMETRICW& text = outline.otmTextMetrics;
    const bool fixedPitch = !(text.tmPitchAndFamily & TMPF_FIXED_PITCH); // The flag's name says the opposite.
    constexpr BYTE kFamilyBits = 0xF0;
    IFIMETRICS metrics = {};
    metrics.lItalicAngle = outline.otmItalicAngle;
    metrics.jWinCharSet = text.tmCharSet;
    // Only the family nibble carries over, because the low bits of a TEXTMETRIC mean something
    // else than those of a LOGFONT. For example, 0x27 is a proportional face and becomes 0x20 |
    // VARIABLE_PITCH = 0x22.
    metrics.jWinPitchAndFamily = (text.tmPitchAndFamily & kFamilyBits) | (fixedPitch ? FIXED_PITCH : VARIABLE_PITCH);
    metrics.flInfo = FM_INFO_ARB_XFORMS | FM_INFO_1BPP | FM_INFO_RETURNS_OUTLINES | FM_INFO_RETURNS_BITMAPS |
                     (fixedPitch ? FM_INFO_OPTICALLY_FIXED_PITCH : 0);
    metrics.usWinWeight = text.tmWeight;
    metrics.fsType = outline.otmfsType;
    metrics.fwdUnitsPerEm = outline.otmEMSquare;
    metrics.fwdLowestPPEm = outline.otmusMinimumPPEM;
    metrics.fwdWinAscender = text.tmAscent;
    metrics.fwdWinDescender = text.tmDescent;
    metrics.fwdMacAscender = outline.otmMacAscent;
    metrics.fwdMacDescender = outline.otmMacDescent;
    metrics.fwdMacLineGap = outline.otmMacLineGap;
    metrics.fwdTypoAscender = outline.otmAscent;
    metrics.fwdTypoDescender = outline.otmDescent;
    metrics.fwdTypoLineGap = outline.otmLineGap;
    metrics.fwdAveCharWidth = std::max(text.tmAveCharWidth, 1L);
    metrics.fwdMaxCharInc = text.tmMaxCharWidth;
    metrics.fwdCapHeight = outline.otmsCapEmHeight;
    metrics.fwdXHeight = outline.otmsXHeight;
    metrics.fwdUnderscoreSize = outline.otmsUnderscoreSize;
    metrics.fwdUnderscorePosition = outline.otmsUnderscorePosition;
    metrics.fwdStrikeoutSize = outline.otmsStrikeoutSize;
    metrics.fwdStrikeoutPosition = outline.otmsStrikeoutPosition;
    metrics.wcFirstChar = text.tmFirstChar;
    metrics.wcLastChar = text.tmLastChar;
    metrics.wcDefaultChar = text.tmDefaultChar;
    metrics.wcBreakChar = text.tmBreakChar;
    // The baseline runs to the right and the pixels are square.
    metrics.ptlBaseline = {1, 0};
    metrics.ptlAspect = {1, 1};
    metrics.ptlCaret = {outline.otmsCharSlopeRun, outline.otmsCharSlopeRise};
    const RECT& box = outline.otmrcFontBox;
    metrics.rclFontBox = {box.left, box.top, box.right, box.bottom};
    metrics.panose = outline.otmPanoseNumber;
    return metrics;
}

/// How Windows tells the outlines of a face apart, to the driver and in the metrics.
struct Outlines {
    // The start of `kind_`, to which `Describe` adds the simulation, double-byte and vertical
    // flags.
    FLONG kind;
    // Joins `flInfo` in the metrics.
    FLONG technology;
};
constexpr Outlines kTrueTypeOutlines = {FO_TYPE_TRUETYPE, FM_INFO_TECH_TRUETYPE};
constexpr Outlines kCompactOutlines = {FO_TYPE_OPENTYPE | FO_POSTSCRIPT | FO_CFF,
                                       FM_INFO_TECH_OUTLINE_NOT_TRUETYPE | FM_INFO_TECH_CFF};

bool IsDoubleByte(BYTE charSet)
{
    return charSet == SHIFTJIS_CHARSET || charSet == HANGUL_CHARSET || charSet == GB2312_CHARSET ||
           charSet == CHINESEBIG5_CHARSET;
}

} // namespace

// Carries over only what chooses a face. Height, width and rotation of `wanted` are dropped, since
// the object stands for the face at any size.
Typeface::Typeface(const LOGFONTW& wanted)
    : uniqueness(NewUniqueness()), description_{.lfWeight = wanted.lfWeight,
                                                .lfItalic = wanted.lfItalic,
                                                .lfCharSet = wanted.lfCharSet,
                                                .lfOutPrecision = OUT_TT_ONLY_PRECIS,
                                                .lfQuality = NONANTIALIASED_QUALITY,
                                                .lfPitchAndFamily = wanted.lfPitchAndFamily},
      dc_(CreateCompatibleDC(nullptr))
{
    // A printer has no use for the screen's bitmap fonts, which GDI offers all the same.
    constexpr LONG kUsualDesignSize = 2048;
    const wchar_t* substitute = wanted.lfPitchAndFamily & FIXED_PITCH ? L"Courier New" : L"Arial";
    Bytes buffer;
    const OUTLINETEXTMETRICW* outline = nullptr;
    // GDI maps an unknown name to some face by itself, so the substitute has its turn only when
    // that face yields no outline metrics.
    for (const std::wstring_view name : {FieldText(wanted.lfFaceName), std::wstring_view(substitute)}) {
        SetField(description_.lfFaceName, name);
        if ((outline = Select(kUsualDesignSize, buffer))) break;
    }
    // The first pass assumes an em of 2048. A face with an em of 1000 would report lengths 2.048
    // times too large, so it is selected again at 1000. `Select` may move the buffer, so the old
    // pointer has to be replaced.
    if (outline && outline->otmEMSquare != kUsualDesignSize) outline = Select(outline->otmEMSquare, buffer);
    if (!outline) throw Error("no TrueType font is installed");
    Describe(*outline);
    FindIndex();
    // Font tables are big-endian. The temporary table lives to the end of the statement, long
    // enough for the reader.
    glyphCount_ = ByteReader(Table(FourCc("maxp"))).At(kGlyphCountInMaxp).BigU16();
}

// A negative height asks GDI for the size of the em; a positive one would mean the cell with its
// internal leading.
LOGFONTW Typeface::AtHeight(LONG height) const
{
    LOGFONTW description = description_;
    description.lfHeight = -height;
    return description;
}

// The result points into `buffer` and holds only until that is resized or destroyed.
const OUTLINETEXTMETRICW* Typeface::Select(LONG height, Bytes& buffer)
{
    const LOGFONTW description = AtHeight(height);
    OwnedFont font(CreateFontIndirectW(&description));
    SelectObject(DesignDc(), font.get());
    // The old font is released only here, after the new one has taken its place in the DC, since
    // GDI does not delete a font properly while it is selected.
    font_ = std::move(font);
    // Without a buffer the call returns the size needed, or 0 for a face without outlines, which
    // leaves the buffer empty and the result null. The size varies because the names follow the
    // structure.
    buffer.resize(GetOutlineTextMetricsW(DesignDc(), 0, nullptr));
    auto* outline = reinterpret_cast<OUTLINETEXTMETRICW*>(buffer.data());
    return !buffer.empty() && GetOutlineTextMetricsW(DesignDc(), buffer.size(), outline) ? outline : nullptr;
}

// Empty if the face has no such table. The default limit is GDI_ERROR, the largest DWORD, and so
// no limit.
Bytes Typeface::Table(DWORD tag, DWORD limit) const
{
    const DWORD size = GetFontData(DesignDc(), tag, 0, nullptr, 0);
    Bytes table(size == GDI_ERROR ? 0 : std::min(size, limit));
    if (!table.empty()) GetFontData(DesignDc(), tag, 0, table.data(), table.size());
    return table;
}

// Builds one block: the metrics, then four zero-terminated names that the metrics point to by byte
// offsets from the start of the block.
void Typeface::Describe(const OUTLINETEXTMETRICW& outline)
{
    // GDI reports the style that was asked for; the driver must learn what of it the face really has.
    const WORD style = ByteReader(Table(FourCc("head"))).At(kStyleInHead).BigU16();
    IFIMETRICS metrics = MetricsOf(outline);
    // One byte is enough to learn whether the table exists.
    const Outlines outlines = Table(FourCc("CFF "), 1).empty() ? kTrueTypeOutlines : kCompactOutlines;
    kind_ = outlines.kind;
    metrics.flInfo |= outlines.technology;
    metrics.fsSelection = (style & kStyleBold ? FM_SEL_BOLD : 0) | (style & kStyleItalic ? FM_SEL_ITALIC : 0);
    if (!metrics.fsSelection) metrics.fsSelection = FM_SEL_REGULAR;
    if (description_.lfItalic && !(style & kStyleItalic)) kind_ |= FO_SIM_ITALIC;
    // With a weight of 700 wanted from a face that is only regular, GDI reports 700 though it
    // thickens the strokes itself. The face is then flagged as simulated and its own weight given
    // as normal.
    if (description_.lfWeight >= kBoldFrom && !(style & kStyleBold)) {
        kind_ |= FO_SIM_BOLD;
        metrics.usWinWeight = FW_NORMAL;
    }
    if (IsDoubleByte(metrics.jWinCharSet)) kind_ |= FO_DBCS_FONT;
    // A leading @ in a face name is how GDI asks for glyphs turned for vertical writing.
    if (description_.lfFaceName[0] == L'@') kind_ |= FO_VERT_FACE;

    ByteWriter record;
    // Holds the place. The offsets are known only once the names are written, and then `Patch`
    // overwrites this copy.
    record.Write(metrics);
    const auto appendName = [&](PSTR offset) {
        const PTRDIFF place = record.Size();
        // The name fields of an OUTLINETEXTMETRIC have a pointer type but hold byte offsets from
        // its start.
        const auto* name = reinterpret_cast<const BYTE*>(&outline) + reinterpret_cast<size_t>(offset);
        record.WriteArray(std::wstring_view(reinterpret_cast<const wchar_t*>(name))).U16(0);
        return place;
    };
    metrics.dpwszFamilyName = appendName(outline.otmpFamilyName);
    metrics.dpwszStyleName = appendName(outline.otmpStyleName);
    metrics.dpwszFaceName = appendName(outline.otmpFaceName);
    metrics.dpwszUniqueName = appendName(outline.otmpFullName);
    metrics.cjThis = record.Size();
    record.Patch(0, metrics);
    metrics_ = record.Release();
}

// Leaves `index_` at 1 if no entry matches, as for a file that is no collection.
void Typeface::FindIndex()
{
    constexpr DWORD kLongestHeader = 4096;
    const Bytes header = Table(kWholeCollection, kLongestHeader);
    // GDI gives a face as the rest of its collection.
    const DWORD offset =
        GetFontData(DesignDc(), kWholeCollection, 0, nullptr, 0) - GetFontData(DesignDc(), kWholeFace, 0, nullptr, 0);
    // The count is followed directly by one offset for each face. If a collection has 5000 bytes
    // and GDI gives 4700 from the face on, the face starts at 300; with offsets 20 and 300 its
    // index is 2.
    ByteReader faces = ByteReader(header).At(kFaceCountInCollection);
    for (ULONG index = 1, count = faces.BigU32(); index <= count && faces.Ok(); ++index)
        if (faces.BigU32() == offset) index_ = index;
}

// Gives one index for each UTF-16 unit. With flags of 0, GDI puts the font's default glyph where a
// character is missing.
std::vector<WORD> Typeface::GlyphsOf(std::wstring_view text) const
{
    std::vector<WORD> glyphs(text.size());
    GetGlyphIndicesW(DesignDc(), text.data(), text.size(), glyphs.data(), 0);
    return glyphs;
}

int Typeface::Advance(WORD glyph)
{
    // A new entry starts at 0 and stays so if GDI cannot tell the width. The glyph is not asked
    // for again.
    const auto [entry, isNew] = advances_.try_emplace(glyph);
    if (isNew) GetCharWidthI(DesignDc(), glyph, 1, nullptr, &entry->second);
    return entry->second;
}

Bytes& Typeface::File()
{
    // The collection comes first, because `Index` counts within it. For a file that is none this
    // read stays empty, and the face's own data is the whole file.
    if (file_.empty()) file_ = Table(kWholeCollection);
    if (file_.empty()) file_ = Table(kWholeFace);
    return file_;
}

} // namespace kt::host
