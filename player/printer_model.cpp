#include "player/printer_model.h"

#include "common/base/units.h"
#include "common/model/model_query.h"

#include <algorithm>

namespace kt::player {
namespace {

constexpr int kDefaultResolution = 600;

SIZE Rescaled(SIZE size, int to, int from)
{
    return {LONG(int64_t(size.cx) * to / from), LONG(int64_t(size.cy) * to / from)};
}

std::optional<RenderFlags> RenderFlagsOf(const MODEL_BINDING& model, const ANSI_DEVMODE& page)
{
    if (const auto mode = QueryOne<RENDER_MODE_FLAGS>(model, page.pdRenderMode)) return mode->flags;
    if (const auto resolution = QueryOne<RESOLUTION_RECORD>(model, page.pdResolutionKind)) return resolution->flags;
    return std::nullopt;
}

} // namespace

ModelTraits LoadModelTraits(const MODEL_BINDING& model)
{
    return {.overlay = QueryOrZero<OVERLAY_SUPPORT>(model).flags,
            .watermark = QueryOrZero<WATERMARK_SUPPORT>(model).flags,
            .bookletKeepsSize = Has(QueryOrZero<BOOKLET_RECORD>(model).flags, BookletFlags::KeepPageSize),
            .keepsWhitePages = QueryOrZero<STREAM_RECORD>(model).keepWhite == 1};
}

int LayoutResolution(const MODEL_BINDING& model, const ANSI_DEVMODE& page)
{
    const auto offered = QueryAll<RESOLUTION_RECORD>(model);
    if (!HasCurrentPrivatePart(page) || offered.empty() ||
        std::ranges::count(offered, page.dmPrintQuality, &RESOLUTION_RECORD::x) != 0)
        return page.dmPrintQuality > 0 ? page.dmPrintQuality : kDefaultResolution;

    const int16_t defaultId = QueryOrZero<DEFAULT_ITEM>(model, ModelInfo::Resolutions).id;
    const auto preferred = std::ranges::find(offered, defaultId, &RESOLUTION_RECORD::id);
    return (preferred != offered.end() ? *preferred : offered.front()).x;
}

std::optional<SIZE> PrintableArea(const MODEL_BINDING& model, const Paper& paper, int resolution)
{
    const int modelBase = QueryOrZero<BASE_RESOLUTION>(model).dpi;
    const int base = modelBase > 0 ? modelBase : kDefaultResolution;
    if (resolution == 0) resolution = kDefaultResolution;

    const bool upright = paper.orientation == DMORIENT_PORTRAIT;
    const SIZE ownSize = upright ? SIZE{paper.width, paper.length} : SIZE{paper.length, paper.width};

    SIZE dots;
    PAPER_MARGINS margins;
    if (const auto listed = paper.id != 0 ? QueryOne<PAPER_RECORD>(model, paper.id) : std::nullopt) {
        const PAPER_GEOMETRY& geometry = upright ? listed->portrait : listed->landscape;
        const SIZE listedDots{geometry.sizeDots.width, geometry.sizeDots.length};
        dots =
            Rescaled(paper.HasOwnSize() ? Rescaled(ownSize, base, kTenthsOfMmPerInch) : listedDots, resolution, base);
        margins = geometry.margins;
    } else if (const auto custom = QueryOne<CUSTOM_PAPER_RECORD>(model, ModelInfo::CustomPaper)) {
        dots = Rescaled(ownSize, resolution, kTenthsOfMmPerInch);
        margins = (upright ? custom->portrait : custom->landscape).sheet;
    } else {
        return std::nullopt;
    }

    const SIZE margin = Rescaled({margins.left, margins.top}, resolution, base);
    const SIZE area{dots.cx - 2 * margin.cx, dots.cy - 2 * margin.cy};
    if (area.cx <= 0 || area.cy <= 0) return std::nullopt;
    return area;
}

void LimitToRenderMode(WATERMARK_RECORD& watermark, const MODEL_BINDING& model, const ANSI_DEVMODE& page)
{
    if (!Has(page.pdCapsB, CapsB::RasterMode) || page.pdRasterMode != 1) return;

    const RenderFlags flags = RenderFlagsOf(model, page).value_or(RenderFlags{});
    if (Has(flags, RenderFlags::ColorBands)) return;
    watermark.frame = WatermarkFrame::None;
    Clear(watermark.flags, WatermarkStyle::Outline);
    if (Has(flags, RenderFlags::SolidText)) Clear(watermark.flags, WatermarkStyle::SeeThrough);
}

} // namespace kt::player
