/*
 * Fits a sheet of paper into a preview area with whole-number arithmetic.
 */
#include "sheets/device/marks/page_picture.h"

#include "platform/ui/window.h"

#include <algorithm>

namespace kt::sheets {

RECT PlacePaper(const RECT& area, PaperSize paper, PaperSize largest, bool landscape, int percent)
{
    if (largest.width <= 0 || largest.length <= 0 || paper.width <= 0 || paper.length <= 0) return {};
    if (landscape) {
        std::swap(paper.width, paper.length);
        std::swap(largest.width, largest.length);
    }
    const int perMille = 10 * percent;
    // In thousandths of a pixel per paper unit. For a 200 by 200 area, 80 percent and a largest
    // paper of 2970 by 4318, this is the lesser of 53 and 37, and a paper of 2100 by 2970 becomes
    // 76 by 108.
    const int scale =
        std::min(ui::Width(area) * perMille / largest.width, ui::Height(area) * perMille / largest.length);
    const POINT center = {(area.left + area.right) / 2, (area.top + area.bottom) / 2};
    const SIZE half = {paper.width * scale / 1000 / 2, paper.length * scale / 1000 / 2};
    return {center.x - half.cx, center.y - half.cy, center.x + half.cx, center.y + half.cy};
}

} // namespace kt::sheets
