/*
 * Expands printf-like patterns, narrow or wide, with one set of templates. Expand copies the plain
 * text, lets TakeConversion parse what follows each percent sign and passes the next argument to
 * Convert, which formats a number or recodes a text; Expand then pads the result to its width.
 * Numbers are built as narrow characters and widened last. A conversion that is unknown, lacks an
 * argument or does not suit its argument makes the whole result nullopt, while surplus arguments
 * are ignored.
 */
#include "common/base/format.h"

#include "common/base/strings.h"

#include <charconv>
#include <cmath>

namespace kt {
namespace {

// Caps precisions as well as widths, since TakeWidth reads both.
constexpr int kMaxWidth = 255;
constexpr int kDefaultDecimals = 6;
constexpr int kMaxDecimals = 15;

struct Conversion {
    bool leftAligned = false;
    bool zeroPadded = false;
    // What stands before a number that is not negative: a plus, a space, or 0 for nothing. The
    // last such flag wins.
    char plusSign = 0;
    int width = 0;
    // Absent is not the same as 0: `%s` gives the whole text, `%.s` none of it.
    std::optional<int> precision;
    // Stays 0 when no known letter follows, which no branch of Convert accepts.
    char type = 0;
};

/// Takes the first character off `rest` if it is one of `set`.
template <class Char>
char TakeOneOf(std::basic_string_view<Char>& rest, std::string_view set)
{
    // The set is narrow for both kinds of pattern; each of its characters is widened for the
    // comparison.
    const auto found = std::ranges::find_if(set, [&](char c) { return rest.starts_with(Char(c)); });
    if (found == set.end()) return 0;
    rest.remove_prefix(1);
    return *found;
}

template <class Char>
int TakeWidth(std::basic_string_view<Char>& rest)
{
    int width = 0;
    // The character '0' is not zero, so it does not end the loop. Capping at every digit keeps a
    // long run of them from overflowing.
    while (const char digit = TakeOneOf(rest, "0123456789"))
        width = std::min(width * 10 + (digit - '0'), kMaxWidth);
    return width;
}

/// Takes what follows a percent sign.
template <class Char>
Conversion TakeConversion(std::basic_string_view<Char>& rest)
{
    Conversion conversion;
    // Leading zeros are used up here as flags, so `%08.3f` yields zero padding, a width of 8 and a
    // precision of 3.
    while (const char flag = TakeOneOf(rest, "-0+ ")) {
        if (flag == '-') conversion.leftAligned = true;
        if (flag == '0') conversion.zeroPadded = true;
        if (flag == '+' || flag == ' ') conversion.plusSign = flag;
    }
    conversion.width = TakeWidth(rest);
    if (TakeOneOf(rest, ".")) conversion.precision = TakeWidth(rest);
    // A size letter is dropped, because the argument carries its own type.
    TakeOneOf(rest, "hlw");
    conversion.type = TakeOneOf(rest, "diuoxXcfsS%");
    return conversion;
}

std::string Digits(uint64_t number, int base, size_t least)
{
    // The longest case, 64 bits in octal, needs 22 digits.
    char buffer[24];
    std::string digits(buffer, std::to_chars(buffer, std::end(buffer), number, base).ptr);
    // The inner minimum keeps the unsigned difference from wrapping when there are already more
    // digits than `least`.
    return digits.insert(0, least - std::min(least, digits.size()), '0');
}

std::string Signed(std::string digits, bool negative, const Conversion& conversion)
{
    const std::string sign(negative || conversion.plusSign ? 1 : 0, negative ? '-' : conversion.plusSign);
    const int room = conversion.width - int(sign.size() + digits.size());
    // Zeros go between sign and digits: -42 at a width of 6 becomes -00042, which leaves Expand
    // nothing to pad.
    if (conversion.zeroPadded && !conversion.leftAligned && room > 0) digits.insert(0, room, '0');
    return sign + digits;
}

std::optional<std::string> Number(int64_t number, const Conversion& conversion)
{
    const size_t least = conversion.precision.value_or(1);
    // As in C, a negative int is seen as its 32 bits by the unsigned conversions.
    const uint64_t bits = number < 0 ? uint32_t(number) : number;
    switch (conversion.type) {
    case 'd':
    // Negated as an unsigned number, so that even INT64_MIN has a magnitude.
    case 'i': return Signed(Digits(number < 0 ? -uint64_t(number) : number, 10, least), number < 0, conversion);
    case 'u': return Signed(Digits(bits, 10, least), false, conversion);
    case 'o': return Signed(Digits(bits, 8, least), false, conversion);
    case 'x': return Signed(Digits(bits, 16, least), false, conversion);
    case 'X': {
        std::string digits = Digits(bits, 16, least);
        std::ranges::transform(digits, digits.begin(), [](char c) { return c >= 'a' ? c - 'a' + 'A' : c; });
        return Signed(digits, false, conversion);
    }
    default: return std::nullopt;
    }
}

std::optional<std::string> Number(double number, const Conversion& conversion)
{
    const int decimals = std::min(conversion.precision.value_or(kDefaultDecimals), kMaxDecimals);
    // Works on a whole number of the last decimal place: 3.14159 with two decimals becomes 314.
    const double scaled = std::round(std::abs(number) * std::pow(10.0, decimals));
    // Written as a negation so that NaN, which fails every comparison, is refused along with
    // infinity and values too large for the integer.
    if (conversion.type != 'f' || !(scaled < double(INT64_MAX))) return std::nullopt;

    // At least one digit must stand before the point: 0.05 with two decimals is 5, padded to 005
    // and then split into 0.05.
    std::string digits = Digits(uint64_t(scaled), 10, decimals + 1);
    if (decimals > 0) digits.insert(digits.size() - decimals, 1, '.');
    // A negative number that rounds to zero loses its sign: -0.001 with two decimals gives 0.00.
    return Signed(digits, number < 0 && scaled > 0, conversion);
}

template <class Char, class From>
std::basic_string<Char> Recode(std::basic_string_view<From> text)
{
    if constexpr (std::is_same_v<Char, From>)
        return std::basic_string<Char>(text);
    else if constexpr (std::is_same_v<Char, char>)
        return ToAnsi(text);
    else
        return ToWide(text);
}

template <class Char, class Value>
std::optional<std::basic_string<Char>> Convert(Value value, const Conversion& conversion)
{
    if constexpr (std::is_arithmetic_v<Value>) {
        if (conversion.type == 'c' && std::is_integral_v<Value>) return std::basic_string<Char>(1, Char(value));
        const auto text = Number(value, conversion);
        if (!text) return std::nullopt;
        return std::basic_string<Char>(text->begin(), text->end());
    } else {
        if (conversion.type != 's' && conversion.type != 'S') return std::nullopt;
        // The precision cuts the text before it is recoded, so it counts characters of the
        // argument's own type.
        return Recode<Char>(conversion.precision ? value.substr(0, *conversion.precision) : value);
    }
}

template <class Char>
std::optional<std::basic_string<Char>> Expand(std::basic_string_view<Char> rest,
                                              std::span<const FormatArgument> arguments)
{
    std::basic_string<Char> result;
    for (size_t percent; (percent = rest.find('%')) != rest.npos;) {
        result += rest.substr(0, percent);
        rest.remove_prefix(percent + 1);
        const Conversion conversion = TakeConversion(rest);
        // A doubled percent sign uses up no argument.
        if (conversion.type == '%') {
            result += '%';
            continue;
        }
        if (arguments.empty()) return std::nullopt;
        auto text = std::visit([&](auto value) { return Convert<Char>(value, conversion); }, arguments[0].value);
        if (!text) return std::nullopt;
        arguments = arguments.subspan(1);

        // Padding only ever adds: a text longer than its width is kept whole.
        const int room = std::max(conversion.width - int(text->size()), 0);
        result += text->insert(conversion.leftAligned ? text->size() : 0, room, Char(' '));
    }
    return result += rest;
}

} // namespace

std::optional<std::string> FormatList(std::string_view pattern, std::span<const FormatArgument> arguments)
{
    return Expand(pattern, arguments);
}

std::optional<std::wstring> FormatList(std::wstring_view pattern, std::span<const FormatArgument> arguments)
{
    return Expand(pattern, arguments);
}

} // namespace kt
