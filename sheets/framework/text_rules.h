// What may be typed into a field. Fields are stored in ANSI, so their limits are counted in bytes.
#pragma once

#include "common/base/flags.h"
#include "common/model/model_info.h"
#include "platform/ui/window.h"

#include <string>
#include <string_view>

namespace kt::sheets {

constexpr bool IsAsciiDigit(wchar_t character)
{
    return character >= L'0' && character <= L'9';
}

/// A character beyond Latin-1 counts as two bytes.
int GetTextByteLength(std::wstring_view text);
/// How many of the first characters fit into `bytes`.
size_t CountCharsInBytes(std::wstring_view text, int bytes);

/// The characters and the length that a box number, a password or a department code may have.
struct EDIT_RESTRICTION {
    static constexpr int kDefaultLength = 8;

    bool IsRestricted() const { return Has(flags, InputFlags::Restricted); }
    /// The classes of characters mean nothing in a field that is not restricted.
    bool Allows(InputFlags characters) const { return IsRestricted() && HasAny(flags, characters); }
    bool IsDigitsOnly() const;

    InputFlags flags = InputFlags::Restricted | InputFlags::Digits;
    int maxLength = kDefaultLength;
    std::wstring allowed;
};

/// A password has no characters of two bytes.
bool IsCharAllowed(wchar_t character, bool password, const EDIT_RESTRICTION& restriction);

enum class TextVerdict { Accepted = 0, Empty = 1, TooShort = 2, RefusedCharacter = 6 };

/// Checks a stored text against the restriction of its edit.
TextVerdict CheckRestrictedText(ui::Window edit, std::string_view text, const EDIT_RESTRICTION& restriction);

/// Whether the text has a character that a name, which may become a file's, must not have.
bool HasInvalidNameChars(std::wstring_view text);
/// False for the empty text.
bool IsWhitespaceOnly(std::wstring_view text);

} // namespace kt::sheets
