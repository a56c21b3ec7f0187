// The two pictures of the watermark editor: the page with its watermark, and the sample of the colour.
#pragma once

#include "common/model/model_data.h"
#include "common/settings/devmode.h"
#include "platform/ui/controls.h"

namespace kt::sheets {

/// How far the centre of a watermark can be from that of the page, in percent of the page.
inline constexpr ui::Range kWatermarkOffsets = {-50, 50};
inline constexpr ui::Range kWatermarkPoints = {8, 500};

/// The user can drag the watermark across it.
class CWatermarkPreview : public ui::Canvas {
public:
    using Canvas::Canvas;

    void SetPaper(const MODEL_BINDING& binding, const DRIVER_DEVMODE& dm);
    void SetWatermark(const WATERMARK_RECORD& watermark);
    /// Hands each new position, within `kWatermarkOffsets`, to `handler`.
    void OnDrag(std::function<void(POINT)> handler) { dragged_ = std::move(handler); }

private:
    void Paint(HDC dc, const RECT& area) override;
    ui::Reply OnMessage(const ui::Message& message) override;
    void DrawPage(HDC dc) const;
    void DrawWatermark(HDC dc) const;
    void TrackPoint(POINT point) const;
    bool IsCursorOnPage() const;

    RECT page_{};
    int paperWidth_ = 0; ///< Across the page as it is shown, in 0.1 mm.
    WATERMARK_RECORD watermark_{};
    std::function<void(POINT)> dragged_;
};

/// A label on a background of any colour.
class CScrollingLabel : public ui::Canvas {
public:
    using Canvas::Canvas;

    void SetBackColor(COLORREF color);

private:
    void Paint(HDC dc, const RECT& area) override;

    COLORREF background_ = GetSysColor(COLOR_BTNFACE);
};

} // namespace kt::sheets
