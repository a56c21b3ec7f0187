#include "sheets/core/layout_limits.h"

#include "common/model/model_query.h"
#include "sheets/core/measure_value.h"
#include "sheets/core/papers.h"

#include <algorithm>
#include <utility>

namespace kt::sheets {
namespace {

constexpr ZoomLimits kUsualZoomLimits{25, 400};
constexpr int kZoomStep = 5;

/// In 0.1 mm; 0 when it is unknown.
int LongerSideOfPaper(const MODEL_BINDING& binding, const CUserPaperList* userPapers, const DRIVER_DEVMODE& dm)
{
    if (const auto record = GetPaperRecord(binding, userPapers, dm.dmPaperSize))
        return std::max(record->landscape.size.width, record->landscape.size.length);
    const bool sizeGiven = (dm.dmFields & DM_PAPERWIDTH) && (dm.dmFields & DM_PAPERLENGTH);
    return sizeGiven ? std::max(dm.dmPaperWidth, dm.dmPaperLength) : 0;
}

} // namespace

std::optional<ZoomLimits> GetZoomLimits(const MODEL_BINDING& binding, const CUserPaperList* userPapers,
                                        const DRIVER_DEVMODE& dm, int16_t dpi)
{
    const int side = LongerSideOfPaper(binding, userPapers, dm);
    if (side <= 0) return std::nullopt;

    const auto zoom = QueryOne<ZOOM_RECORD>(binding);
    ZoomLimits limits = zoom ? ZoomLimits{zoom->minimum, zoom->maximum} : kUsualZoomLimits;
    const int largestThatFits = INT16_MAX * 100 * kTenthsOfMmPerInch / (side * UsableDpi(dpi));
    if (limits.maximum > largestThatFits) limits.maximum = largestThatFits / kZoomStep * kZoomStep;
    return limits;
}

void ClampZoomPercent(DRIVER_DEVMODE& dm, ZoomLimits limits)
{
    // For a very long paper the maximum can lie below the minimum, and then it wins.
    dm.pdZoomPercent = std::min(std::max(dm.pdZoomPercent, limits.minimum), limits.maximum);
}

uint16_t GetMaxBindingMargin(const MODEL_BINDING& binding, bool inches)
{
    const auto record = QueryOne<BINDING_MARGIN_RECORD>(binding);
    const LENGTH_LIMITS limits = record ? record->limits : kUsualLengthLimits;
    return inches ? limits.maximumInch : limits.maximumMetric;
}

bool IsValidPosterTiles(const DRIVER_DEVMODE& dm)
{
    const int columns = dm.pdPosterColumns;
    const int rows = dm.pdPosterRows;
    if (columns == rows) return columns >= 2 && columns <= 4;
    if (dm.dmOrientation == DMORIENT_PORTRAIT) return columns == 1 && rows == 2;
    return dm.dmOrientation == DMORIENT_LANDSCAPE && columns == 2 && rows == 1;
}

void SetPosterTiles2x2(DRIVER_DEVMODE& dm)
{
    dm.pdPosterColumns = dm.pdPosterRows = 2;
}

void NormalizePosterTiles(DRIVER_DEVMODE& dm)
{
    if (!IsValidPosterTiles(dm)) std::swap(dm.pdPosterColumns, dm.pdPosterRows);
    if (!IsValidPosterTiles(dm)) SetPosterTiles2x2(dm);
}

} // namespace kt::sheets
