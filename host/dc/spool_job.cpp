#include "host/dc/spool_job.h"

#include "common/system/files.h"
#include "common/system/identity.h"
#include "common/system/spooler.h"
#include "host/system/error.h"
#include "host/system/redirect.h"

#include <cstring>

namespace kt::host {
namespace {

bool IsEmptyFile(const std::wstring& path)
{
    return GetFileSize(OpenForReading(path).get(), nullptr) == 0;
}

bool Append(const std::wstring& source, const std::wstring& target)
{
    const std::optional<Bytes> bytes = ReadWholeFile(source);
    const KernelHandle file = OpenForWriting(target, OPEN_ALWAYS);
    return bytes && file && SetFilePointerEx(file.get(), {}, nullptr, FILE_END) && WriteAll(file.get(), *bytes);
}

/// Under Wine each process is a spooler of its own, and they all use the same spool files and ports.
[[nodiscard]] KernelHandle TakeTurnAtSpooler()
{
    wchar_t folder[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, folder);
    return TakeLockFile(JoinPath(folder, L"kt-spooler.lock"));
}

/// Each process numbers its jobs from one, and names their spool files so. A number in use elsewhere is passed over.
DWORD StartJob(HANDLE printer, DOC_INFO_1W document)
{
    constexpr int kMostAttempts = 100;
    const KernelHandle turn = TakeTurnAtSpooler();
    for (int attempt = 0; attempt < kMostAttempts; ++attempt) {
        const DWORD id = StartDocPrinterW(printer, 1, reinterpret_cast<BYTE*>(&document));
        if (id || GetLastError() != ERROR_SHARING_VIOLATION) return id;
    }
    return 0;
}

BOOL WINAPI GetJobWithOwner(HANDLE printer, DWORD id, DWORD level, BYTE* buffer, DWORD size, DWORD* needed)
{
    static_assert(offsetof(JOB_INFO_1W, pUserName) == offsetof(JOB_INFO_2W, pUserName));
    if (level != kInfoLevel<JOB_INFO_1W> && level != kInfoLevel<JOB_INFO_2W>)
        return GetJobW(printer, id, level, buffer, size, needed);

    // The name goes behind the spooler's own answer.
    const std::wstring user = CurrentUserName();
    const DWORD nameSize = (user.size() + 1) * sizeof(wchar_t), rest = size - std::min(size, nameSize);
    *needed = 0;
    const BOOL answered = GetJobW(printer, id, level, buffer, rest, needed);
    if (*needed) *needed += nameSize;
    auto* job = reinterpret_cast<JOB_INFO_1W*>(buffer);
    if (answered && !job->pUserName)
        job->pUserName = static_cast<wchar_t*>(std::memcpy(buffer + rest, user.c_str(), nameSize));
    return answered;
}

} // namespace

void RedirectJobQueries()
{
    RedirectForGood("GetJobW", GetJobWithOwner);
}

SpoolJob::SpoolJob(HANDLE printer, std::wstring title, const std::wstring& outputFile)
    : printer_(printer), destination_(outputFile), toPort_(outputFile.empty())
{
    if (toPort_) {
        const auto info = GetPrinterInfo<PRINTER_INFO_2W>(printer);
        if (info) destination_ = TextOrEmpty(info->pPortName);
    } else if (!OpenForWriting(outputFile, CREATE_ALWAYS)) {
        // The driver looks for this file to learn that it prints to one.
        throw SystemError("cannot write " + ToUtf8(outputFile));
    }

    std::wstring spooled = spooled_.Path();
    wchar_t dataType[] = L"RAW";
    id_ = StartJob(printer, {title.data(), spooled.data(), dataType});
    if (!id_) throw SystemError("the spooler refuses the job");
    open_ = true;
}

SpoolJob::~SpoolJob()
{
    if (!open_) return;
    const KernelHandle turn = TakeTurnAtSpooler();
    EndDocPrinter(printer_);
}

void SpoolJob::Finish()
{
    open_ = false;
    const KernelHandle turn = TakeTurnAtSpooler();
    if (!EndDocPrinter(printer_)) throw SystemError("the spooler cannot finish the job");
    // A port that is not a file, such as a network address, leads nowhere here.
    if (IsEmptyFile(spooled_.Path()) || (toPort_ && FolderOf(destination_).empty())) return;
    const bool delivered = toPort_ && FileExists(destination_)
                               ? Append(spooled_.Path(), destination_)
                               : MoveFileExW(spooled_.Path().c_str(), destination_.c_str(),
                                             MOVEFILE_REPLACE_EXISTING | MOVEFILE_COPY_ALLOWED);
    if (!delivered) throw SystemError("cannot write " + ToUtf8(destination_));
}

} // namespace kt::host
