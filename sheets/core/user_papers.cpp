#include "sheets/core/user_papers.h"

#include "common/base/byte_reader.h"
#include "common/base/byte_writer.h"
#include "common/base/strings.h"
#include "common/settings/devmode.h"
#include "common/system/files.h"
#include "common/system/user_folder.h"

#include <algorithm>

namespace kt::sheets {
namespace {

constexpr wchar_t kFileName[] = L"UDPAPER.DAT";
constexpr uint16_t kIdLimit = INT16_MAX;

/// The part of the file's header that is in use. The defaults are what this version writes.
struct UDPAPER_HEADER {
    uint32_t magic = FourCc("PDUQ");
    uint16_t version = 1;
    uint16_t headerSize = 32;
    uint16_t rowSize = sizeof(USER_PAPER);
    uint16_t rowFormat = 1; ///< Rows of format 0 are no longer understood.
    uint16_t rowCount = 0;
    uint16_t nextId = 0;
};
static_assert(sizeof(UDPAPER_HEADER) == 16);

constexpr UDPAPER_HEADER kCurrent;

bool IsValidHeader(const UDPAPER_HEADER& header)
{
    const bool rowsFit = header.rowFormat < kCurrent.rowFormat ||
                         (header.rowFormat == kCurrent.rowFormat && header.rowSize >= kCurrent.rowSize);
    return header.magic == kCurrent.magic && header.version <= kCurrent.version && header.headerSize >= sizeof header &&
           rowsFit;
}

wchar_t FoldAscii(wchar_t c)
{
    return c >= L'A' && c <= L'Z' ? c - L'A' + L'a' : c;
}

} // namespace

CUserPaperList::CUserPaperList(const MODEL_BINDING& binding)
{
    SetFolderFromModel(binding);
    Load();
}

void CUserPaperList::SetFolder(std::wstring_view folder)
{
    path_ = JoinPath(folder, kFileName);
}

void CUserPaperList::SetFolderFromModel(const MODEL_BINDING& binding)
{
    SetFolder(ResolveUserDataFolder(binding));
}

bool CUserPaperList::Load()
{
    papers_.clear();
    const auto file = ReadFileOrEmpty(path_);
    // A header that is not understood may still stand in front of the user's papers, perhaps of a later version.
    unreadable_ = !file || (!file->empty() && !Parse(*file));
    return !unreadable_ && !file->empty();
}

bool CUserPaperList::Parse(ByteSpan contents)
{
    ByteReader file(contents);
    const auto header = file.Read<UDPAPER_HEADER>();
    if (!file.Ok() || !IsValidHeader(header)) return false;
    nextId_ = header.nextId;
    if (header.rowFormat != kCurrent.rowFormat) return true;

    file.Skip(header.headerSize - sizeof header);
    while (papers_.size() < header.rowCount) {
        auto paper = file.Take(header.rowSize).Read<USER_PAPER>();
        if (!file.Ok()) break;
        Terminate(paper.name);
        papers_.push_back(paper);
    }
    return true;
}

bool CUserPaperList::Save() const
{
    if (unreadable_) return false;
    const UDPAPER_HEADER header{.rowCount = static_cast<uint16_t>(papers_.size()), .nextId = nextId_};
    ByteWriter file;
    file.Write(header).Zeros(header.headerSize - sizeof header).WriteArray(papers_);
    return CreateFolders(FolderOf(path_)) && ReplaceWholeFile(path_, file.Span());
}

USER_PAPER* CUserPaperList::GetAt(size_t index)
{
    return index < papers_.size() ? &papers_[index] : nullptr;
}

const USER_PAPER* CUserPaperList::FindById(int16_t id) const
{
    const auto found = std::ranges::find_if(papers_, [id](const USER_PAPER& paper) { return paper.id == id; });
    return found != papers_.end() ? &*found : nullptr;
}

const USER_PAPER* CUserPaperList::FindByName(std::wstring_view name) const
{
    // Comparing whole characters keeps the second byte of a double-byte character from being taken for a letter.
    const std::wstring wanted = ToWide(CutAnsi(ToAnsi(name), sizeof(USER_PAPER::name) - 1));
    const auto found = std::ranges::find_if(papers_, [&](const USER_PAPER& paper) {
        return std::ranges::equal(ToWide(FieldText(paper.name)), wanted, {}, FoldAscii, FoldAscii);
    });
    return found != papers_.end() ? &*found : nullptr;
}

std::optional<PaperSize> CUserPaperList::GetSize(int16_t id) const
{
    const USER_PAPER* paper = FindById(id);
    return paper ? std::optional(paper->Size()) : std::nullopt;
}

bool CUserPaperList::Add(const USER_PAPER& paper)
{
    const auto id = NewId();
    if (!id) return false;
    papers_.push_back(paper);
    papers_.back().id = *id;
    return true;
}

bool CUserPaperList::RemoveAt(size_t index)
{
    if (index >= papers_.size()) return false;
    papers_.erase(papers_.begin() + index);
    return true;
}

/// Stored settings may still name a paper that was removed, so its id is used again only when no fresh one is left.
std::optional<int16_t> CUserPaperList::NewId()
{
    nextId_ = std::clamp<uint16_t>(nextId_, kFirstUserPaper, kIdLimit);
    // The counter of a damaged file can lag behind the ids of its rows.
    for (; nextId_ < kIdLimit; ++nextId_)
        if (!FindById(nextId_)) return nextId_++;

    std::vector<bool> taken(kIdLimit + 1);
    for (const USER_PAPER& paper : papers_)
        if (paper.id > 0) taken[paper.id] = true;
    for (int16_t id = kFirstUserPaper; id < kIdLimit; ++id)
        if (!taken[id]) return id;
    return std::nullopt;
}

} // namespace kt::sheets
