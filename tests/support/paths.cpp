/*
 * Finds files relative to the folder of the running program, and hands out numbered scratch
 * folders.
 */
#include "tests/support/paths.h"

#include "common/base/format.h"
#include "common/system/files.h"
#include "common/system/library.h"

namespace kt::test {

std::wstring DriverFile(std::wstring_view name)
{
    std::wstring programFolder = FolderOf(ModulePath(nullptr));
    // Without its closing backslash the folder reads as a file's path, so the next `FolderOf`
    // gives its parent.
    programFolder.pop_back();
    return FolderOf(programFolder) + L"driver\\" + std::wstring(name);
}

std::wstring TestFile(std::wstring_view name)
{
    return FolderOf(ModulePath(nullptr)) + std::wstring(name);
}

std::wstring NewScratchFolder()
{
    static int count = 0;
    const std::wstring folder = Format(L"C:\\scratch\\%u-%d\\", GetCurrentProcessId(), ++count);
    CreateFolders(folder);
    return folder;
}

} // namespace kt::test
