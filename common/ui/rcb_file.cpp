#include "common/ui/rcb_file.h"

#include "common/base/byte_reader.h"
#include "common/base/byte_writer.h"
#include "common/base/strings.h"
#include "common/system/files.h"
#include "common/system/library.h"
#include "common/ui/rcb_sources.h"

namespace kt {
namespace {

constexpr uint32_t kMagic = FourCc("LCBN");
constexpr uint32_t kFormat = 1;
constexpr UINT kLastResourceId = 32767;
constexpr UINT kStringsPerBlock = 16;
/// Earlier readers of the cache hold a template in a buffer of this size.
constexpr size_t kLargestCachedDialog = 61440;

/// What a cache was built from.
struct RCB_STAMP {
    uint32_t textVersion;
    uint32_t productVersionHigh;
    uint32_t productVersionLow;
    FILETIME moduleTime;
    FILETIME textTime;
    FILETIME positionTime;
};

struct RCB_HEADER {
    uint32_t magic;
    uint32_t format;
    RCB_STAMP stamp;
    uint32_t language;
    uint32_t dialogIndexOffset;
    uint32_t dialogCount;
    uint32_t stringIndexOffset;
    uint32_t stringCount;
    uint32_t dialogDataOffset;
    uint32_t stringDataOffset;
};
static_assert(sizeof(RCB_HEADER) == 72 && offsetof(RCB_HEADER, language) == 44);

struct RCB_INDEX_ENTRY {
    uint32_t id;
    uint32_t offset; ///< Within the data area.
    uint32_t size;   ///< 0: the module's own resource serves.
};

/// The dialogs or the strings of a cache that is being built.
struct Section {
    std::vector<RCB_INDEX_ENTRY> index;
    ByteWriter data;

