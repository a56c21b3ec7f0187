/*
 * Builds paths, inspects and lists files, and reads or writes them whole. Files are opened through
 * OpenForReading, which shares everything, and OpenForWriting, which shuts out other writers;
 * TakeLockFile turns that exclusion into a lock. Saving goes through a temporary file that is
 * written, flushed, closed and then renamed over the target, in that order. Several functions act
 * on the thread's last error, so it has to survive the closing of handles.
 */
#include "common/system/files.h"

#include "common/base/format.h"
#include "common/base/strings.h"

namespace kt {
namespace {

/// A new file beside `path`, because a file moves in one step only within its volume.
KernelHandle CreateTemporaryBeside(const std::wstring& path, std::wstring& temporary)
{
    constexpr DWORD kAttempts = 100;
    for (DWORD attempt = 0; attempt < kAttempts; ++attempt) {
        // Thread 0x1a4 tries ~1a4.0, then ~1a4.1 and so on up to ~1a4.63. CREATE_NEW refuses a
        // name in use, and only that refusal leads to another attempt.
        temporary = FolderOf(path) + Format(L"~%x.%x", GetCurrentThreadId(), attempt);
        KernelHandle file = OpenForWriting(temporary, CREATE_NEW);
        if (file || GetLastError() != ERROR_FILE_EXISTS) return file;
    }
    return {};
}

} // namespace

std::wstring JoinPath(std::wstring_view folder, std::wstring_view name)
{
    if (folder.empty() || name.empty()) return {};
    std::wstring path(folder);
    if (!path.ends_with(L'\\')) path += L'\\';
    path += name;
    // MAX_PATH counts the terminating null, so 259 characters is the longest path that passes.
    return path.size() < MAX_PATH ? path : std::wstring();
}

std::wstring FolderOf(std::wstring_view path)
{
    // Without a separator find_last_of gives npos, and adding 1 wraps to 0: a bare name has no
    // folder.
    return std::wstring(path.substr(0, path.find_last_of(L"\\/") + 1));
}

std::wstring FileNameOf(std::wstring_view path)
{
    return std::wstring(path.substr(path.find_last_of(L"\\/") + 1));
}

bool FileExists(const std::wstring& path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool FolderExists(const std::wstring& path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool IsSameFile(const std::wstring& first, const std::wstring& second)
{
    // Both stay open, since some file systems number only the files that are.
    const KernelHandle firstFile = OpenForReading(first);
    const KernelHandle secondFile = OpenForReading(second);
    BY_HANDLE_FILE_INFORMATION a{};
    BY_HANDLE_FILE_INFORMATION b{};
    if (!GetFileInformationByHandle(firstFile.get(), &a) || !GetFileInformationByHandle(secondFile.get(), &b))
        return EqualsIgnoringCase(first, second);
    return a.dwVolumeSerialNumber == b.dwVolumeSerialNumber && a.nFileIndexHigh == b.nFileIndexHigh &&
           a.nFileIndexLow == b.nFileIndexLow;
}

void MakeWritable(const std::wstring& path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    // INVALID_FILE_ATTRIBUTES has every bit set, so it must be ruled out before the read-only bit
    // is tested.
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
        SetFileAttributesW(path.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY);
}

std::vector<std::wstring> FilesIn(const std::wstring& folder, std::wstring_view pattern)
{
    std::vector<std::wstring> paths;
    WIN32_FIND_DATAW entry;
    const FindHandle search(NullIfInvalid(FindFirstFileW(JoinPath(folder, pattern).c_str(), &entry)));
    for (bool found = bool(search); found; found = FindNextFileW(search.get(), &entry))
        if (!(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) paths.push_back(JoinPath(folder, entry.cFileName));
    return paths;
}

bool CreateFolders(const std::wstring& path)
{
    if (FolderExists(path)) return true;
    if (path.empty()) return false;
    CreateFolders(FolderOf(std::wstring_view(path).substr(0, path.size() - 1)));
    if (CreateDirectoryW(path.c_str(), nullptr)) return true;
    // Another process may have been quicker.
    return GetLastError() == ERROR_ALREADY_EXISTS && FolderExists(path);
}

KernelHandle OpenForReading(const std::wstring& path)
{
    constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    return KernelHandle(NullIfInvalid(
        CreateFileW(path.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)));
}

KernelHandle OpenForWriting(const std::wstring& path, DWORD disposition)
{
    // A second writer fails with ERROR_SHARING_VIOLATION, the error that TakeLockFile waits on.
    return KernelHandle(NullIfInvalid(CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, disposition,
                                                  FILE_ATTRIBUTE_NORMAL, nullptr)));
}

KernelHandle TakeLockFile(const std::wstring& path)
{
    constexpr DWORD kPatience = 30'000, kPause = 10; // milliseconds
    for (const DWORD start = GetTickCount();; Sleep(kPause)) {
        KernelHandle lock = OpenForWriting(path, OPEN_ALWAYS);
        // The unsigned difference stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10
        // is 32 ms. Any other error ends the wait at once.
        if (lock || GetLastError() != ERROR_SHARING_VIOLATION || GetTickCount() - start > kPatience) return lock;
    }
}

bool WriteAll(HANDLE file, ByteSpan bytes)
{
    DWORD written = 0;
    if (!bytes.empty() && !WriteFile(file, bytes.data(), bytes.size(), &written, nullptr)) return false;
    // WriteFile can succeed with fewer bytes and set no error, so one is supplied.
    if (written != bytes.size()) SetLastError(ERROR_DISK_FULL);
    return written == bytes.size();
}

std::optional<Bytes> ReadWholeFile(const std::wstring& path)
{
    const KernelHandle file = OpenForReading(path);
    LARGE_INTEGER size{};
    if (!file || !GetFileSizeEx(file.get(), &size)) return std::nullopt;
    // The limit makes LowPart hold the whole size.
    if (size.QuadPart > INT32_MAX) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return std::nullopt;
    }

    Bytes contents(size.LowPart);
    DWORD read = 0;
    if (!contents.empty() && !ReadFile(file.get(), contents.data(), contents.size(), &read, nullptr))
        return std::nullopt;
    // The file can shrink between the size query and the read.
    if (read != contents.size()) {
        SetLastError(ERROR_HANDLE_EOF);
        return std::nullopt;
    }
    return contents;
}

std::optional<Bytes> ReadFileOrEmpty(const std::wstring& path)
{
    if (auto contents = ReadWholeFile(path)) return contents;
    const DWORD error = GetLastError();
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return Bytes();
    return std::nullopt;
}

bool ReplaceWholeFile(const std::wstring& path, ByteSpan contents)
{
    // With an empty path the temporary file would land in the current directory.
    if (path.empty()) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return false;
    }
    std::wstring temporary;
    KernelHandle file = CreateTemporaryBeside(path, temporary);
    if (!file) return false;

    const bool written = WriteAll(file.get(), contents) && FlushFileBuffers(file.get());
    // MoveFileExW would fail on a file still open here, since OpenForWriting does not share
    // deletion.
    file.reset();
    if (written && MoveFileExW(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING)) return true;

    // Holds the error of the write or move, which DeleteFileW could overwrite, and restores it on
    // return.
    const KeptLastError reason;
    DeleteFileW(temporary.c_str());
    return false;
}

} // namespace kt
