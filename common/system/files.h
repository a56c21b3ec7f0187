// Paths and whole files. Whatever fails here leaves the reason in the thread's last error.
#pragma once

#include "common/base/bytes.h"
#include "common/system/handles.h"

#include <optional>
#include <string>

namespace kt {

/// `name` inside `folder`. Empty, which opens nothing, when either is empty or the path would not fit MAX_PATH.
std::wstring JoinPath(std::wstring_view folder, std::wstring_view name);

/// The folder of a path, with its closing backslash; empty for a bare name.
std::wstring FolderOf(std::wstring_view path);
std::wstring FileNameOf(std::wstring_view path);

bool FileExists(const std::wstring& path);
bool FolderExists(const std::wstring& path);

/// Sees through short names, links and mapped drives. Files that cannot be opened are told by their paths.
bool IsSameFile(const std::wstring& first, const std::wstring& second);

/// Clears the read-only attribute of a file that has it.
void MakeWritable(const std::wstring& path);

/// The paths of the files in a folder.
std::vector<std::wstring> FilesIn(const std::wstring& folder, std::wstring_view pattern = L"*");

/// Makes a folder and those above it. True when it exists afterwards.
bool CreateFolders(const std::wstring& path);

/// Opens a file without keeping anybody else from it.
KernelHandle OpenForReading(const std::wstring& path);

/// `disposition` is CREATE_NEW, CREATE_ALWAYS or another of CreateFile's.
KernelHandle OpenForWriting(const std::wstring& path, DWORD disposition);

/// Waits until nobody else holds the lock file at `path`, and holds it while the handle lives. Unlike a named mutex it
/// reaches across sessions and integrity levels. Null when it cannot be made, or is not free within half a minute.
KernelHandle TakeLockFile(const std::wstring& path);

/// A short write is a failure.
bool WriteAll(HANDLE file, ByteSpan bytes);

std::optional<Bytes> ReadWholeFile(const std::wstring& path);

/// For the lists that a user keeps: a file that does not exist yet reads as empty. Nothing is answered for one that
/// exists but cannot be read, and such a file must not be saved over.
std::optional<Bytes> ReadFileOrEmpty(const std::wstring& path);

/// Writes a temporary file and puts it in place in one step, so that a failure leaves the old file as it was.
bool ReplaceWholeFile(const std::wstring& path, ByteSpan contents);

} // namespace kt
