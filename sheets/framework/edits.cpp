#include "sheets/framework/edits.h"

#include "common/base/strings.h"

#include <cwchar>

namespace kt::sheets {
namespace {

constexpr wchar_t kDelete = 0x7F;
constexpr size_t kLongestAllowedList = 31;

bool IsControlCharacter(wchar_t character)
{
    return character < L' ' || character == kDelete;
}

} // namespace

ui::Reply CFilteredEdit::OnMessage(const ui::Message& message)
{
    if (message.id == WM_CHAR) {
        const auto character = static_cast<wchar_t>(message.wParam);
        return IsControlCharacter(character) || AcceptTyped(character) ? ui::Reply() : 0;
    }
    if (message.id == WM_PASTE) {
        if (HasStyle(ES_READONLY)) return FALSE;
        const auto insert = FilterPasted(ui::ClipboardText(*this));
        if (insert) ReplaceSelection(*insert);
        Send(EM_SCROLLCARET);
        return insert.has_value();
    }
    return {};
}

std::wstring CFilteredEdit::UnselectedText() const
{
    const Span selection = Selection();
    std::wstring text = Text();
    return text.erase(std::min<size_t>(selection.start, text.size()), selection.end - selection.start);
}

std::wstring CFilteredEdit::CutToLimit(std::wstring_view text) const
{
    if (Limit() > 0) text = text.substr(0, std::max<int>(0, Limit() - std::ssize(UnselectedText())));
    return std::wstring(text);
}

bool CDecimalEdit::AcceptTyped(wchar_t character)
{
    return IsAsciiDigit(character) || (!integerOnly_ && separator_.find(character) != separator_.npos);
}

std::optional<std::wstring> CDecimalEdit::FilterPasted(const std::wstring& text) const
{
    const std::wstring plain = DelocalizeDecimalPoint(text, separator_);
    size_t length = 0;
    ParseDecimal(plain, &length);
    if (length == 0) return std::nullopt;
    return CutToLimit(LocalizeDecimalPoint(text.substr(0, length), separator_));
}

bool CSignedNumberEdit::AcceptTyped(wchar_t character)
{
    if (character == L'-' && allowMinus_) ToggleSign();
    return IsAsciiDigit(character);
}

std::optional<std::wstring> CSignedNumberEdit::FilterPasted(const std::wstring& text) const
{
    wchar_t* end = nullptr;
    std::wcstol(text.c_str(), &end, 10);
    if (end == text.c_str()) return std::nullopt;
    return CutToLimit({text.c_str(), end});
}

void CSignedNumberEdit::ToggleSign() const
{
    const Span selection = Selection();
    const std::wstring text = Text();
    const bool negative = text.starts_with(L'-');
    const int shift = negative ? -1 : 1;
    Enter(negative ? text.substr(1) : L'-' + text);
    Select({std::max(0, selection.start + shift), std::max(0, selection.end + shift)});
}

int CByteLimitedEdit::BytesLeft() const
{
    return Limit() > 0 ? Limit() - GetTextByteLength(UnselectedText()) : INT_MAX;
}

bool CByteLimitedEdit::AcceptTyped(wchar_t character)
{
    return GetTextByteLength({&character, 1}) <= BytesLeft();
}

std::optional<std::wstring> CByteLimitedEdit::FilterPasted(const std::wstring& text) const
{
    const size_t length = CountCharsInBytes(text, BytesLeft());
    if (length == 0) return std::nullopt;
    return text.substr(0, length);
}

void CRestrictedCharEdit::SetRestriction(InputFlags flags, int maxLength, std::string_view allowed)
{
    restriction_ = {flags, maxLength ? maxLength : EDIT_RESTRICTION::kDefaultLength,
                    ToWide(CutAnsi(allowed, kLongestAllowedList))};
    SetLimit(restriction_.maxLength);
    SetStyle(ES_NUMBER, restriction_.IsDigitsOnly());
}

bool CRestrictedCharEdit::AcceptTyped(wchar_t character)
{
    return Allows(character) && CByteLimitedEdit::AcceptTyped(character);
}

std::optional<std::wstring> CRestrictedCharEdit::FilterPasted(const std::wstring& text) const
{
    const auto refused = std::ranges::find_if_not(text, [this](wchar_t character) { return Allows(character); });
    return CByteLimitedEdit::FilterPasted({text.begin(), refused});
}

} // namespace kt::sheets
