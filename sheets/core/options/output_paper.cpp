// What the option model knows of the paper that a job comes out on.

#include "sheets/core/options/option_model.h"

#include "common/model/model_query.h"
#include "common/settings/job_flags.h"
#include "sheets/core/papers.h"

#include <algorithm>

namespace kt::sheets {
namespace {

/// How many tiles fit into 16-bit coordinates along one side of the paper.
std::optional<int> TileLimit(int side, int margin, int dpi, int overlap)
{
    const int printable = static_cast<int>(static_cast<double>(side) * dpi / kTenthsOfMmPerInch - 2 * margin);
    if (printable <= 0 || printable > INT16_MAX || printable <= overlap) return std::nullopt;
    return (INT16_MAX - overlap) / (printable - overlap);
}

} // namespace

int COptionModel::GetEffectivePaperId(const DRIVER_DEVMODE& dm) const
{
    const bool onOutputPaper = dm.pdLayoutMode != LayoutMode::None && dm.pdOutputPaperSize != 0;
    const int16_t paper = onOutputPaper ? dm.pdOutputPaperSize : dm.dmPaperSize;
    if (QueryOne<NAMED_ITEM>(binding_, ModelInfo::Papers, paper)) return paper;

    const int width = onOutputPaper ? dm.pdOutputPaperWidth : dm.dmPaperWidth;
    const int length = onOutputPaper ? dm.pdOutputPaperLength : dm.dmPaperLength;
    return IsBeyondNormalCustomRange(binding_, width * 0.1, length * 0.1, true) ? kExtendedCustomPaper : kCustomPaper;
}

std::optional<PAPER_RECORD> COptionModel::GetPaperRecordOf(const DRIVER_DEVMODE& dm) const
{
    const int paper = GetEffectivePaperId(dm);
    if (paper != kCustomPaper && paper != kExtendedCustomPaper) return QueryOne<PAPER_RECORD>(binding_, paper);

    const ModelInfo info = paper == kCustomPaper ? ModelInfo::CustomPaper : ModelInfo::ExtendedCustomPaper;
    const auto range = QueryOne<CUSTOM_PAPER_RECORD>(binding_, info);
    if (!range) return std::nullopt;
    if (const USER_PAPER* userPaper = userPapers_.FindById(GetOutputPaperId(dm)))
        return MakeCustomPaperRecord(*range, *userPaper);

    const auto size = GetEffectivePaperSize(binding_, dm);
    if (!size || size->width <= 0 || size->length <= 0) return std::nullopt;
    return MakeCustomPaperRecord(*range, GetOutputPaperId(dm), *size);
}

std::optional<PosterTileLimits> COptionModel::GetPosterTileLimits(const DRIVER_DEVMODE& dm) const
{
    const auto paper = GetPaperRecordOf(dm);
    if (!paper) return std::nullopt;
    // Play-back turns the sheets of a poster to suit its grid, whatever the page's orientation: the limits hold for
    // the upright size, and each side loses the narrower of the margins that it has either way up.
    const PAPER_EXTENT upright = paper->portrait.size;
    const auto size = GetEffectivePaperSize(binding_, dm).value_or(PaperSize{upright.width, upright.length});
    const PAPER_MARGINS& portrait = paper->portrait.margins;
    const PAPER_MARGINS& landscape = paper->landscape.margins;

    const int dpi = dm.dmPrintQuality;
    const int modelDpi = QueryOrZero<BASE_RESOLUTION>(binding_).dpi;
    const int marginDpi = modelDpi > 0 ? modelDpi : kPaperDpi;
    const auto margin = [&](int16_t a, int16_t b) { return std::min(a, b) * dpi / marginDpi; };
    const int overlap = dm.pdLayoutResolution != 0 ? dm.pdPosterOverlap * dpi / dm.pdLayoutResolution : 0;
    const auto alongWidth = TileLimit(size.width, margin(portrait.left, landscape.top), dpi, overlap);
    const auto alongLength = TileLimit(size.length, margin(portrait.top, landscape.left), dpi, overlap);
    if (!alongWidth || !alongLength) return std::nullopt;
    return PosterTileLimits{*alongWidth, *alongLength};
}

} // namespace kt::sheets
