// How the host gives up: with one line for the user.
#pragma once

#include "common/base/strings.h"

#include <stdexcept>
#include <string>

namespace kt::host {

/// Its text is UTF-8 and has no line end.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline std::string ToUtf8(std::wstring_view text)
{
    return ToAnsi(text, CP_UTF8);
}

/// `what`, followed by the system's words for the thread's last error.
Error SystemError(const std::string& what);

} // namespace kt::host
