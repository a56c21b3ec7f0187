// Message boxes of the driver, answered without a window.
#pragma once

#include "host/system/redirect.h"

#include <functional>
#include <string>

namespace kt::host {

struct Message {
    std::wstring text;
    std::wstring caption;
    UINT style = 0;
};

/// The button that Enter would press.
int DefaultAnswer(UINT style);

/// While it lives, the message boxes of hosted modules go to `answer`, which returns IDOK or another button.
class MessageBoxHandler : Pinned {
public:
    explicit MessageBoxHandler(std::function<int(const Message&)> answer);
    ~MessageBoxHandler();

private:
    static int WINAPI ShowW(HWND, LPCWSTR text, LPCWSTR caption, UINT style);
    static int WINAPI ShowA(HWND, LPCSTR text, LPCSTR caption, UINT style);

    static inline MessageBoxHandler* current_ = nullptr;

    std::function<int(const Message&)> answer_;
    MessageBoxHandler* outer_;
    Redirection wide_{"MessageBoxW", ShowW};
    Redirection narrow_{"MessageBoxA", ShowA};
};

} // namespace kt::host
