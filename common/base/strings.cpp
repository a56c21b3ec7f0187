#include "common/base/strings.h"

namespace kt {
namespace {

template <class Char>
void Fill(std::span<Char> field, std::basic_string_view<Char> text)
{
    // The text may lie in the field itself.
    if (!text.empty()) std::char_traits<Char>::move(field.data(), text.data(), text.size());
    std::ranges::fill(field.subspan(text.size()), Char());
}

std::wstring ToUpper(std::wstring_view text)
{
    std::wstring upper(text);
    CharUpperBuffW(upper.data(), upper.size());
    return upper;
}

} // namespace

std::wstring ToWide(std::string_view text, UINT codePage)
{
    if (text.empty()) return {};
    std::wstring wide(MultiByteToWideChar(codePage, 0, text.data(), text.size(), nullptr, 0), L'\0');
    MultiByteToWideChar(codePage, 0, text.data(), text.size(), wide.data(), wide.size());
    return wide;
}

std::string ToAnsi(std::wstring_view text, UINT codePage)
{
    if (text.empty()) return {};
    std::string ansi(WideCharToMultiByte(codePage, 0, text.data(), text.size(), nullptr, 0, nullptr, nullptr), '\0');
    WideCharToMultiByte(codePage, 0, text.data(), text.size(), ansi.data(), ansi.size(), nullptr, nullptr);
    return ansi;
}

bool SetField(std::span<char> field, std::string_view text)
{
    if (field.empty()) return false;
    Fill(field, CutAnsi(text, field.size() - 1));
    return text.size() < field.size();
}

bool SetField(std::span<wchar_t> field, std::wstring_view text)
{
    if (field.empty()) return false;
    Fill(field, text.substr(0, field.size() - 1));
    return text.size() < field.size();
}

std::string_view CutAnsi(std::string_view text, size_t size)
{
    if (text.size() <= size) return text;
    size_t end = 0;
    for (size_t next = 0; next <= size; next += IsDBCSLeadByte(text[next]) ? 2 : 1)
        end = next;
    return text.substr(0, end);
}

bool EqualsIgnoringCase(std::wstring_view a, std::wstring_view b)
{
    return a.size() == b.size() && ToUpper(a) == ToUpper(b);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    return EqualsIgnoringCase(ToWide(a), ToWide(b));
}

std::string ReplacePlaceholder(std::string_view pattern, std::string_view text)
{
    std::string result(pattern);
    if (const size_t at = result.find("%s"); at != result.npos) result.replace(at, 2, text);
    return result;
}

std::wstring SystemErrorText(DWORD error)
{
    wchar_t text[512] = {};
    FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_MAX_WIDTH_MASK, nullptr,
                   error, 0, text, std::size(text), nullptr);
    return text;
}

} // namespace kt
