#include "sheets/framework/text_rules.h"

#include "common/base/strings.h"
#include "common/resources/framework.h"
#include "sheets/framework/resource_scope.h"

#include <cwctype>

namespace kt::sheets {
namespace {

constexpr std::wstring_view kInvalidCharacters = L"\"\\<>|/:*?.;";

int ByteLength(wchar_t character)
{
    return character > 0xFF ? 2 : 1;
}

bool IsAsciiLetter(wchar_t character)
{
    return (character >= L'A' && character <= L'Z') || (character >= L'a' && character <= L'z');
}

} // namespace

int GetTextByteLength(std::wstring_view text)
{
    int bytes = 0;
    for (const wchar_t character : text)
        bytes += ByteLength(character);
    return bytes;
}

size_t CountCharsInBytes(std::wstring_view text, int bytes)
{
    size_t count = 0;
    while (count < text.size() && (bytes -= ByteLength(text[count])) >= 0)
        ++count;
    return count;
}

bool EDIT_RESTRICTION::IsDigitsOnly() const
{
    return Allows(InputFlags::Digits) && !Allows(InputFlags::Letters | InputFlags::AnyButInvalid) &&
           (!Allows(InputFlags::AllowedList) || allowed.empty());
}

bool IsCharAllowed(wchar_t character, bool password, const EDIT_RESTRICTION& restriction)
{
    if (!restriction.IsRestricted()) return true;
    if (password && ByteLength(character) > 1) return false;
    return (restriction.Allows(InputFlags::AnyButInvalid) &&
            kInvalidCharacters.find(character) == std::wstring::npos) ||
           (restriction.Allows(InputFlags::Digits) && IsAsciiDigit(character)) ||
           (restriction.Allows(InputFlags::Letters) && IsAsciiLetter(character)) ||
           (restriction.Allows(InputFlags::AllowedList) && restriction.allowed.find(character) != std::wstring::npos);
}

TextVerdict CheckRestrictedText(ui::Window edit, std::string_view text, const EDIT_RESTRICTION& restriction)
{
    if (text.empty()) return TextVerdict::Empty;
    if (Has(restriction.flags, InputFlags::FullLength) && std::ssize(text) < restriction.maxLength)
        return TextVerdict::TooShort;

    const bool password = edit.HasStyle(ES_PASSWORD);
    const auto allowed = [&](wchar_t character) { return IsCharAllowed(character, password, restriction); };
    return std::ranges::all_of(ToWide(text), allowed) ? TextVerdict::Accepted : TextVerdict::RefusedCharacter;
}

bool HasInvalidNameChars(std::wstring_view text)
{
    return text.find_first_of(LoadText(IDS_INVALID_NAME_CHARS)) != text.npos;
}

bool IsWhitespaceOnly(std::wstring_view text)
{
    return !text.empty() && std::ranges::all_of(text, [](wchar_t character) { return std::iswspace(character); });
}

} // namespace kt::sheets
