#include "common/ui/dialog_template.h"

#include "common/base/byte_reader.h"
#include "common/base/byte_writer.h"

namespace kt {
namespace {

constexpr uint16_t kExtendedSignature = 0xFFFF;
/// Starts a name that is a number.
constexpr uint16_t kOrdinalMark = 0xFFFF;

/// Copies a template field by field, and replaces fields on the way.
class TemplateRewriter {
public:
    TemplateRewriter(ByteSpan source, const DialogChanges& changes)
        : in_(source), changes_(changes), extended_(in_.At(sizeof(WORD)).U16() == kExtendedSignature)
    {}

    Bytes Run()
    {
        for (int left = CopyHeader(); left > 0 && in_.Ok(); --left) {
            in_.Skip(RoundUp(in_.Position(), sizeof(DWORD)) - in_.Position());
            out_.Align(sizeof(DWORD));
            CopyControl();
        }
        return in_.Ok() ? out_.Align(sizeof(DWORD)).Release() : Bytes();
    }

private:
    template <class Field>
    Field Copy()
    {
        const auto field = in_.Read<Field>();
        out_.Write(field);
        return field;
    }

    /// Returns the style.
    DWORD CopyStyles()
    {
        if (extended_) {
            Copy<DWORD>(); // The help id.
            Copy<DWORD>(); // The extended style.
        }
        const auto style = Copy<DWORD>();
        if (!extended_) Copy<DWORD>(); // The extended style.
        return style;
    }

    void CopyText(std::wstring_view replacement = {})
    {
        std::wstring text;
        while (const wchar_t character = in_.Read<wchar_t>())
            text += character;
        out_.WriteArray(replacement.empty() ? text : replacement).U16(0);
    }

    /// A name that is a number, such as an icon's, is never replaced.
    void CopyName(std::wstring_view replacement = {})
    {
        if (ByteReader(in_).U16() == kOrdinalMark)
            Copy<DWORD>();
        else
            CopyText(replacement);
    }

    /// Returns the number of controls.
    int CopyHeader()
    {
        if (extended_) Copy<DWORD>(); // The version and the signature.
        const DWORD style = CopyStyles();
        const auto count = Copy<WORD>();

        auto bounds = in_.Read<TemplateBounds>();
        if (const auto& wanted = changes_.dialog.bounds) bounds = {bounds.x, bounds.y, wanted->width, wanted->height};
        out_.Write(bounds);

        CopyName(); // The menu.
        CopyName(); // The window class.
        CopyText(changes_.dialog.text);
        if (style & DS_SETFONT) CopyFont();
        return count;
    }

    void CopyFont()
    {
        const FontChange font = changes_.font.value_or(FontChange{ByteReader(in_).I16()});
        in_.I16();
        out_.Write(font.pointSize);
        if (extended_) Copy<DWORD>(); // The weight, the slant and the character set.
        CopyText(font.face);
    }

    void CopyControl()
    {
        CopyStyles();
        const auto bounds = in_.Read<TemplateBounds>();
        const auto found = changes_.controls.find(ByteReader(in_).U16());
        const WindowChange change = found == changes_.controls.end() ? WindowChange() : found->second;
        out_.Write(change.bounds.value_or(bounds));

        // The id, which the extended format has at twice the width.
        out_.Append(in_.Span(extended_ ? sizeof(DWORD) : sizeof(WORD)));
        CopyName(); // The window class.
        CopyName(change.text);
        const auto creationDataSize = Copy<WORD>();
        out_.Append(in_.Span(creationDataSize));
    }

    ByteReader in_;
    ByteWriter out_;
    const DialogChanges& changes_;
    bool extended_;
};

} // namespace

Bytes RewriteDialog(ByteSpan source, const DialogChanges& changes)
{
    return TemplateRewriter(source, changes).Run();
}

} // namespace kt
