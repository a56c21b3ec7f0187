/*
 * Keeps a list of watermark records in memory and in one file, a fixed header followed by the raw
 * records. Loading yields one of three states: unreadable, readable but no watermark list, or a
 * list. The flags loaded_ and foreign_ carry that state to the next save. Each change alters
 * records_ first and then saves; if the save fails, loading again discards the change.
 */
#include "sheets/device/marks/watermark_list.h"

#include "common/base/byte_reader.h"
#include "common/base/byte_writer.h"
#include "common/base/strings.h"
#include "common/model/model_query.h"
#include "common/system/files.h"
#include "common/system/library.h"
#include "common/system/user_folder.h"

#include <tuple>

namespace kt::sheets {
namespace {

constexpr wchar_t kDefaultFileName[] = L"KTWMLIST.PWM";

/// The records follow it.
struct WatermarkListFile {
    uint32_t magic = FourCc("QZTD");
    uint32_t headerSize = 24;
    uint32_t version = 1;
    uint32_t reserved[2] = {};
    uint32_t count = 0;
};
// The header is read and written as raw bytes, so its size is part of the file format.
static_assert(sizeof(WatermarkListFile) == 24);

/// Where `contents`, the file at `path`, is kept beside it: a copy that already holds them, else the first name that no
/// file has. The names are counted on until one is free, so a save never fails for want of one.
std::wstring KeptCopyName(const std::wstring& path, const Bytes& contents)
{
    // For a list named A.PWM the names tried are A.PWM.OLD, A.PWM.OLD2, A.PWM.OLD3 and so on.
    for (uint32_t copy = 1;; ++copy) {
        std::wstring name = path + L".OLD";
        if (copy > 1) name += std::to_wstring(copy);
        if (!FileExists(name) || ReadWholeFile(name) == contents) return name;
    }
}

auto Choices(const WATERMARK_RECORD& r)
{
    // Type, size and the font's height are left out, as they are not choices of their own. A new
    // setting in the editor has to be added here, or changing it would go unnoticed when records
    // are compared.
    return std::tuple(FieldText(r.name), FieldText(r.text), r.points, r.x, r.y, r.colour, r.layer, r.pages, r.frame,
                      r.flags, FieldText(r.font.lfFaceName), r.font.lfEscapement, r.font.lfItalic, r.font.lfWeight,
                      r.font.lfCharSet);
}

} // namespace

WATERMARK_RECORD WatermarkRestrictions::AppliedTo(WATERMARK_RECORD record) const
{
    Clear(record.flags, styles);
    if (frames) record.frame = WatermarkFrame::None;
    return record;
}

WATERMARK_RECORD Sealed(WATERMARK_RECORD record)
{
    record.type = kWatermarkRecordType;
    record.size = sizeof record;
    Terminate(record.name);
    Terminate(record.text);
    Terminate(record.font.lfFaceName);
    return record;
}

bool RecordsEqual(const WATERMARK_RECORD& a, const WATERMARK_RECORD& b)
{
    return Choices(a) == Choices(b);
}

std::optional<std::vector<WATERMARK_RECORD>> ParseWatermarkList(ByteSpan file)
{
    std::vector<WATERMARK_RECORD> records;
    // An empty file is an empty list and not a foreign file, so nothing is kept aside for it.
    if (file.empty()) return records;

    constexpr WatermarkListFile kExpected;
    ByteReader reader(file);
    const auto header = reader.Read<WatermarkListFile>();
    if (!reader.Ok() || header.magic != kExpected.magic || header.version != kExpected.version) return std::nullopt;

    // The header's count is not relied on: if it says 10 and the bytes left hold 3 whole records,
    // 3 are read.
    const uint32_t count = std::min(header.count, reader.Left() / sizeof(WATERMARK_RECORD));
    for (const WATERMARK_RECORD& record : reader.ReadArray<WATERMARK_RECORD>(count))
        if (record.type == kWatermarkRecordType && record.size == sizeof record) records.push_back(Sealed(record));
    return records;
}

CWatermarkList::CWatermarkList(const MODEL_BINDING& binding)
{
    std::wstring name = ToWide(QueryText(binding, ModelInfo::WatermarkListName));
    if (name.empty()) name = kDefaultFileName;
    path_ = JoinPath(ResolveUserDataFolder(binding), name);
    shippedPath_ = JoinPath(FolderOf(ModulePath(binding.module)), name);
    LoadWatermarkList();
}

std::optional<size_t> CWatermarkList::FindRecordByName(std::string_view name) const
{
    // Names may occur twice in a file; the first match is the one that is found and replaced.
    for (size_t index = 0; index < records_.size(); ++index)
        if (EqualsIgnoringCase(FieldText(records_[index].name), name)) return index;
    return std::nullopt;
}

bool CWatermarkList::FindRecordInList(const WATERMARK_RECORD& record) const
{
    const auto index = FindRecordByName(FieldText(record.name));
    return index && RecordsEqual(records_[*index], record);
}

bool CWatermarkList::AppendRecord(const WATERMARK_RECORD& record)
{
    records_.push_back(Sealed(record));
    return SaveWatermarkList();
}

bool CWatermarkList::ReplaceRecord(size_t index, const WATERMARK_RECORD& record)
{
    records_.at(index) = Sealed(record);
    return SaveWatermarkList();
}

bool CWatermarkList::DeleteRecordAt(size_t index)
{
    if (index >= records_.size()) return false;
    records_.erase(records_.begin() + index);
    return SaveWatermarkList();
}

void CWatermarkList::LoadWatermarkList()
{
    // The shipped list is copied only while the user has no file, and TRUE makes the copy fail
    // rather than overwrite one that has appeared meanwhile.
    if (!FileExists(path_) && FileExists(shippedPath_) && CreateFolders(FolderOf(path_)))
        CopyFileW(shippedPath_.c_str(), path_.c_str(), TRUE);

    const auto file = ReadFileOrEmpty(path_);
    auto records = file ? ParseWatermarkList(*file) : std::nullopt;
    loaded_ = file.has_value();
    foreign_ = file && !records;
    records_ = std::move(records).value_or(std::vector<WATERMARK_RECORD>());
}

bool CWatermarkList::KeepForeignFile()
{
    if (!foreign_) return true;
    // A save that failed after the copy was made reloads the same file: it is kept once, however often that happens.
    const auto contents = ReadWholeFile(path_);
    if (!contents) return false;
    const std::wstring copy = KeptCopyName(path_, *contents);
    // The mark is cleared once a copy exists, whether found or just made. If copying fails it
    // stays set, and the answer false stops the save before the file is touched.
    foreign_ = !FileExists(copy) && !CopyFileW(path_.c_str(), copy.c_str(), TRUE);
    return !foreign_;
}

bool CWatermarkList::SaveWatermarkList()
{
    if (loaded_ && CreateFolders(FolderOf(path_)) && KeepForeignFile()) {
        // A file copied from the shipped one keeps its attributes, which may include read-only.
        MakeWritable(path_);
        const WatermarkListFile header{.count = records_.size()};
        if (ReplaceWholeFile(path_, ByteWriter().Write(header).WriteArray(records_).Span())) return true;
    }
    // Also renews loaded_, so a file that was unreadable for a moment can be saved to at the next
    // change.
    LoadWatermarkList();
    return false;
}

} // namespace kt::sheets
