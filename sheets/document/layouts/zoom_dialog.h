// Printing each page at a percentage of its size, at one of nine places on the sheet.
#pragma once

#include "sheets/core/layout_limits.h"
#include "sheets/document/layouts/layout_dialog.h"
#include "sheets/framework/edits.h"

namespace kt::sheets {

class CZoomDialog : public CLayoutDialog {
public:
    CZoomDialog(SHEET_CONTEXT& context, ui::Window parent) : CLayoutDialog(IDD_ZOOM, LayoutMode::Zoom, context, parent)
    {}

private:
    void SetUpControls() override;
    void OnOutputPaperChanged() override;
    void RefreshControls() override;
    void SetUpAnchors();
    void ShowLimits();

    CSignedNumberEdit percent_{*this, IDC_ZOOM};
    ui::Spin spin_{*this, IDC_ZOOM_SPIN};
    ZoomLimits limits_;
};

} // namespace kt::sheets
