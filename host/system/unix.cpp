#include "host/system/unix.h"

#include "common/system/files.h"
#include "common/system/library.h"
#include "host/system/error.h"

#include <cstdlib>

namespace kt::host {
namespace {

constexpr DWORD kPatienceMs = 120'000;

/// Calls one of Wine's two path converters, which answer in a block of the process heap.
template <class To, class From>
std::basic_string<To> Convert(const char* converter, const From* path)
{
    auto* convert = FindExport<To* __cdecl(const From*)>(GetModuleHandleW(L"kernel32.dll"), converter);
    To* converted = convert ? convert(path) : nullptr;
    const ScopeExit release([=] { HeapFree(GetProcessHeap(), 0, converted); });
    return std::basic_string<To>(TextOrEmpty(converted));
}

/// One argument of a command line, as the C runtime will split it again: in quotes, with the backslashes in front of
/// a quote doubled and the quote escaped.
std::wstring Quoted(const std::wstring& argument)
{
    std::wstring quoted = L"\"";
    size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        quoted.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        quoted += c;
        backslashes = 0;
    }
    return quoted.append(2 * backslashes, L'\\') + L'"';
}

} // namespace

std::wstring WindowsPath(const std::wstring& unixPath)
{
    if (unixPath.starts_with(L'/')) return Convert<wchar_t>("wine_get_dos_file_name", ToUtf8(unixPath).c_str());
    wchar_t path[MAX_PATH] = {};
    return GetFullPathNameW(unixPath.c_str(), MAX_PATH, path, nullptr) < MAX_PATH ? path : unixPath;
}

std::wstring UnixPath(const std::wstring& windowsPath)
{
    return ToWide(Convert<char>("wine_get_unix_file_name", windowsPath.c_str()), CP_UTF8);
}

TemporaryFile::TemporaryFile()
{
    wchar_t folder[MAX_PATH] = {}, path[MAX_PATH] = {};
    if (!GetTempPathW(MAX_PATH, folder) || !GetTempFileNameW(folder, L"kt", 0, path))
        throw SystemError("cannot make a temporary file");
    path_ = path;
}

TemporaryFile::~TemporaryFile()
{
    const KeptLastError keptError;
    DeleteFileW(path_.c_str());
}

int RunUnixProgram(const std::vector<std::wstring>& command)
{
    // Wine starts a Linux program but gives no handle to wait for, so a shell leaves the status in a file. The
    // arguments reach the shell as its parameters, never as text of its script.
    const TemporaryFile status;
    std::wstring line = LR"(sh -c "\"$@\" >/dev/null 2>&1; echo $? >\"$0\"" ")" + UnixPath(status.Path()) + L'"';
    for (const std::wstring& argument : command)
        line += L' ' + Quoted(argument);

    STARTUPINFOW startup = {.cb = sizeof startup};
    PROCESS_INFORMATION process = {};
    if (!CreateProcessW(WindowsPath(L"/bin/sh").c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process))
        throw SystemError("cannot run " + ToUtf8(command.front()));

    for (const DWORD start = GetTickCount(); GetTickCount() - start < kPatienceMs; Sleep(2)) {
        const std::string text(AsText(ReadWholeFile(status.Path()).value_or(Bytes())));
        if (text.ends_with('\n')) return std::atoi(text.c_str());
    }
    throw Error(ToUtf8(command.front()) + " does not end");
}

} // namespace kt::host
