/*
 * Writes positioned glyphs as PCL XL text commands and sets the colour, font and character
 * transform that they print with. The setters for font, boldness and transform compare with the
 * values remembered in `pdev.xl` and write nothing when these are unchanged, so those values must
 * agree with the printer. Callers set the state first and then call WriteTextRun, which drops the
 * glyphs that cannot be printed and passes the rest to WriteText, one command at a time.
 */
#include "pclscript/render/text/text_commands.h"

#include "pclscript/render/draw/brushes.h"
#include "pclscript/render/xl/commands.h"
#include "pclscript/render/xl/graphics_state.h"

#include <utility>

namespace kt::render {
namespace {

/// A glyph is a black source, so this paints it in the colour of the brush.
constexpr Rop3 kRopSourceOrPattern = kRopSource | kRopPattern;

/// As an array of the smallest type that holds them all.
void AddNumbers(XlCommands& commands, Attribute attribute, const std::vector<LONG>& numbers)
{
    // There must be at least one number. From 0 to 255 they go as bytes, with 256 among them as
    // unsigned words, and with -1 among them as signed words.
    const auto [least, most] = std::ranges::minmax(numbers);
    if (least < 0)
        commands.SInt16Array(attribute, std::vector<int16_t>(numbers.begin(), numbers.end()));
    else if (most > UINT8_MAX)
        commands.UInt16Array(attribute, std::vector<uint16_t>(numbers.begin(), numbers.end()));
    else
        commands.UByteArray(attribute, Bytes(numbers.begin(), numbers.end()));
}

void AddSpacing(XlCommands& commands, Attribute attribute, const std::vector<LONG>& advances)
{
    // Level text thus has no YSpacingData. A lone glyph needs no spacing at all.
    if (advances.size() > 1 && std::ranges::any_of(advances, [](LONG advance) { return advance != 0; }))
        AddNumbers(commands, attribute, advances);
}

bool FitsInWords(POINTL point)
{
    return std::in_range<int16_t>(point.x) && std::in_range<int16_t>(point.y);
}

bool CanPrint(const RunGlyph& glyph)
{
    return glyph.visibility != GlyphVisibility::Outside && FitsInWords(glyph.position);
}

/// Prints as many glyphs from the first on as the numbers of one command can place, and tells how many those were.
size_t WriteText(PDEV& pdev, std::span<const RunGlyph> glyphs)
{
    // The first glyph must exist and be printable. Glyphs at x = 10, 30 and 55 give the advances
    // 20, 25 and 0.
    std::vector<LONG> codes, across, down;
    for (bool more = true; more;) {
        const RunGlyph& glyph = glyphs[codes.size()];
        codes.push_back(glyph.code);
        // The last glyph is its own successor, which makes its advance 0 and ends the loop through
        // the comparison of addresses below.
        const RunGlyph& next = codes.size() < glyphs.size() ? glyphs[codes.size()] : glyph;
        const POINTL advance = {next.position.x - glyph.position.x, next.position.y - glyph.position.y};
        across.push_back(FitsInWords(advance) ? advance.x : 0);
        down.push_back(FitsInWords(advance) ? advance.y : 0);
        // A glyph too far away for a 16-bit advance ends the command; the next command then sets
        // the cursor to it directly.
        more = &next != &glyph && CanPrint(next) && FitsInWords(advance) && codes.size() < UINT16_MAX;
    }

    XlCommands commands;
    commands.SInt16Pair(Attribute::Point, glyphs.front().position).Do(Operator::SetCursor);
    AddNumbers(commands, Attribute::TextData, codes);
    AddSpacing(commands, Attribute::XSpacingData, across);
    AddSpacing(commands, Attribute::YSpacingData, down);
    commands.Do(Operator::Text).WriteTo(pdev);
    return codes.size();
}

} // namespace

COLORREF TextColorOf(const PDEV& pdev, const BRUSHOBJ& brush)
{
    // A pattern has no single colour to give.
    if (!IsSolid(brush)) return kBlack;
    const bool keptWhite = pdev.keepWhite && brush.iSolidColor == kWhite;
    return WantsBlackText(pdev) && !keptWhite ? kBlack : brush.iSolidColor;
}

void SetTextColor(PDEV& pdev, const TextCall& call, const TEXT_FONT_CONTEXT& context)
{
    const COLORREF color = TextColorOf(pdev, *call.foreBrush);
    // Glyphs made of strokes are drawn with the pen, so they get no brush; the others are filled
    // with the brush.
    if (context.metrics->flInfo & FM_INFO_RETURNS_STROKES) {
        SetLineJoin(pdev, xl::LineJoin::None);
        SetPenColor(pdev, color);
        SetNullBrush(pdev);
    } else {
        SelectSolidBrush(pdev, color);
    }
    SetTransferModes(pdev, xl::TxMode::Opaque, xl::TxMode::Transparent);
    SetRop(pdev, kRopSourceOrPattern);
}

void SetCharTransform(PDEV& pdev, const CHAR_XFORM& transform)
{
    if (!Update(pdev.xl.charTransform, transform)) return;

    // The printer applies the three in the order in which they were set, so they are always set together.
    XlCommands commands;
    // Zero is sent in a smaller type, which takes 2 bytes instead of 8 here and 2 instead of 4 for
    // the angle.
    if (transform.shear != 0)
        commands.Real32Pair(Attribute::CharShear, transform.shear, 0);
    else
        commands.UBytePair(Attribute::CharShear, {0, 0});
    commands.Do(Operator::SetCharShear).Real32Pair(Attribute::CharScale, transform.scale, 1).Do(Operator::SetCharScale);
    if (transform.angle != 0)
        commands.Real32(Attribute::CharAngle, transform.angle);
    else
        commands.SInt16(Attribute::CharAngle, 0);
    commands.Do(Operator::SetCharAngle).WriteTo(pdev);
}

void SetCharBoldValue(PDEV& pdev, float value)
{
    if (Update(pdev.xl.charBoldValue, value))
        XlCommands().Real32(Attribute::CharBoldValue, value).Do(Operator::SetCharBoldValue).WriteTo(pdev);
}

void SetFontIfChanged(PDEV& pdev, const SelectedFont& font)
{
    // Name, size and symbol set count as one value: a change in any of them sends all three again.
    if (!Update(pdev.xl.font, font)) return;
    XlCommands()
        .UByteArray(Attribute::FontName, TextBytes(font.name))
        .Real32(Attribute::CharSize, font.size)
        .UInt16(Attribute::SymbolSet, font.symbolSet)
        .Do(Operator::SetFont)
        .WriteTo(pdev);
}

bool WriteTextRun(PDEV& pdev, std::span<const RunGlyph> glyphs)
{
    if (!glyphs.empty() && (glyphs.front().position.x < 0 || glyphs.front().position.y < 0))
        XlCommands().SInt16Pair(Attribute::Point, {0, 0}).Do(Operator::SetCursor).WriteTo(pdev);
    // WriteText takes at least one glyph, so the loop always moves on. A glyph that cannot be
    // printed is skipped alone, and the text resumes after it with a new cursor position.
    while (!glyphs.empty())
        glyphs = glyphs.subspan(CanPrint(glyphs.front()) ? WriteText(pdev, glyphs) : 1);
    return !IsAborted(pdev);
}

} // namespace kt::render
