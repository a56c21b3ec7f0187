// The page for colour, resolution and rendering.
#pragma once

#include "common/resources/quality.h"
#include "sheets/framework/lists.h"
#include "sheets/framework/pages.h"

namespace kt::sheets {

class CQualityColorPage : public CPreviewPage {
public:
    explicit CQualityColorPage(SHEET_CONTEXT& context) : CPreviewPage(IDD_QUALITY_COLOR, context) {}

private:
    void OnInitDialog() override;
    void RefreshControls() override;

    void SetUpColor();
    void SetUpSliders();
    void RefreshColorMatching();
    void OnColorMatchingChosen(uint16_t matching);
    void OnResolutionChosen(uint16_t option);

    CIconComboBox colorMode_{*this, IDC_COLOR_MODE};
    ui::ComboBox colorMatching_{*this, IDC_COLOR_MATCHING};
    CIconComboBox resolution_{*this, IDC_RESOLUTION};
    CIconComboBox printQuality_{*this, IDC_PRINT_QUALITY};
    CIconComboBox rasterMode_{*this, IDC_RASTER_MODE};
    CIconComboBox renderMode_{*this, IDC_RENDER_MODE};
    ui::Slider threshold_{*this, IDC_THRESHOLD};
    ui::Slider density_{*this, IDC_DENSITY};
    ui::Button saveToner_{*this, IDC_SAVE_TONER};
    ui::Button blackText_{*this, IDC_BLACK_TEXT};
    ui::Button smoothEdges_{*this, IDC_SMOOTH_EDGES};
    ui::Button finePatterns_{*this, IDC_FINE_PATTERNS};
    ui::Button fonts_{*this, IDC_OPEN_TRUETYPE_FONTS};
};

} // namespace kt::sheets
