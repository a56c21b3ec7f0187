#include "host/system/message_boxes.h"

#include "common/base/strings.h"

namespace kt::host {

int DefaultAnswer(UINT style)
{
    // By the style's type, MB_OK to MB_CANCELTRYCONTINUE.
    constexpr int kButtons[][3] = {
        {IDOK, IDOK, IDOK},   {IDOK, IDCANCEL, IDOK},       {IDABORT, IDRETRY, IDIGNORE},       {IDYES, IDNO, IDCANCEL},
        {IDYES, IDNO, IDYES}, {IDRETRY, IDCANCEL, IDRETRY}, {IDCANCEL, IDTRYAGAIN, IDCONTINUE},
    };
    const UINT type = style & MB_TYPEMASK;
    const UINT button = (style & MB_DEFMASK) / MB_DEFBUTTON2;
    return type < std::size(kButtons) && button < std::size(kButtons[0]) ? kButtons[type][button] : IDOK;
}

MessageBoxHandler::MessageBoxHandler(std::function<int(const Message&)> answer)
    : answer_(std::move(answer)), outer_(std::exchange(current_, this))
{}

MessageBoxHandler::~MessageBoxHandler()
{
    current_ = outer_;
}

int MessageBoxHandler::ShowW(HWND, LPCWSTR text, LPCWSTR caption, UINT style)
{
    return current_->answer_({std::wstring(TextOrEmpty(text)), std::wstring(TextOrEmpty(caption)), style});
}

int MessageBoxHandler::ShowA(HWND, LPCSTR text, LPCSTR caption, UINT style)
{
    return current_->answer_({ToWide(TextOrEmpty(text)), ToWide(TextOrEmpty(caption)), style});
}

} // namespace kt::host
