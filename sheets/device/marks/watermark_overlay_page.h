// The page that switches the watermark and the overlay form on and off, and opens the dialogs that choose them.
#pragma once

#include "common/resources/marks.h"
#include "sheets/framework/pages.h"

namespace kt::sheets {

class CWatermarkOverlayPage : public CPreviewPage {
public:
    explicit CWatermarkOverlayPage(SHEET_CONTEXT& context) : CPreviewPage(IDD_WATERMARK_OVERLAY, context) {}

    static bool IsOffered(const SHEET_CONTEXT& context)
    {
        return HasAny(context.dmWorking.pdCapsB, CapsB::Watermark | CapsB::Overlay);
    }

private:
    void OnInitDialog() override;
    void RefreshControls() override;

    void OnWatermarkCheck();
    void EditWatermark();
    void OnOverlayCheck();
    void EditOverlay();
    std::wstring DescribeWatermark() const;
    std::wstring DescribeOverlay() const;
    bool CanUse(CapsB capability, Feature feature) const;

    OverlayFlags rememberedMode_ = OverlayFlags::Print; ///< What the overlay was when it was switched off.

    ui::Button watermark_{*this, IDC_WATERMARK_ON};
    ui::Button overlay_{*this, IDC_OVERLAY_ON};
};

} // namespace kt::sheets
