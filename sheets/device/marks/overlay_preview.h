// A picture of an overlay form, played from its file.
#pragma once

#include "common/jobs/overlay_file.h"
#include "common/ui/drawing.h"
#include "platform/ui/controls.h"
#include "sheets/framework/sheet_context.h"

namespace kt::sheets {

class COverlayPreview : public ui::Canvas {
public:
    using Canvas::Canvas;

    /// An empty name shows nothing. False for a form that cannot be shown, which gets a picture that says so.
    bool ShowForm(const SHEET_CONTEXT& context, std::wstring_view name);

private:
    void Paint(HDC dc, const RECT& area) override;
    bool Play(const SHEET_CONTEXT& context, const Overlay& overlay);

    bool damaged_ = false;
    RECT page_{};
    std::optional<BitmapDc> picture_;
};

} // namespace kt::sheets
