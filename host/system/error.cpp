#include "host/system/error.h"

namespace kt::host {

Error SystemError(const std::string& what)
{
    const DWORD code = GetLastError();
    wchar_t buffer[256] = {};
    FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_MAX_WIDTH_MASK, nullptr,
                   code, 0, buffer, std::size(buffer), nullptr);
    std::string reason = ToUtf8(buffer);
    reason.erase(reason.find_last_not_of(". ") + 1);
    return Error(what + ": " + (reason.empty() ? "error " + std::to_string(code) : reason));
}

} // namespace kt::host
