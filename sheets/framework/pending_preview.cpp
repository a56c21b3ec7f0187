#include "sheets/framework/settings_preview.h"

namespace kt::sheets {

void CSettingsPreview::Attach(const SHEET_CONTEXT& context, PreviewMode mode, const DRIVER_DEVMODE* dm)
{
    context_ = &context;
    dm_ = dm ? dm : &context.dmWorking;
    Resize(250, mode == PreviewMode::Page ? 365 : 325);
}

void CSettingsPreview::Invalidate() const
{
    Repaint(false);
}

POINT CSettingsPreview::GetButtonPosition() const
{
    return {70, 335};
}

void CSettingsPreview::Paint(HDC dc, const RECT& area)
{
    FrameRect(dc, &area, GetSysColorBrush(COLOR_BTNSHADOW));
}

} // namespace kt::sheets
