// The picture of what the settings will print: the sheet with its layout and finishing, the papers' names, and an
// icon for each setting that is worth a mention.
#pragma once

#include "common/ui/drawing.h"
#include "platform/ui/controls.h"
#include "sheets/framework/sheet_context.h"

namespace kt::sheets {

/// On a page the picture has room below it for the printer-status button.
enum class PreviewMode { Page = 1, Dialog = 2 };

/// A static control. Attaching it gives it its size: 250 x 365 pixels on a page, 250 x 325 in a dialog.
class CSettingsPreview : public ui::Canvas {
public:
    using Canvas::Canvas;

    /// Shows `dm`, which must outlive the control, or else the context's working DEVMODE. Call it once.
    void Attach(const SHEET_CONTEXT& context, PreviewMode mode, const DRIVER_DEVMODE* dm = nullptr);
    /// Call it after every change of the DEVMODE.
    void Invalidate() const;
    /// The top left corner of the room for the printer-status button.
    POINT GetButtonPosition() const;

private:
    void Paint(HDC dc, const RECT& area) override;
    void DrawBaseBitmap(HDC dc);
    void DrawPaperText(HDC dc) const;
    void DrawSettingIcons(HDC dc) const;

    const SHEET_CONTEXT* context_ = nullptr;
    const DRIVER_DEVMODE* dm_ = nullptr;
    OwnedBitmap background_;
    std::optional<BitmapDc> backdrop_; ///< The background as it looks on a dialog of `backdropColor_`.
    COLORREF backdropColor_ = 0;
    COLORREF keyColor_ = 0; ///< What is left out of every picture.
};

} // namespace kt::sheets
