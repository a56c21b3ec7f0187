// Text in the fonts that the printer has built in.
#include "common/base/strings.h"
#include "pclscript/driver.h"
#include "pclscript/render/text/font_geometry.h"
#include "pclscript/render/text/text_commands.h"
#include "pclscript/render/text/truetype.h"

namespace kt::render {
namespace {

/// The kinds of printer font that have all the characters of a text.
enum class Coverage : uint16_t { None = 0, Latin = 1, Cyrillic = 2, Symbol = 4 };
KT_FLAGS(Coverage);

/// The number of a symbol set such as 19U.
constexpr uint16_t SymbolSet(int number, char letter)
{
    // The letters count from 1 at 'A', so 19U is 19 * 32 + 21 = 629.
    return uint16_t(number * 32 + letter - '@');
}

constexpr uint16_t kLatinSets[] = {SymbolSet(0, 'N'),  SymbolSet(1, 'U'),  SymbolSet(2, 'N'),  SymbolSet(5, 'N'),
                                   SymbolSet(8, 'U'),  SymbolSet(10, 'U'), SymbolSet(11, 'U'), SymbolSet(12, 'U'),
                                   SymbolSet(18, 'N'), SymbolSet(19, 'U')};
constexpr uint16_t kCyrillicSets[] = {SymbolSet(3, 'R'), SymbolSet(9, 'R'), SymbolSet(10, 'N')};
constexpr uint16_t kSymbolSets[] = {SymbolSet(14, 'L'), SymbolSet(19, 'M'), SymbolSet(579, 'L')};

/// The characters that Windows Latin 1 has where Unicode has control codes.
constexpr struct Remapping {
    WCHAR character;
    uint8_t code;
} kCp1252RemapTable[] = {
    {0x0152, 0x8C}, {0x0153, 0x9C}, {0x0160, 0x8A}, {0x0161, 0x9A}, {0x0178, 0x9F}, {0x017D, 0x8E}, {0x017E, 0x9E},
    {0x0192, 0x83}, {0x02C6, 0x88}, {0x02DC, 0x98}, {0x2013, 0x96}, {0x2014, 0x97}, {0x2018, 0x91}, {0x2019, 0x92},
    {0x201A, 0x82}, {0x201C, 0x93}, {0x201D, 0x94}, {0x201E, 0x84}, {0x2020, 0x86}, {0x2021, 0x87}, {0x2022, 0x95},
    {0x2026, 0x85}, {0x2030, 0x89}, {0x2039, 0x8B}, {0x203A, 0x9B}, {0x20AC, 0x80}, {0x2122, 0x99},
};

// Characters that are not in the table keep their number: U+20AC becomes 0x80, but U+0041 stays
// 0x41 and U+0416 stays 0x0416.
uint16_t RemapCp1252(WCHAR character)
{
    const Remapping* row = std::ranges::find(kCp1252RemapTable, character, &Remapping::character);
    return row != std::end(kCp1252RemapTable) ? row->code : character;
}

uint16_t SymbolSetOf(const DEVICE_FONT_RECORD& font)
{
    return LOWORD(font.symbolSet);
}

// A font whose symbol set is in none of the lists gets None, so it can be found through a
// substitution but not by its own name.
Coverage ClassOf(uint16_t symbolSet)
{
    if (std::ranges::count(kLatinSets, symbolSet)) return Coverage::Latin;
    if (std::ranges::count(kCyrillicSets, symbolSet)) return Coverage::Cyrillic;
    return std::ranges::count(kSymbolSets, symbolSet) ? Coverage::Symbol : Coverage::None;
}

bool IsSymbolFont(const IFIMETRICS& metrics)
{
    return metrics.jWinCharSet & SYMBOL_CHARSET;
}

bool Contains(const FD_GLYPHSET& set, WCHAR character)
{
    return std::ranges::any_of(std::span(+set.awcrun, set.cRuns), [&](const WCRUN& run) {
        // The lower bound is tested first, so the difference is not negative. A run of 95 glyphs
        // from 0x20 covers 0x20 to 0x7E.
        return character >= run.wcLow && character - run.wcLow < run.cGlyphs;
    });
}

bool IsAscii(WCHAR character)
{
    return character <= 0x7F;
}

bool IsLatin(WCHAR character)
{
    const bool latin1Letter = character >= 0xA0 && character <= 0xFF;
    return (IsAscii(character) || latin1Letter) && Contains(GlyphSet1252(), character);
}

// ASCII passes here as well as in IsLatin, so that Russian text with digits and spaces still
// counts as Cyrillic.
bool IsCyrillic(WCHAR character)
{
    const bool cyrillicLetter = character >= 0x400 && character <= 0x4FF;
    return (IsAscii(character) || cyrillicLetter) && Contains(GlyphSet1251(), character);
}

// One character outside a kind denies that kind to the whole text: "Hello" gets both flags, "Café"
// Latin alone, and a text that mixes é with Cyrillic letters gets None. For a symbol font the
// characters are not looked at.
Coverage ComputeCharsetCoverage(std::wstring_view text, const IFIMETRICS& metrics)
{
    if (IsSymbolFont(metrics)) return Coverage::Symbol;
    Coverage coverage = Coverage::None;
    Set(coverage, Coverage::Latin, !text.empty() && std::ranges::all_of(text, IsLatin));
    Set(coverage, Coverage::Cyrillic, std::ranges::all_of(text, IsCyrillic));
    return coverage;
}

/// A font that the user has chosen for the face need not be of the kind that the text asks for.
const DEVICE_FONT_RECORD* FindResidentFont(const PDEV& pdev, std::wstring_view faceName, Coverage coverage)
{
    // Comes before the substitutions, so even a font that the user has chosen is not used for text
    // that no kind covers.
    if (coverage == Coverage::None) return nullptr;
    // A record's name has no room for more, so a longer face name could not match without the cut.
    std::string name(CutAnsi(ToAnsi(faceName), sizeof DEVICE_FONT_RECORD::name));
    const auto substitution = std::ranges::find(pdev.fontSubstitutions, name, &FontSubstitution::trueTypeFace);
    const bool substituted = substitution != pdev.fontSubstitutions.end();
    if (substituted) name = substitution->deviceFont;

    // The first match wins. Without a substitution, a record of the right name but with a symbol
    // set of another kind is passed over, so a later record of that name can still be found.
    for (const DEVICE_FONT_RECORD& font : pdev.residentFonts)
        if (FieldText(font.name) == name && (substituted || HasAny(coverage, ClassOf(SymbolSetOf(font))))) return &font;
    return nullptr;
}

uint16_t ResidentCodeOf(WCHAR character, const IFIMETRICS& metrics)
{
    // Symbol fonts have their characters on a page of their own: kSymbolPage + 0x41 becomes 0x41.
    // Characters below that page are treated like those of other fonts.
    return IsSymbolFont(metrics) && character >= kSymbolPage ? character - kSymbolPage : RemapCp1252(character);
}

/// A resident font stands in only for a font whose file gives the advance widths of its glyphs.
bool HasAdvanceWidths(FONTOBJ& font, const IFIMETRICS& metrics)
{
    // An empty table counts as a missing one. FindResidentFontForText asks for this last, after
    // the checks that do not need the font's file.
    return !FindFaceInCollection(TrueTypeFileOf(font), metrics).Table(FourCc("hmtx")).empty();
}

} // namespace

const DEVICE_FONT_RECORD* FindResidentFontForText(const PDEV& pdev, FONTOBJ& font, const STROBJ& string,
                                                  const IFIMETRICS& metrics)
{
    // The run of a resident font would fail without the widths; the text is downloaded instead.
    if (pdev.residentFonts.empty() || !string.pwszOrg || !HasAdvanceWidths(font, metrics)) return nullptr;
    // A string given as glyph indices has no characters to compute a coverage from, and the other
    // flag forbids the substitution outright.
    if (string.flAccel & (SO_DO_NOT_SUBSTITUTE_DEVICE_FONT | SO_GLYPHINDEX_TEXTOUT)) return nullptr;
    return FindResidentFont(pdev, NameIn(metrics, metrics.dpwszFaceName),
                            ComputeCharsetCoverage({string.pwszOrg, string.cGlyphs}, metrics));
}

bool WriteResidentFontRun(PDEV& pdev, const TextCall& call, TEXT_FONT_CONTEXT& context, GlyphRun& run)
{
    constexpr float kSimulatedBold = 0.015f;
    const DEVICE_FONT_RECORD* font = context.residentFont;
    // Checked before anything is set, so that a failure here leaves the printer's state as it was.
    if (!font || !HasAdvanceWidths(*call.font, *context.metrics)) return false;
    // Takes one character for each glyph, so `run.characters` must have at least as many entries
    // as `run.glyphs`. The printer's codes replace what the glyphs held before.
    for (size_t i = 0; RunGlyph & glyph : run.glyphs)
        glyph.code = ResidentCodeOf(run.characters[i++], *context.metrics);

    const ScaledFont scaled = ComputeCharTransform(*call.font, *context.metrics);
    SetCharTransform(pdev, scaled.transform);
    // The 0 has to be set too, or the boldness of an earlier font would stay in force.
    SetCharBoldValue(pdev, call.font->flFontType & FO_SIM_BOLD ? kSimulatedBold : 0);
    SetTextColor(pdev, call, context);
    // The size belongs to the transform set above: both come from the same ComputeCharTransform,
    // which splits the engine's matrix between them.
    SetFontIfChanged(pdev, {std::string(FieldText(font->shortName)), scaled.size, SymbolSetOf(*font)});
    return WriteTextRun(pdev, run.glyphs);
}

} // namespace kt::render
