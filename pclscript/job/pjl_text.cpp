/*
 * Builds PJL text in two independent steps. FitPjlString and BlankPjlChars prepare outside text by
 * replacing characters that would disturb a line and cutting it to whole characters; FormatText
 * then puts such arguments into a model's format, taking them from front to back. ExpandPjlEscapes
 * and SplitPjlText break model text at its two separators. No state is shared between the
 * functions.
 */
#include "pclscript/job/pjl_text.h"

#include "common/base/format.h"
#include "common/base/strings.h"

#include <algorithm>

namespace kt::render {
namespace {

constexpr size_t kLongestLine = 1023;
constexpr size_t kLongestValue = 255;

struct Conversion {
    bool zeroPadded = false;
    size_t width = 0;
    char type = 0; ///< Zero when the format ends first.
};

/// Takes what follows a percent sign.
Conversion TakeConversion(std::string_view& rest)
{
    // The flag is only peeked at. The loop reads the same 0 again as a width digit, where it adds
    // nothing.
    Conversion conversion{.zeroPadded = rest.starts_with('0')};
    for (; !rest.empty() && !conversion.type; rest.remove_prefix(1)) {
        // Capped at 1024, one more than a line may hold: no run of digits can overflow, and a
        // number padded that far still makes FormatText refuse the line.
        if (rest[0] >= '0' && rest[0] <= '9')
            conversion.width = std::min(conversion.width * 10 + (rest[0] - '0'), kLongestLine + 1);
        else
            conversion.type = rest[0];
    }
    return conversion;
}

std::string Decimal(int32_t number, size_t width, bool padded)
{
    std::string text = std::to_string(number);
    if (width == 0) return text;
    // Keeps the last digits, so 12345 at width 2 gives 45. A shorter number such as 7 at width 3
    // gives 007 when padded and stays 7 otherwise.
    if (text.size() >= width) return text.substr(text.size() - width);
    return padded ? text.insert(0, width - text.size(), '0') : text;
}

std::string FixedPoint(int32_t number)
{
    // Negated as unsigned, because the lowest int32_t has no positive counterpart.
    const uint32_t magnitude = number < 0 ? 0u - number : number;
    std::string text = (number < 0 ? "-" : "") + std::to_string(magnitude / 256);
    if (magnitude % 256 == 0) return text;

    // Rounds to three places: 384 has the remainder 128, which gives 500 and finally 1.5. The
    // largest remainder, 255, gives 996, so rounding never carries into the whole part.
    const uint32_t thousandths = (magnitude % 256 * 100000 / 256 + 50) / 100;
    text += Format(".%03u", thousandths);
    return text.erase(text.find_last_not_of('0') + 1);
}

std::optional<std::string> Convert(const Conversion& conversion, const PjlArgument& argument)
{
    if (const auto* text = std::get_if<std::string>(&argument))
        return conversion.type == 's' ? std::optional(*text) : std::nullopt;

    const int32_t number = std::get<int32_t>(argument);
    switch (conversion.type) {
    case 'b': return number ? "true" : "false";
    case 'c': return std::string(1, static_cast<char>(number));
    case 'd': return Decimal(number, conversion.width, conversion.zeroPadded);
    case 'l': return Decimal(number, conversion.width, true);
    case 'u': return std::to_string(static_cast<uint32_t>(number));
    case 'f': return FixedPoint(number);
    case 'x':
    case 'X': return Format("%02X", number);
    default: return std::nullopt;
    }
}

bool TakesArgument(char type)
{
    // The zero that marks the end of the format is not in the list, so a lone percent sign takes
    // no argument.
    return std::string_view("bcdflsuxX").find(type) != std::string_view::npos;
}

std::vector<std::string> Split(std::string_view text, std::string_view separator)
{
    std::vector<std::string> parts;
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + separator.size()))
        parts.emplace_back(text.substr(0, end));
    // The rest is added even when empty, so there is at least one part. Duplex and
    // ExpandPjlEscapes rely on that.
    parts.emplace_back(text);
    return parts;
}

// The parameter is unsigned so that ANSI bytes from 0x80 up do not turn negative and count as
// controls.
bool IsKept(unsigned char character, PjlFit flags)
{
    switch (character) {
    case '\r':
    case '\n': return false;
    case '"': return Has(flags, PjlFit::KeepQuote);
    case '\x1B': return Has(flags, PjlFit::KeepEscape);
    case '\x7F': return Has(flags, PjlFit::KeepDelete);
    default: return character >= ' ' || Has(flags, PjlFit::KeepControls);
    }
}

/// The longest end of `text` that has at most `size` bytes and starts between two characters.
std::string_view FitKeepTail(std::string_view text, size_t size)
{
    while (text.size() > size)
        text.remove_prefix(IsDBCSLeadByte(text[0]) && text.size() > 1 ? 2 : 1);
    return text;
}

} // namespace

std::optional<std::string> FormatText(std::string_view format, std::span<const PjlArgument> arguments)
{
    std::string result;
    for (size_t percent; (percent = format.find('%')) != format.npos;) {
        result += format.substr(0, percent);
        format.remove_prefix(percent + 1);
        const Conversion conversion = TakeConversion(format);
        if (!TakesArgument(conversion.type)) {
            // Covers %% as well, which gives one percent sign. The argument stays for the next
            // conversion.
            if (conversion.type) result += conversion.type;
            continue;
        }
        const auto text = arguments.empty() ? std::nullopt : Convert(conversion, arguments.front());
        if (!text) return std::nullopt;
        result += *text;
        arguments = arguments.subspan(1);
    }
    result += format;
    if (result.size() > kLongestLine) return std::nullopt;
    return result;
}

std::string ExpandPjlEscapes(std::string_view format, std::string_view lineEnd)
{
    std::string result;
    for (const std::string& line : Split(format, "\\n"))
        result.append(line).append(lineEnd);
    // Every part got a line end, including the last, whose line end is taken off again.
    return result.erase(result.size() - lineEnd.size());
}

std::vector<std::string> SplitPjlText(std::string_view text)
{
    return Split(text, "%r");
}

std::string BlankPjlChars(std::string_view text, PjlFit flags)
{
    std::string result(text);
    std::ranges::replace_if(
        result, [&](char character) { return !IsKept(character, flags); }, ' ');
    return result;
}

std::string FitPjlString(std::wstring_view text, PjlFit flags, uint32_t length)
{
    // Blanking follows the conversion, so it also catches a quote that only the conversion
    // produced.
    const std::string value = BlankPjlChars(ToAnsi(text), flags);
    // Without a limit of its own, a text is still held to 255 bytes.
    if (!Has(flags, PjlFit::LimitLength) || length == 0) return std::string(CutAnsi(value, kLongestValue));

    const size_t size = std::min<size_t>(length, kLongestValue);
    return std::string(Has(flags, PjlFit::KeepTail) ? FitKeepTail(value, size) : CutAnsi(value, size));
}

} // namespace kt::render
