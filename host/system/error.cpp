/*
 * Turns the thread's last error into an `Error` with a readable reason.
 */
#include "host/system/error.h"

#include "common/base/strings.h"

namespace kt::host {

Error SystemError(const std::string& what)
{
    // Taken first, since later calls may overwrite it.
    const DWORD code = GetLastError();
    std::string reason = ToUtf8(SystemErrorText(code));
    reason.erase(reason.find_last_not_of(". ") + 1);
    return Error(what + ": " + (reason.empty() ? "error " + std::to_string(code) : reason));
}

} // namespace kt::host
