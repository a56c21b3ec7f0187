#include "pclscript/job/recording/recorded_job.h"

#include "common/base/guard.h"
#include "common/base/strings.h"
#include "common/jobs/job_index.h"
#include "common/settings/devmode_copy.h"
#include "common/system/files.h"
#include "pclscript/job/print_error.h"

namespace kt::render {

RecordedJob::~RecordedJob()
{
    page_.reset();
    index_.reset();
    if (ownsFiles_) Guarded([this] { files_.Delete(); });
}

bool RecordedJob::CreateIndex(const std::wstring& spoolFolder, DWORD spoolerJobId)
{
    for (number_ = spoolerJobId + kJobNumberBase;; ++number_) {
        files_ = JobFiles(spoolFolder, number_);
        index_ = OpenForWriting(files_.IndexPath(), CREATE_NEW);
        ownsFiles_ = index_ != nullptr;
        if (ownsFiles_ || GetLastError() != ERROR_FILE_EXISTS) return ownsFiles_;
    }
}

bool RecordedJob::Describe(const DRIVER_DEVMODE& settings, std::wstring_view printer, std::wstring_view document)
{
    return WriteAll(index_.get(), BytesOf(JOB_INDEX_HEAD{})) && WriteDevmodeRecord(settings) &&
           WriteAll(index_.get(), NamesRecord(ToAnsi(printer), ToAnsi(document))) && CreateFolders(files_.Folder());
}

bool RecordedJob::WriteDevmodeRecord(const DRIVER_DEVMODE& settings)
{
    lastRecorded_ = settings;
    return WriteAll(index_.get(), DevmodeRecord(ConvertDevmodeWToA(settings)));
}

bool RecordedJob::BeginPage(const DRIVER_DEVMODE& settings, SIZEL size)
{
    if (!std::ranges::equal(BytesOf(settings), BytesOf(lastRecorded_)) && !WriteDevmodeRecord(settings)) return false;
    KernelHandle file = OpenForWriting(files_.PagePath(++pageCount_), CREATE_ALWAYS);
    if (!file) return false;
    page_.emplace(std::move(file), size, settings.dmPrintQuality);
    return true;
}

bool RecordedJob::EndPage()
{
    if (!page_) return true;
    if (const DWORD error = page_->Close()) KeepPrintError(error);
    page_.reset();
    return WriteAll(index_.get(), PageRecords(ToAnsi(files_.PagePath(pageCount_))));
}

bool RecordedJob::CloseIndex()
{
    const KernelHandle index = std::move(index_);
    return WriteAll(index.get(), JobEndRecord()) && SetFilePointerEx(index.get(), {}, nullptr, FILE_BEGIN) &&
           WriteAll(index.get(), BytesOf(JOB_INDEX_HEAD{.pageCount = pageCount_}));
}

void RecordedJob::KeepPrintError(DWORD error)
{
    if (KindOfError(pendingError_) == PrintErrors::Other) pendingError_ = error ? error : ERROR_WRITE_FAULT;
}

} // namespace kt::render
