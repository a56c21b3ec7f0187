// printf for patterns that come from resources and data files: every conversion is checked against its argument,
// the result is bounded, and numbers are written alike whatever locale the application has set.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace kt {

/// One argument of a pattern. A text of either width serves "%s" in a pattern of either width.
struct FormatArgument {
    FormatArgument(std::integral auto number) : value(int64_t(number)) {}
    FormatArgument(double number) : value(number) {}
    FormatArgument(const std::convertible_to<std::string_view> auto& text) : value(std::string_view(text)) {}
    FormatArgument(const std::convertible_to<std::wstring_view> auto& text) : value(std::wstring_view(text)) {}

    std::variant<int64_t, double, std::string_view, std::wstring_view> value;
};

/// Knows %d %i %u %o %x %X %c %f %s %S and %%, with flags, width, precision and the sizes h, l and w. Answers nothing
/// when a conversion is unknown, lacks its argument or has one of another kind. Spare arguments are ignored.
std::optional<std::string> FormatList(std::string_view pattern, std::span<const FormatArgument> arguments);
std::optional<std::wstring> FormatList(std::wstring_view pattern, std::span<const FormatArgument> arguments);

template <class Pattern, class... Arguments>
auto TryFormat(const Pattern& pattern, const Arguments&... arguments)
{
    return FormatList(pattern, std::initializer_list<FormatArgument>{FormatArgument(arguments)...});
}

/// A pattern that does not suit its arguments is shown as it stands.
template <class... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments)
{
    return TryFormat(pattern, arguments...).value_or(std::string(pattern));
}

template <class... Arguments>
std::wstring Format(std::wstring_view pattern, const Arguments&... arguments)
{
    return TryFormat(pattern, arguments...).value_or(std::wstring(pattern));
}

} // namespace kt
