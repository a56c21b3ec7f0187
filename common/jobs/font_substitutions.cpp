#include "common/jobs/font_substitutions.h"

#include "common/base/byte_reader.h"
#include "common/base/byte_writer.h"
#include "common/model/model_query.h"
#include "common/system/files.h"
#include "common/system/user_folder.h"

namespace kt {
namespace {

constexpr uint32_t kMagic = FourCc("FM\0\0");
constexpr uint32_t kVersion = 1;

struct TableHeader {
    uint32_t magic;
    uint32_t headerSize;
    uint32_t version;
    uint32_t count;
    uint32_t reserved;
};

constexpr uint32_t kSubstitutable = 0x1;

struct FONT_SUB_ENTRY {
    char trueTypeFace[kLongestFontName + 1];
    char deviceFont[kLongestFontName + 1];
    int32_t weight;
    uint32_t italic;
    uint32_t position;
    uint32_t flags;
    uint8_t reserved[48];
};
static_assert(sizeof(TableHeader) == 20 && sizeof(FONT_SUB_ENTRY) == 192);

} // namespace

std::wstring GetFontSubstitutionPath(const MODEL_BINDING& binding)
{
    if (!binding.module) return {};
    const std::wstring name = QueryFileName(binding, ModelFile::FontTable);
    return JoinPath(ResolveUserDataFolder(binding), name.empty() ? L"KTFNTSUB.DAT" : name);
}

std::vector<FontSubstitution> ReadDeviceFontTable(const std::wstring& path)
{
    Bytes contents = ReadWholeFile(path).value_or(Bytes());
    if (contents.size() < sizeof(TableHeader)) return {};
    contents.resize(sizeof(TableHeader) + RoundUp(contents.size() - sizeof(TableHeader), sizeof(FONT_SUB_ENTRY)));

    ByteReader file(contents);
    const auto header = file.Read<TableHeader>();
    if (header.magic != kMagic || header.version != kVersion) return {};

    std::vector<FontSubstitution> table;
    while (table.size() < header.count && !file.AtEnd()) {
        const auto record = file.Read<FONT_SUB_ENTRY>();
        table.push_back({std::string(FieldText(record.trueTypeFace)), std::string(FieldText(record.deviceFont)),
                         record.weight, record.italic != 0, record.position, (record.flags & kSubstitutable) != 0});
    }
    return table;
}

bool WriteDeviceFontTable(const std::wstring& path, std::span<const FontSubstitution> table)
{
    ByteWriter file;
    file.Append(BytesOf(TableHeader{kMagic, sizeof(TableHeader), kVersion, table.size()}));
    for (const FontSubstitution& font : table) {
        FONT_SUB_ENTRY record{.weight = font.weight,
                              .italic = font.italic,
                              .position = font.position,
                              .flags = font.substitutable ? kSubstitutable : 0};
        SetField(record.trueTypeFace, font.trueTypeFace);
        SetField(record.deviceFont, font.deviceFont);
        file.Append(BytesOf(record));
    }
    return CreateFolders(FolderOf(path)) && ReplaceWholeFile(path, file.Span());
}

} // namespace kt
