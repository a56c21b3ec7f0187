/*
 * Keeps one text source for each control and asks it when the tip is about to show. Add registers
 * the control under its handle with a callback in place of a text, the tip window then notifies
 * the dialog, and Answer finds the source by that handle. Destroy ends the tip window and forgets
 * the sources.
 */
#include "platform/ui/tool_tip.h"

#include <commctrl.h>

namespace kt::ui {

bool ToolTip::Add(Window control, TextSource text)
{
    if (!dialog_ || !control) return false;
    if (!window_) {
        window_ = CreateWindowExW(0, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT,
                                  CW_USEDEFAULT, CW_USEDEFAULT, dialog_.Handle(), nullptr, nullptr, nullptr);
    }
    const bool isNew = sources_.insert_or_assign(control.Handle(), std::move(text)).second;
    // The control is registered already and its text is fetched through the map, so replacing the
    // source is enough.
    if (!isNew) return true;

    TOOLINFOW tool{};
    // The older common controls refuse the record at its full size.
    tool.cbSize = TTTOOLINFOW_V1_SIZE;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = dialog_.Handle();
    tool.uId = reinterpret_cast<UINT_PTR>(control.Handle());
    tool.lpszText = LPSTR_TEXTCALLBACKW;
    return window_.Send(TTM_ADDTOOLW, 0, &tool) != 0;
}

bool ToolTip::Add(Window control, std::wstring text)
{
    return Add(control, [text = std::move(text)] { return text; });
}

Reply ToolTip::Answer(NMHDR& notification)
{
    if (notification.code != TTN_GETDISPINFOW || notification.hwndFrom != window_.Handle()) return {};
    const auto source = sources_.find(reinterpret_cast<HWND>(notification.idFrom));
    if (source == sources_.end()) return {};
    // The tip window reads the text through a pointer after the return, so it has to stay in a
    // member.
    shownText_ = source->second();
    reinterpret_cast<NMTTDISPINFOW&>(notification).lpszText = shownText_.data();
    return 0;
}

void ToolTip::Destroy()
{
    if (window_) DestroyWindow(window_.Handle());
    window_ = {};
    sources_.clear();
}

} // namespace kt::ui
