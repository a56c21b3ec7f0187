#include "common/font_substitutions.h"

#include "common/byte_reader.h"
#include "common/files.h"
#include "common/model_query.h"
#include "common/user_folder.h"

namespace kt {
namespace {

constexpr uint32_t kMagic = FourCc("FM\0\0");
constexpr uint32_t kVersion = 1;

struct TableHeader {
    uint32_t magic;
    uint32_t reserved1;
    uint32_t version;
    uint32_t count;
    uint32_t reserved2;
};

struct TableRecord {
    char trueTypeFace[64];
    char deviceFont[64];
    char reserved[64];
};
static_assert(sizeof(TableHeader) == 20 && sizeof(TableRecord) == 192);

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
    contents.resize(sizeof(TableHeader) + RoundUp(contents.size() - sizeof(TableHeader), sizeof(TableRecord)));

    ByteReader file(contents);
    const auto header = file.Read<TableHeader>();
    if (header.magic != kMagic || header.version != kVersion) return {};

    std::vector<FontSubstitution> table;
    while (table.size() < header.count && !file.AtEnd()) {
        const auto record = file.Read<TableRecord>();
        table.push_back({std::string(FieldText(record.trueTypeFace)), std::string(FieldText(record.deviceFont))});
    }
    return table;
}

} // namespace kt
