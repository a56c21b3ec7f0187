#include "common/jobs/job_files.h"

#include "common/base/byte_reader.h"
#include "common/base/format.h"
#include "common/system/files.h"

namespace kt {
namespace {

void DeleteFilesIn(const std::wstring& folder)
{
    // A link in the folder's place leads to files that are not the job's.
    if (GetFileAttributesW(folder.c_str()) & FILE_ATTRIBUTE_REPARSE_POINT) return;

    for (const std::wstring& path : FilesIn(folder))
        DeleteFileW(path.c_str());
}

} // namespace

std::wstring SpoolFolderIn(std::wstring_view workingFolder)
{
    return JoinPath(workingFolder, L"spool");
}

JobFiles::JobFiles(std::wstring spoolFolder, uint32_t jobNumber)
    : spoolFolder_(std::move(spoolFolder)), jobNumber_(jobNumber)
{}

std::wstring JobFiles::Named(std::wstring_view pattern) const
{
    return JoinPath(spoolFolder_, Format(pattern, jobNumber_));
}

std::wstring JobFiles::IndexPath() const
{
    return Named(L"QEX%05u.SPL");
}

std::wstring JobFiles::FontTablePath() const
{
    return Named(L"QEX%05u.FON");
}

std::wstring JobFiles::Folder() const
{
    return Named(L"QEX%05u");
}

std::wstring JobFiles::PagePath(uint32_t page) const
{
    return JoinPath(Folder(), Format(L"EMF%05u.DAT", page));
}

std::wstring JobFiles::FontPath(uint32_t fontId) const
{
    return JoinPath(Folder(), Format(L"F_%08X.TMP", fontId));
}

std::wstring JobFiles::SpoolCopyPath() const
{
    return Named(L"ZRE%05u.SPL");
}

std::wstring JobFiles::ShadowCopyPath() const
{
    return Named(L"ZRE%05u.SHD");
}

std::vector<JOB_FONT_RECORD> JobFiles::ReadFontTable() const
{
    const Bytes table = ReadWholeFile(FontTablePath()).value_or(Bytes());
    return ByteReader(table).ReadArray<JOB_FONT_RECORD>(table.size() / sizeof(JOB_FONT_RECORD));
}

void JobFiles::DeleteFonts() const
{
    for (const JOB_FONT_RECORD& font : ReadFontTable())
        DeleteFileW(FontPath(font.fontId).c_str());
    DeleteFileW(FontTablePath().c_str());
}

void JobFiles::Delete() const
{
    const KeptLastError reason;
    DeleteFonts();
    DeleteFilesIn(Folder());
    RemoveDirectoryW(Folder().c_str());
    // The index reserves the job's number, so it goes last.
    DeleteFileW(IndexPath().c_str());
}

} // namespace kt
