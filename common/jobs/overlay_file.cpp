#include "common/jobs/overlay_file.h"

#include "common/base/byte_reader.h"
#include "common/base/strings.h"
#include "common/system/files.h"
#include "common/system/metafile.h"

namespace kt {
namespace {

constexpr std::wstring_view kForbiddenCharacters = LR"(\/*?:.;"<>|)";

/// Windows opens a device for these names, in any folder and with any extension.
bool IsDeviceName(std::wstring_view name)
{
    name = name.substr(0, name.find_last_not_of(L' ') + 1);
    const auto isOneOf = [](std::wstring_view text, std::initializer_list<std::wstring_view> devices) {
        return std::ranges::any_of(devices, [&](auto device) { return EqualsIgnoringCase(text, device); });
    };
    if (name.size() == 4 && name[3] >= L'1' && name[3] <= L'9') return isOneOf(name.substr(0, 3), {L"COM", L"LPT"});
    return isOneOf(name, {L"CON", L"PRN", L"AUX", L"NUL"});
}

} // namespace

bool IsOverlayFileHeader(const OVERLAY_FILE_HEADER& header)
{
    constexpr OVERLAY_FILE_HEADER kValid;
    return header.magic == kValid.magic && header.version == kValid.version;
}

bool IsOverlayName(std::wstring_view name)
{
    return !name.empty() && name.find_first_of(kForbiddenCharacters) == name.npos && !IsDeviceName(name);
}

std::wstring OverlayPath(std::wstring_view workingFolder, std::wstring_view name)
{
    return IsOverlayName(name) ? JoinPath(workingFolder, std::wstring(name) + kOverlayExtension) : std::wstring();
}

std::optional<Overlay> ReadOverlayFile(const std::wstring& path)
{
    const auto contents = ReadWholeFile(path);
    if (!contents) return std::nullopt;

    ByteReader file(*contents);
    const auto header = file.Read<OVERLAY_FILE_HEADER>();
    if (!IsOverlayFileHeader(header)) return std::nullopt;

    OwnedMetafile page = MetafileFromBytes(file.At(header.headerSize).Span(header.metafileSize));
    if (!page) return std::nullopt;
    return Overlay{header, std::move(page)};
}

bool WriteOverlayFile(const std::wstring& path, OVERLAY_FILE_HEADER header, HENHMETAFILE page)
{
    header.metafileSize = GetEnhMetaFileBits(page, 0, nullptr);
    if (header.metafileSize == 0) return false;

    Bytes contents(sizeof header + header.metafileSize);
    std::ranges::copy(BytesOf(header), contents.begin());
    return GetEnhMetaFileBits(page, header.metafileSize, &contents[sizeof header]) == header.metafileSize &&
           CreateFolders(FolderOf(path)) && ReplaceWholeFile(path, contents);
}

} // namespace kt
