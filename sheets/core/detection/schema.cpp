/*
 * Puts questions about one printer to the model's schema library and turns the answers into items.
 * The constructor looks for the schema file and the library in the folder of the model's module;
 * if it stops early, the library is never loaded and the questions come back empty. The public
 * methods differ in the path and export they choose, and the private Ask makes the actual calls.
 */
#include "sheets/core/detection/schema.h"

#include "common/model/model_query.h"
#include "common/system/files.h"
#include "common/system/library.h"
#include "sheets/core/port_info.h"

namespace kt::sheets {
namespace {

constexpr wchar_t kDeviceNamePath[] = L"\\Printer.WRNDeviceOptions.General.DeviceName001:Name";

/// No name is anywhere near this long; a larger size is a faulty answer.
constexpr DWORD kMaxTextUnits = 1024;

/// The names, each with its terminator, and an empty one at the end.
std::vector<wchar_t> ReadSectionNames(const std::wstring& file)
{
    constexpr size_t kStep = 65536;
    constexpr DWORD kRoomLeftWhenFull = 2;
    std::vector<wchar_t> names;
    do {
        // The Windows call reports a full buffer by returning its size less 2. At 65536 characters
        // an answer of 65534 therefore means "cut short", and the list is read afresh into 131072.
        names.resize(names.size() + kStep);
    } while (GetPrivateProfileSectionNamesW(names.data(), names.size(), file.c_str()) ==
             names.size() - kRoomLeftWhenFull);
    return names;
}

} // namespace

Schema::Schema(const MODEL_BINDING& binding, std::wstring printerName)
    : binding_(binding), printerName_(std::move(printerName))
{
    const std::wstring folder = FolderOf(ModulePath(binding.module));
    const std::wstring file = QueryFileName(binding, ModelFile::OptionSchema);
    const std::wstring library = QueryFileName(binding, ModelFile::SchemaLibrary);
    if (folder.empty() || file.empty() || library.empty()) return;
    file_ = JoinPath(folder, file);
    // A joined path of MAX_PATH characters or more counts as no schema at all.
    if (!file_.empty() && file_.size() < MAX_PATH) library_ = LoadLibraryIn(folder, library);
}

std::optional<SCHEMA_ITEM> Schema::Ask(const wchar_t* path) const
{
    return Ask("GetOptionInfoFromSchema", path);
}

std::optional<SCHEMA_ITEM> Schema::AskChanged(const wchar_t* eventArgument) const
{
    return Ask("GetOptionInfo", eventArgument);
}

std::vector<SCHEMA_ITEM> Schema::AskAll() const
{
    std::vector<SCHEMA_ITEM> items;
    const std::vector<wchar_t> paths = ReadSectionNames(file_);
    // Steps over each name and its terminator; the empty name at the end stops the loop.
    for (const wchar_t* path = paths.data(); *path; path += wcslen(path) + 1)
        if (auto item = Ask(path)) items.push_back(std::move(*item));
    return items;
}

std::optional<SCHEMA_ITEM> Schema::AskDeviceName() const
{
    // The name is judged as a field of 64 characters holds it.
    constexpr size_t kDeviceNameLength = 63;
    auto item = Ask(kDeviceNamePath);
    if (item && item->text && item->text->size() > kDeviceNameLength) item->text->resize(kDeviceNameLength);
    return item;
}

bool Schema::NamesThisModel(const std::optional<SCHEMA_ITEM>& item) const
{
    return item && item->type == SchemaType::DeviceName && item->text && DescriptionMatchesModel(binding_, *item->text);
}

std::optional<SCHEMA_ITEM> Schema::Ask(const char* exportName, const wchar_t* path) const
{
    auto* query = FindExport<SchemaQuery>(library_, exportName);
    SCHEMA_ITEM item{};
    const auto ask = [&](wchar_t* text) {
        DWORD unused = 0;
        return query(printerName_.c_str(), path, file_.c_str(), &unused, &item.type, &item.number, &item.value, text);
    };
    // The export is tested first because the lambda calls it unchecked. This first call passes no
    // buffer and only learns type, number and value.
    if (!query || !ask(nullptr)) return std::nullopt;

    // For the text types the number is a length, which sizes the buffer of the second call. A
    // length of 0 still gives an item, but one without text, and callers tell that apart from no
    // answer.
    const bool isText = item.type == SchemaType::FinisherName || item.type == SchemaType::DeviceName;
    if (!isText || item.number == 0) return item;
    if (item.number > kMaxTextUnits) return std::nullopt;
    std::wstring text(item.number * kSchemaTextUnit, L'\0');
    if (!ask(text.data())) return std::nullopt;
    // Assigning from the C string drops the unused rest of the buffer after the first terminator.
    item.text = text.c_str();
    return item;
}

} // namespace kt::sheets
