/*
 * Makes a property sheet taller by resizing the sheet, its tabs and one page by the same amount
 * and pushing the buttons down, then moves the sheet up if it has come to reach too low.
 */
#include "sheets/document/paper/sheet_growth.h"

#include <prsht.h>

#include <algorithm>

namespace kt::sheets {
namespace {

constexpr int kApplyButton = 0x3021;
constexpr int kSheetButtons[] = {IDOK, IDCANCEL, kApplyButton, IDHELP};

/// Pages have the id 0.
bool HasForeignControls(ui::Window sheet, ui::Window tabs)
{
    return std::ranges::any_of(sheet.Children(), [&](ui::Window child) {
        return child.Id() != 0 && child.Id() != tabs.Id() && !std::ranges::count(kSheetButtons, child.Id());
    });
}

void KeepOnScreen(ui::Window sheet)
{
    RECT rect = sheet.ScreenRect();
    const ui::Window desktop = GetDesktopWindow();
    const ui::Window taskbar = FindWindowW(L"Shell_traywnd", nullptr);
    if (KeepRectAboveTaskbar(rect, desktop.ScreenRect(), taskbar.ScreenRect())) sheet.MoveTo(rect.left, rect.top);
}

} // namespace

bool KeepRectAboveTaskbar(RECT& rect, const RECT& desktop, const RECT& taskbar)
{
    constexpr int kGap = 2;
    // Only a bar across the full width at the bottom counts. For one at the side or top, the
    // desktop's edge is the limit.
    const bool alongBottom = taskbar.left <= desktop.left && taskbar.right >= desktop.right &&
                             taskbar.top > desktop.top && taskbar.bottom >= desktop.bottom;
    const int limit = alongBottom ? taskbar.top : desktop.bottom;
    if (rect.top <= desktop.top || rect.bottom <= limit) return false;
    // Both shifts are negative or 0, so the larger is the shorter way up. With a limit of 1040, a
    // rect from 100 to 1100 moves by max(-62, -100) = -62; starting at 30, it stops after 30.
    OffsetRect(&rect, 0, std::max(limit - kGap - rect.bottom, desktop.top - rect.top));
    return true;
}

bool GrowSheet(ui::Window page, int pixels)
{
    const ui::Window sheet = page.Parent();
    const ui::Window tabs = reinterpret_cast<HWND>(sheet.Send(PSM_GETTABCONTROL));
    // Checked before the first resize, so false means that nothing was changed.
    if (HasForeignControls(sheet, tabs)) return false;

    for (const ui::Window& window : {sheet, tabs, page}) {
        const RECT bounds = window.Bounds();
        window.Resize(ui::Width(bounds), ui::Height(bounds) + pixels);
    }
    for (const int id : kSheetButtons)
        ui::Window(GetDlgItem(sheet.Handle(), id)).MoveBy(0, pixels);
    KeepOnScreen(sheet);
    return true;
}

} // namespace kt::sheets
