// Edit controls that filter what is typed and pasted. Control characters, such as Backspace, always pass.
#pragma once

#include "platform/ui/controls.h"
#include "sheets/core/measure_value.h"
#include "sheets/framework/text_rules.h"

namespace kt::sheets {

/// What the filtering edits share: one question for a typed character, and one for the clipboard's text.
class CFilteredEdit : public ui::Edit {
public:
    using Edit::Edit;

protected:
    /// Whether the edit control gets a printable character.
    virtual bool AcceptTyped(wchar_t character) = 0;
    /// What replaces the selection; nothing leaves the text alone.
    virtual std::optional<std::wstring> FilterPasted(const std::wstring& text) const = 0;

    /// The text that stays when the selection is replaced.
    std::wstring UnselectedText() const;
    /// The start of `text`, as far as the limit leaves room for its characters.
    std::wstring CutToLimit(std::wstring_view text) const;

private:
    ui::Reply OnMessage(const ui::Message& message) final;
};

/// A number with the user's decimal separator. Pasting takes the number that the clipboard's text starts with.
class CDecimalEdit : public CFilteredEdit {
public:
    using CFilteredEdit::CFilteredEdit;

    void SetIntegerOnly(bool integerOnly) { integerOnly_ = integerOnly; }
    const std::wstring& Separator() const { return separator_; }
    double GetValue() const { return ParseDecimal(DelocalizeDecimalPoint(Text(), separator_)); }

private:
    bool AcceptTyped(wchar_t character) override;
    std::optional<std::wstring> FilterPasted(const std::wstring& text) const override;

    bool integerOnly_ = false;
    std::wstring separator_ = GetLocaleDecimalSeparator();
};

/// A whole number. Where a minus is allowed, typing it anywhere changes the sign.
class CSignedNumberEdit : public CFilteredEdit {
public:
    using CFilteredEdit::CFilteredEdit;

    void SetAllowMinus(bool allowMinus) { allowMinus_ = allowMinus; }

private:
    bool AcceptTyped(wchar_t character) override;
    std::optional<std::wstring> FilterPasted(const std::wstring& text) const override;
    void ToggleSign() const;

    bool allowMinus_ = false;
};

/// Any text, with the limit of `SetLimit` counted in bytes.
class CByteLimitedEdit : public CFilteredEdit {
public:
    using CFilteredEdit::CFilteredEdit;

protected:
    bool AcceptTyped(wchar_t character) override;
    std::optional<std::wstring> FilterPasted(const std::wstring& text) const override;

private:
    int BytesLeft() const;
};

/// A text under an `EDIT_RESTRICTION`: digits only until it is given one.
class CRestrictedCharEdit : public CByteLimitedEdit {
public:
    using CByteLimitedEdit::CByteLimitedEdit;

    /// A length of 0 means the default.
    void SetRestriction(InputFlags flags, int maxLength, std::string_view allowed = {});
    const EDIT_RESTRICTION& GetRestriction() const { return restriction_; }
    TextVerdict Check(std::string_view stored) const { return CheckRestrictedText(*this, stored, restriction_); }

private:
    bool AcceptTyped(wchar_t character) override;
    std::optional<std::wstring> FilterPasted(const std::wstring& text) const override;
    bool Allows(wchar_t character) const { return IsCharAllowed(character, HasStyle(ES_PASSWORD), restriction_); }

    EDIT_RESTRICTION restriction_;
};

} // namespace kt::sheets