    void Add(UINT id, ByteSpan item)
    {
        index.push_back({id, item.empty() ? 0 : data.Size(), item.size()});
        data.Append(item);
    }
};

ByteSpan ResourceBytes(HMODULE module, const wchar_t* type, UINT id)
{
    // To Windows a null module is the application, whose resources are not ours.
    const HRSRC resource = module && id <= MAXWORD ? FindResourceW(module, MAKEINTRESOURCEW(id), type) : nullptr;
    if (!resource) return {};
    return {static_cast<const uint8_t*>(LockResource(LoadResource(module, resource))),
            SizeofResource(module, resource)};
}

/// In ascending order.
std::vector<UINT> ResourceIds(HMODULE module, const wchar_t* type)
{
    // Room for every id, so that nothing can throw inside the callback.
    std::vector<UINT> ids;
    ids.reserve(kLastResourceId);
    const auto collect = [](HMODULE, LPCWSTR, LPWSTR name, LONG_PTR list) WINAPI -> BOOL {
        const auto id = reinterpret_cast<UINT_PTR>(name);
        if (id >= 1 && id <= kLastResourceId) reinterpret_cast<std::vector<UINT>*>(list)->push_back(id);
        return TRUE;
    };
    EnumResourceNamesW(module, type, collect, reinterpret_cast<LONG_PTR>(&ids));
    std::ranges::sort(ids);
    return ids;
}

std::wstring_view ModuleString(HMODULE module, UINT id)
{
    if (!module || id > MAXWORD) return {};
    // With a size of 0 Windows points at the resource itself.
    const wchar_t* text = nullptr;
    const int length = LoadStringW(module, id, reinterpret_cast<wchar_t*>(&text), 0);
    return length > 0 ? std::wstring_view(text, length) : std::wstring_view();
}

std::vector<UINT> StringIds(HMODULE module)
{
    std::vector<UINT> ids;
    for (const UINT block : ResourceIds(module, RT_STRING)) {
        for (UINT id = (block - 1) * kStringsPerBlock; id < block * kStringsPerBlock; ++id) {
            if (id >= 1 && id <= kLastResourceId && !ModuleString(module, id).empty()) ids.push_back(id);
        }
    }
    return ids;
}

/// All zero for a module without a version resource.
VS_FIXEDFILEINFO ModuleVersion(HMODULE module)
{
    constexpr size_t kValueOffset = RoundUp(3 * sizeof(WORD) + sizeof(L"VS_VERSION_INFO"), sizeof(DWORD));
    return ByteReader(ResourceBytes(module, RT_VERSION, VS_VERSION_INFO)).At(kValueOffset).Read<VS_FIXEDFILEINFO>();
}

struct CurrentStamp {
    RCB_STAMP stamp{};
    bool allSourcesOpened = true;
};

CurrentStamp TakeStamp(HMODULE module, const RcbSources& sources)
{
    CurrentStamp current;
    const auto writeTime = [&](const std::wstring& path) {
        FILETIME time{};
        const KernelHandle file = OpenForReading(path);
        if (!file || !GetFileTime(file.get(), nullptr, nullptr, &time)) current.allSourcesOpened = false;
        return time;
    };
    const VS_FIXEDFILEINFO version = ModuleVersion(module);
    current.stamp = {.textVersion = sources.Version(),
                     .productVersionHigh = version.dwProductVersionMS,
                     .productVersionLow = version.dwProductVersionLS,
                     .moduleTime = writeTime(ModulePath(module)),
                     .textTime = writeTime(sources.TextPath()),
                     .positionTime = writeTime(sources.PositionPath())};
    return current;
}

template <class Char>
std::basic_string<Char> InWidth(std::wstring_view text, [[maybe_unused]] UINT codePage)
{
    if constexpr (std::is_same_v<Char, char>)
        return ToAnsi(text, codePage);
    else
        return std::wstring(text);
}

Section BuildDialogs(HMODULE module, const RcbSources& sources)
{
    Section dialogs;
    for (const UINT id : ResourceIds(module, RT_DIALOG)) {
        const Bytes dialog = RewriteDialog(ResourceBytes(module, RT_DIALOG, id), sources.ReadDialog(id));
        dialogs.Add(id, dialog.size() <= kLargestCachedDialog ? dialog : ByteSpan());
    }
    return dialogs;
}

template <class Char>
Section BuildStrings(HMODULE module, const RcbSources& sources)
{
    const std::map<UINT, std::wstring> translations = sources.ReadStrings();
    Section strings;
    for (const UINT id : StringIds(module)) {
        ByteWriter text;
        if (const auto found = translations.find(id); found != translations.end())
            text.WriteArray(InWidth<Char>(found->second, sources.CodePage())).Write(Char());
        strings.Add(id, text.Span());
    }
    return strings;
}

Bytes Assemble(RCB_HEADER header, const Section& dialogs, const Section& strings)
{
    ByteWriter file;
    file.Write(header);
    header.dialogCount = dialogs.index.size();
    header.dialogIndexOffset = file.Size();
    file.WriteArray(dialogs.index);
    header.stringCount = strings.index.size();
    header.stringIndexOffset = file.Size();
    file.WriteArray(strings.index);
    header.dialogDataOffset = file.Size();
    file.Append(dialogs.data.Span());
    header.stringDataOffset = file.Size();
    file.Append(strings.data.Span());
    file.Patch(0, header);
    return file.Release();
}

/// Fills `items` with what `parse` makes of each cached item. False when the section or an item is damaged.
template <class Item, class Parse>
bool ReadSection(ByteReader index, uint32_t count, ByteSpan data, std::map<UINT, Item>& items, Parse parse)
{
    for (const RCB_INDEX_ENTRY& entry : index.ReadArray<RCB_INDEX_ENTRY>(count)) {
        if (entry.size == 0) continue;
        std::optional<Item> item = parse(ByteReader(data).At(entry.offset).Span(entry.size));
        if (!item) return false;
        items.emplace(entry.id, std::move(*item));
    }
    return index.Ok();
}

/// Windows would follow a damaged template beyond its end.
std::optional<Bytes> ParseDialog(ByteSpan bytes)
{
    if (RewriteDialog(bytes, {}).empty()) return std::nullopt;
    return Bytes(bytes.begin(), bytes.end());
}

/// The one terminator must be the last character, which also tells a string of the other width.
template <class Char>
std::optional<std::basic_string<Char>> ParseString(ByteSpan bytes)
{
    const std::vector<Char> text = ByteReader(bytes).ReadArray<Char>(bytes.size() / sizeof(Char));
    const auto terminator = std::ranges::find(text, Char());
    if (bytes.size() % sizeof(Char) != 0 || text.end() - terminator != 1) return std::nullopt;
    return std::basic_string<Char>(text.begin(), terminator);
}

} // namespace

template <class Char>
auto BasicRcbFile<Char>::ReadCurrentCache() const -> std::optional<Contents>
{
    if (!module_) return Contents();
    const RcbSources sources(ModulePath(module_));
    const CurrentStamp current = TakeStamp(module_, sources);

    const Bytes bytes = ReadWholeFile(sources.CachePath()).value_or(Bytes());
    const ByteReader file(bytes);
    const auto header = file.At(0).Read<RCB_HEADER>();
    Contents contents;
    const bool sound = header.magic == kMagic &&
                       ReadSection(file.At(header.dialogIndexOffset), header.dialogCount,
                                   file.At(header.dialogDataOffset).Rest(), contents.dialogs, ParseDialog) &&
                       ReadSection(file.At(header.stringIndexOffset), header.stringCount,
                                   file.At(header.stringDataOffset).Rest(), contents.strings, ParseString<Char>);

    // A cache may be shipped without its sources, and is then all that there is.
    if (!current.allSourcesOpened) return sound ? contents : Contents();
    if (!sound || !std::ranges::equal(BytesOf(header.stamp), BytesOf(current.stamp))) return std::nullopt;
    return contents;
}

template <class Char>
auto BasicRcbFile<Char>::Cached() const -> const Contents&
{
    if (!cached_) cached_ = ReadCurrentCache().value_or(Contents());
    return *cached_;
}

template <class Char>
bool BasicRcbFile<Char>::IsUpToDate() const
{
    std::optional<Contents> contents = ReadCurrentCache();
    const bool upToDate = contents.has_value();
    if (!cached_) cached_ = std::move(contents);
    return upToDate;
}

template <class Char>
bool BasicRcbFile<Char>::Rebuild()
{
    if (!module_) return false;
    cached_.reset();
    const RcbSources sources(ModulePath(module_));
    // The stamp is taken first: a source that changes meanwhile makes the new cache stale, and not wrong.
    const RCB_HEADER header{
        .magic = kMagic, .format = kFormat, .stamp = TakeStamp(module_, sources).stamp, .language = sources.Language()};
    return ReplaceWholeFile(sources.CachePath(),
                            Assemble(header, BuildDialogs(module_, sources), BuildStrings<Char>(module_, sources)));
}

template <class Char>
const DLGTEMPLATE* BasicRcbFile<Char>::LoadDialog(UINT id) const
{
    const auto& dialogs = Cached().dialogs;
    const auto cached = dialogs.find(id);
    const ByteSpan bytes = cached != dialogs.end() ? cached->second : ResourceBytes(module_, RT_DIALOG, id);
    return reinterpret_cast<const DLGTEMPLATE*>(bytes.data());
}

template <class Char>
auto BasicRcbFile<Char>::LoadString(UINT id) const -> String
{
    const auto& strings = Cached().strings;
    const auto cached = strings.find(id);
    if (cached != strings.end() && !cached->second.empty()) return cached->second;
    return InWidth<Char>(ModuleString(module_, id), CP_ACP);
}

template <class Char>
void BasicRcbFile<Char>::LoadStringBuffer(UINT id, std::span<Char> buffer) const
{
    if (!buffer.empty()) SetField(buffer, LoadString(id));
}

template class BasicRcbFile<wchar_t>;
template class BasicRcbFile<char>;

} // namespace kt
