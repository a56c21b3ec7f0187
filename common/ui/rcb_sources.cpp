#include "common/ui/rcb_sources.h"

#include "common/base/strings.h"
#include "common/system/files.h"

#include <cwchar>

namespace kt {
namespace {

/// The modules of all languages share one pair of sources, named after this much of their names.
constexpr size_t kSourceNameLength = 6;
constexpr size_t kLongestDialogValue = MAX_PATH - 1;

/// A dialog's value is x, y, width, height and then the text, which may hold commas itself.
constexpr size_t kBoundsParts = 4;

/// Calls `read(buffer, size)` with ever larger buffers until its answer is clearly whole.
template <class Read>
std::string ReadGrowing(Read read)
{
    constexpr size_t kMargin = 4;
    for (std::string buffer(4096, '\0');; buffer.resize(2 * buffer.size())) {
        const size_t length = read(buffer.data(), buffer.size());
        if (length + kMargin < buffer.size()) return buffer.substr(0, length);
    }
}

std::vector<std::wstring> SplitString(std::wstring_view text, wchar_t separator, size_t mostPieces = SIZE_MAX)
{
    std::vector<std::wstring> pieces;
    for (size_t end; pieces.size() + 1 < mostPieces && (end = text.find(separator)) != text.npos;) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.emplace_back(text);
    return pieces;
}

/// The ANSI calls leave the bytes alone, so that the file's code page need not be the system's.
std::map<std::wstring, std::wstring> ReadSection(const std::wstring& path, const std::string& section, UINT codePage)
{
    const std::string lines = ReadGrowing([&](char* buffer, DWORD size) {
        return GetPrivateProfileSectionA(section.c_str(), buffer, size, ToAnsi(path).c_str());
    });
    std::map<std::wstring, std::wstring> values;
    for (const std::wstring& line : SplitString(ToWide(lines, codePage), L'\0')) {
        const auto parts = SplitString(line, L'=', 2);
        if (parts.size() == 2 && !parts[1].empty()) values[parts[0]] = parts[1];
    }
    return values;
}

std::wstring ReadValue(const std::wstring& path, const std::string& section, const std::wstring& key, UINT codePage)
{
    const std::string value = ReadGrowing([&](char* buffer, DWORD size) {
        return GetPrivateProfileStringA(section.c_str(), ToAnsi(key, codePage).c_str(), "", buffer, size,
                                        ToAnsi(path).c_str());
    });
    return ToWide(value, codePage);
}

int16_t ToNumber(const std::wstring& text)
{
    return static_cast<int16_t>(std::wcstol(text.c_str(), nullptr, 10));
}

/// The id that a key spells in plain decimal.
std::optional<UINT> ToId(const std::wstring& key)
{
    const UINT id = std::wcstoul(key.c_str(), nullptr, 10);
    return std::to_wstring(id) == key ? std::optional(id) : std::nullopt;
}

WindowChange ParseWindow(const std::wstring& value)
{
    const auto parts = SplitString(value, L',', kBoundsParts + 1);
    WindowChange change;
    if (parts.size() >= kBoundsParts)
        change.bounds = {ToNumber(parts[0]), ToNumber(parts[1]), ToNumber(parts[2]), ToNumber(parts[3])};
    if (parts.size() > kBoundsParts) change.text = UnescapeIniValue(parts.back());
    return change;
}

FontChange ParseFont(const std::wstring& value)
{
    const auto parts = SplitString(value, L',');
    return {ToNumber(parts[0]), parts.size() > 1 ? UnescapeIniValue(parts[1]) : L""};
}

} // namespace

RcbSources::RcbSources(const std::wstring& modulePath)
{
    const std::wstring folder = FolderOf(modulePath);
    const std::wstring file = FileNameOf(modulePath);
    const std::wstring base = file.substr(0, file.rfind(L'.'));
    cachePath_ = JoinPath(folder, base + L".RCB");
    textPath_ = JoinPath(folder, base.substr(0, kSourceNameLength) + L".RCT");
    positionPath_ = JoinPath(folder, base.substr(0, kSourceNameLength) + L".RCP");
}

uint32_t RcbSources::MainNumber(const wchar_t* key) const
{
    return GetPrivateProfileIntW(L"Main", key, 0, textPath_.c_str());
}

uint32_t RcbSources::Language() const
{
    const uint32_t primary = MainNumber(L"LanguageID");
    return primary ? MAKELANGID(primary, MainNumber(L"SubLanguageID")) : 0;
}

UINT RcbSources::CodePage() const
{
    const LCID locale = Language();
    DWORD codePage = CP_ACP;
    GetLocaleInfoW(locale ? locale : GetThreadLocale(), LOCALE_IDEFAULTANSICODEPAGE | LOCALE_RETURN_NUMBER,
                   reinterpret_cast<wchar_t*>(&codePage), sizeof codePage / sizeof(wchar_t));
    return IsValidCodePage(codePage) ? codePage : CP_ACP;
}

std::map<UINT, std::wstring> RcbSources::ReadStrings() const
{
    std::map<UINT, std::wstring> strings;
    for (const auto& [key, value] : ReadSection(textPath_, "String", CodePage())) {
        if (const auto id = ToId(key)) strings[*id] = UnescapeIniValue(value);
    }
    return strings;
}

DialogChanges RcbSources::ReadDialog(UINT id) const
{
    const std::string section = "Dlg" + std::to_string(id);
    const UINT codePage = CodePage();
    DialogChanges changes;
    // The positions decide which entries exist: a text without a position is ignored.
    for (const auto& [key, position] : ReadSection(positionPath_, section, codePage)) {
        const std::wstring joined = position + L',' + ReadValue(textPath_, section, key, codePage);
        const std::wstring value = UnescapeIniValue(joined.substr(0, kLongestDialogValue));
        if (key == L"DialogInfo")
            changes.dialog = ParseWindow(value);
        else if (key == L"DialogFont")
            changes.font = ParseFont(value);
        else if (const auto control = ToId(key))
            changes.controls[*control] = ParseWindow(value);
    }
    return changes;
}

std::wstring UnescapeIniValue(std::wstring_view value)
{
    constexpr std::wstring_view kEscapes = L"\"'?\\nrt";
    constexpr std::wstring_view kMeanings = L"\"'?\\\n\r\t";
    if (value.size() >= 2 && value.front() == L'"' && value.back() == L'"') value = value.substr(1, value.size() - 2);

    std::wstring text;
    for (size_t at = 0; at < value.size(); ++at) {
        const size_t escape = value[at] == L'\\' && at + 1 < value.size() ? kEscapes.find(value[at + 1]) : value.npos;
        if (escape == value.npos) {
            text += value[at];
        } else {
            text += kMeanings[escape];
            ++at;
        }
    }
    return text;
}

} // namespace kt
