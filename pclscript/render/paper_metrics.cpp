#include "pclscript/render/paper_metrics.h"

#include "pclscript/render/pdev.h"

#include <utility>

namespace kt::render {
namespace {

/// The resolution of the built-in papers, and of a model that names none.
constexpr int kBuiltInDpi = 600;
constexpr LONG kBuiltInMargin = 100;
constexpr SIZEL kBuiltInLetter = {5100, 6600};
constexpr SIZEL kBuiltInA4 = {4960, 7014};

/// Very nearly 1/254; the sizes of custom papers depend on this very value.
constexpr double kInchesPerTenthMm = 0.0039375;

bool IsCustomPaper(int paper)
{
    return paper == DMPAPER_USER || paper >= kFirstUserPaper;
}

int BaseResolution(const PDEV& pdev)
{
    const int dpi = QueryOrZero<BASE_RESOLUTION>(pdev.modules).dpi;
    return dpi > 0 ? dpi : kBuiltInDpi;
}

/// A standard paper as the model lists it, or else one of the two that we know without a model.
struct StandardPaper {
    int id;
    std::optional<PAPER_RECORD> row;
};

StandardPaper FindStandardPaper(const PDEV& pdev, int paper)
{
    const auto lookUp = [&](int id) -> std::optional<StandardPaper> {
        if (id <= 0 || IsCustomPaper(id)) return std::nullopt;
        const auto row = QueryOne<PAPER_RECORD>(pdev.modules, id);
        if (!row && id != DMPAPER_LETTER && id != DMPAPER_A4) return std::nullopt;
        return StandardPaper{id, row};
    };
    if (const auto found = lookUp(paper)) return *found;

    const bool metric = Has(pdev.devmode.pdUnitFlags, UnitFlags::MetricCountry);
    if (const auto found = lookUp(QueryOrZero<DEFAULT_PAPERS>(pdev.modules).For(metric))) return *found;
    return *lookUp(metric ? DMPAPER_A4 : DMPAPER_LETTER);
}

PAPER_METRICS WithBuiltInMargins(SIZEL size, bool landscape)
{
    if (landscape) std::swap(size.cx, size.cy);
    return {
        size.cx - 2 * kBuiltInMargin, size.cy - 2 * kBuiltInMargin, kBuiltInMargin, kBuiltInMargin, size.cx, size.cy};
}

PAPER_METRICS MetricsOf(const PAPER_GEOMETRY& paper)
{
    return {paper.printableDots.width, paper.printableDots.length, paper.margins.left,
            paper.margins.top,         paper.sizeDots.width,       paper.sizeDots.length};
}

PAPER_METRICS CustomPaperMetrics(const PDEV& pdev, bool landscape, int dpi)
{
    const auto dots = [&](int tenthsOfMm) { return static_cast<LONG>(tenthsOfMm * dpi * kInchesPerTenthMm + 0.5); };
    PAPER_METRICS metrics =
        WithBuiltInMargins({dots(pdev.devmode.dmPaperWidth), dots(pdev.devmode.dmPaperLength)}, landscape);
    if (const auto limits = QueryOne<CUSTOM_PAPER_RECORD>(pdev.modules, ModelInfo::CustomPaper)) {
        const PAPER_MARGINS margins = (landscape ? limits->landscape : limits->portrait).page;
        metrics.leftMargin = margins.left;
        metrics.topMargin = margins.top;
    }
    return metrics;
}

PAPER_METRICS Rescaled(PAPER_METRICS metrics, int fromDpi, int toDpi)
{
    for (LONG* length : {&metrics.printableWidth, &metrics.printableHeight, &metrics.leftMargin, &metrics.topMargin,
                         &metrics.paperWidth, &metrics.paperHeight})
        *length = static_cast<LONG>(int64_t{*length} * toDpi / fromDpi);
    return metrics;
}

} // namespace

PAPER_METRICS GetPaperMetrics(const PDEV& pdev, int paper, int orientation, int dpi)
{
    const bool landscape = orientation == DMORIENT_LANDSCAPE;
    const int base = BaseResolution(pdev);
    if (IsCustomPaper(paper)) return Rescaled(CustomPaperMetrics(pdev, landscape, base), base, dpi);

    const auto [id, row] = FindStandardPaper(pdev, paper);
    if (row) return Rescaled(MetricsOf(landscape ? row->landscape : row->portrait), base, dpi);
    return Rescaled(WithBuiltInMargins(id == DMPAPER_A4 ? kBuiltInA4 : kBuiltInLetter, landscape), kBuiltInDpi, dpi);
}

uint16_t GetPaperCode(const PDEV& pdev, int paper)
{
    if (IsCustomPaper(paper)) return kCustomPaperCode;
    const auto name = QueryOrZero<DEVICE_NAME>(pdev.modules, ModelInfo::Papers, FindStandardPaper(pdev, paper).id);
    return Has(name.flags, DeviceNameFlags::Code) ? name.code : kCustomPaperCode;
}

} // namespace kt::render
