#include "common/interfaces/query_message.h"

#include "common/base/strings.h"

namespace kt {
namespace {

constexpr std::wstring_view kConversions = L"sduxXc!";

std::wstring Convert(HMODULE strings, wchar_t conversion, const FormatArgument& argument)
{
    if (conversion != L'!') return FormatList(std::wstring{L'%', conversion}, {&argument, 1}).value_or(L"");

    wchar_t text[256] = {};
    if (const auto* id = std::get_if<int64_t>(&argument.value)) LoadStringW(strings, *id, text, std::size(text));
    return text;
}

} // namespace

std::wstring FormatQueryMessage(HMODULE strings, std::wstring_view pattern,
                                std::initializer_list<FormatArgument> arguments)
{
    std::wstring message;
    const FormatArgument* argument = arguments.begin();
    bool afterPercent = false;
    for (const wchar_t character : pattern) {
        const bool converts = afterPercent && kConversions.find(character) != kConversions.npos;
        afterPercent = !afterPercent && character == L'%';
        if (converts && argument != arguments.end()) message += Convert(strings, character, *argument++);
        if (!converts && !afterPercent) message += character;
    }
    return message;
}

void SetQueryMessage(DEVQUERYPRINT_INFO& query, std::wstring_view message)
{
    query.cchNeeded = message.size() + 1;
    if (query.pszErrorStr && query.cchErrorStr > 0) SetField({query.pszErrorStr, query.cchErrorStr}, message);
}

} // namespace kt
