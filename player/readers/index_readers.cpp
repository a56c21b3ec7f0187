#include "player/readers/index_readers.h"

#include "common/base/format.h"
#include "common/base/strings.h"
#include "common/jobs/job_index.h"
#include "common/system/files.h"
#include "common/system/spooler.h"
#include "player/readers/stored_devmode.h"

namespace kt::player {
namespace {

struct JobIndex {
    uint32_t pageCount;
    PageDevmode devmode;
    ByteReader records; ///< Those behind the job's DEVMODE. The first of them holds the names.

    JOB_NAMES_RECORD Names() const { return ByteReader(records).Read<JOB_NAMES_RECORD>(); }

    std::optional<std::string> Name(uint32_t offset, uint32_t end) const
    {
        ByteReader field = records.At(uint64_t(records.Position()) + offset);
        const std::string_view name = field.Text(end - offset);
        if (!field.Ok() || end < offset) return std::nullopt;
        return std::string(CutAnsi(name, MAX_PATH - 1));
    }
};

std::optional<JobIndex> ReadIndexHead(const std::optional<Bytes>& contents)
{
    if (!contents) return std::nullopt;
    ByteReader file(*contents);
    const auto head = file.Read<JOB_INDEX_HEAD>();
    file.Skip(sizeof(JOB_INDEX_RECORD));
    PageDevmode devmode = ReadAnsiDevmode(file);
    if (!devmode) return std::nullopt;
    return JobIndex{head.pageCount, std::move(devmode), file};
}

/// The file that `recordedPath` names, if it lies directly in one of `folders`; else empty. The path has been through
/// the ANSI code page, which may lack letters of the folder's name, and so it only lends the name of the file.
std::wstring LocatePageFile(std::string_view recordedPath, std::span<const std::wstring> folders)
{
    const std::wstring path = ToWide(recordedPath);
    const std::wstring name = FileNameOf(path);
    if (name.find(L':') != name.npos) return {};

    for (const std::wstring& folder : folders) {
        const std::wstring file = JoinPath(folder, name);
        if (EqualsIgnoringCase(ToWide(ToAnsi(file)), path)) return file;
    }
    return {};
}

/// Adds the pages to `job` and their files to `pageFiles`. Answers whether all that the index promises are there.
bool ReadPages(JobIndex index, std::span<const std::wstring> folders, RecordedJob& job,
               std::vector<std::wstring>& pageFiles)
{
    while (job.pages.size() < index.pageCount) {
        const auto record = index.records.Read<JOB_INDEX_RECORD>();
        if (record.size < sizeof record || record.tag == JobIndexTag::JobEnd) return false;
        ByteReader payload = index.records.Take(record.size - sizeof record);

        if (record.tag == JobIndexTag::Devmode) {
            index.devmode = ReadAnsiDevmode(payload);
            if (!index.devmode) return false;
        } else if (record.tag == JobIndexTag::PageFile) {
            std::wstring file = LocatePageFile(payload.Text(payload.Left()), folders);
            if (file.empty()) return false;
            pageFiles.push_back(std::move(file));
            job.pages.push_back(index.devmode);
        }
    }
    return !job.pages.empty();
}

OwnedMetafile OpenPageFile(const std::wstring& path)
{
    return OwnedMetafile(GetEnhMetaFileW(path.c_str()));
}

std::wstring WindowsTempFolder()
{
    wchar_t windows[MAX_PATH]{};
    return GetWindowsDirectoryW(windows, MAX_PATH) < MAX_PATH ? JoinPath(windows, L"TEMP") : std::wstring();
}

} // namespace

std::optional<RecordedJob> CDriverSpoolReader::Open()
{
    const auto contents = ReadWholeFile(files_.IndexPath());
    const auto index = ReadIndexHead(contents);
    if (!index) return std::nullopt;

    const JOB_NAMES_RECORD names = index->Names();
    const auto printer = index->Name(names.printerOffset, names.documentOffset);
    const auto document = index->Name(names.documentOffset, names.endOffset);
    if (names.tag != JobIndexTag::Names || !printer || !document) return std::nullopt;

    RecordedJob job{*printer, *document};
    const std::wstring folders[] = {files_.Folder()};
    pageFiles_.clear();
    if (!ReadPages(*index, folders, job, pageFiles_)) return std::nullopt;
    return job;
}

OwnedMetafile CDriverSpoolReader::GetPageEmf(uint32_t page)
{
    return OpenPageFile(pageFiles_[page - 1]);
}

CEmfSpoolReader9x::CEmfSpoolReader9x(const DESPOOL_REQUEST& request, std::wstring spoolFolder)
    : jobNumber_(request.jobNumber), flags_(request.flags), spoolFolder_(std::move(spoolFolder)),
      tempFolder_(WindowsTempFolder())
{}

CEmfSpoolReader9x::~CEmfSpoolReader9x()
{
    for (const std::wstring& file : pageFiles_)
        DeleteFileW(file.c_str());
    for (const std::wstring& folder : {tempFolder_, spoolFolder_})
        DeleteFileW(JoinPath(folder, IndexName()).c_str());
}

std::wstring CEmfSpoolReader9x::IndexName() const
{
    return Format(L"ZRE%05u.%s", jobNumber_, Has(flags_, DespoolFlags::DriverFormat) ? L"DAT" : L"SPL");
}

std::optional<RecordedJob> CEmfSpoolReader9x::Open()
{
    const auto contents = ReadWholeFile(JoinPath(tempFolder_, IndexName()));
    auto index = ReadIndexHead(contents);
    if (!index) return std::nullopt;

    RecordedJob job{std::string(ByteReader(index->devmode->dmDeviceName, CCHDEVICENAME).Text(CCHDEVICENAME))};
    if (HasAny(flags_, DespoolFlags::DriverFormat | DespoolFlags::NamesInFile)) {
        // Here the first of the names is the document's.
        const auto document = index->Name(index->Names().printerOffset, index->Names().documentOffset);
        if (!document) return std::nullopt;
        job.document = *document;
    } else {
        const PrinterHandle printer = OpenPrinterNamed(ToWide(job.printer));
        const auto spooled = printer ? GetJobInfo<JOB_INFO_1W>(printer.get(), jobNumber_) : nullptr;
        if (!spooled) return std::nullopt;
        job.document = spooled->pDocument ? ToAnsi(spooled->pDocument) : "Untitled";
        index->pageCount = spooled->TotalPages;
    }

    const std::wstring folders[] = {tempFolder_, spoolFolder_, JobFiles(spoolFolder_, jobNumber_).Folder()};
    pageFiles_.clear();
    if (!ReadPages(*index, folders, job, pageFiles_)) return std::nullopt;
    return job;
}

OwnedMetafile CEmfSpoolReader9x::GetPageEmf(uint32_t page)
{
    return OpenPageFile(pageFiles_[page - 1]);
}

} // namespace kt::player
