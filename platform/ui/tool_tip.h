// The tool tips of one dialog.
#pragma once

#include "platform/ui/window.h"

#include <functional>
#include <map>

namespace kt::ui {

/// Creates its window with the first tip, and watches the mouse over the controls by itself.
class ToolTip {
public:
    /// Gives the text each time that the tip is about to show.
    using TextSource = std::function<std::wstring()>;

    explicit ToolTip(const Window& dialog) : dialog_(dialog) {}
    ToolTip(const ToolTip&) = delete;
    ToolTip& operator=(const ToolTip&) = delete;

    /// Gives a control its tip, or replaces the one it has.
    bool Add(Window control, TextSource text);
    bool Add(Window control, std::wstring text);

private:
    friend class Dialog;

    Reply Answer(NMHDR& notification);
    void Destroy();

    const Window& dialog_;
    Window window_;
    std::map<HWND, TextSource> sources_;
    std::wstring shownText_;
};

} // namespace kt::ui
