#include "common/interfaces/despool_request.h"

#include "common/base/byte_reader.h"
#include "common/base/format.h"
#include "common/base/strings.h"
#include "common/system/files.h"
#include "common/system/os_version.h"

namespace kt {
namespace {

std::wstring JobInfoFolder()
{
    wchar_t buffer[MAX_PATH]{};
    if (GetTempPathW(MAX_PATH, buffer) >= MAX_PATH) return {};

    std::wstring folder = buffer;
    if (folder.ends_with(L'\\')) folder.pop_back();
    const bool needsLow = IsVistaOrLater() && !EqualsIgnoringCase(FileNameOf(folder), L"Low");
    return needsLow ? JoinPath(folder, L"Low") : folder;
}

} // namespace

std::wstring JobInfoPath(uint32_t jobNumber)
{
    return JoinPath(JobInfoFolder(), Format(L"QEX%05u.QPI", jobNumber));
}

bool WriteJobInfoFile(uint32_t jobNumber, const JOB_INFO_FILE& info)
{
    const std::wstring path = JobInfoPath(jobNumber);
    return CreateFolders(FolderOf(path)) && ReplaceWholeFile(path, BytesOf(info));
}

std::optional<JOB_INFO_FILE> TakeJobInfoFile(uint32_t jobNumber)
{
    const std::wstring path = JobInfoPath(jobNumber);
    const auto contents = ReadWholeFile(path);
    if (!contents) return std::nullopt;
    DeleteFileW(path.c_str());

    ByteReader reader(*contents);
    auto info = reader.Read<JOB_INFO_FILE>();
    if (!reader.Ok() || info.version != JOB_INFO_FILE().version) return std::nullopt;
    Terminate(info.directory);
    Terminate(info.dataFile);
    return info;
}

} // namespace kt
