// Files and programs, those of the Linux system beneath Wine among them.
#pragma once

#include <string>
#include <vector>

namespace kt::host {

/// The Windows name of a Linux path, which need not exist. A relative path starts at the current folder.
std::wstring WindowsPath(const std::wstring& unixPath);

/// The Linux name of a file whose folder exists.
std::wstring UnixPath(const std::wstring& windowsPath);

/// A file in the temporary folder that goes with its owner.
class TemporaryFile {
public:
    TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    ~TemporaryFile();

    const std::wstring& Path() const { return path_; }

private:
    std::wstring path_;
};

/// Runs a Linux program, silenced, and answers its exit status. Throws `Error` when it does not start or end.
int RunUnixProgram(const std::vector<std::wstring>& command);

} // namespace kt::host
