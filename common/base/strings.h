// Texts. Files and the private DEVMODE keep ANSI strings in fields of fixed size; Windows is called in UTF-16.
#pragma once

#include "platform/win32.h"

#include <algorithm>
#include <span>
#include <string>
#include <string_view>

namespace kt {

std::wstring ToWide(std::string_view text, UINT codePage = CP_ACP);
std::string ToAnsi(std::wstring_view text, UINT codePage = CP_ACP);

/// The text of a field that may lack its terminator.
template <class Char, size_t Size>
constexpr std::basic_string_view<Char> FieldText(const Char (&field)[Size])
{
    return {field, std::find(field, field + Size, Char())};
}

/// A null pointer counts as the empty text.
template <class Char>
constexpr std::basic_string_view<Char> TextOrEmpty(const Char* text)
{
    return text ? text : std::basic_string_view<Char>();
}

/// Stores as much of `text` as leaves room for a terminator, never half a double-byte character, and zeroes the rest
/// of the field. Answers whether all of it fitted.
bool SetField(std::span<char> field, std::string_view text);
bool SetField(std::span<wchar_t> field, std::wstring_view text);

/// Makes sure that a field from outside ends within itself.
template <class Char, size_t Size>
constexpr void Terminate(Char (&field)[Size])
{
    field[Size - 1] = 0;
}

/// The longest start of `text` that has at most `size` bytes and ends between two characters.
std::string_view CutAnsi(std::string_view text, size_t size);

bool EqualsIgnoringCase(std::wstring_view a, std::wstring_view b);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// `pattern` with its first "%s" replaced. Nothing else in it has a meaning.
std::string ReplacePlaceholder(std::string_view pattern, std::string_view text);

/// What Windows calls an error, on one line; empty when it has no text for it.
std::wstring SystemErrorText(DWORD error);

} // namespace kt
