#include "sheets/framework/preview/contents.h"

#include "common/ui/preview_pictures.h"
#include "sheets/framework/setting_lookups.h"

#include <span>

namespace kt::sheets {
namespace {

PreviewPicture Find(std::span<const PictureOfValue> pictures, int value, PreviewPicture otherwise = {})
{
    const auto found = std::ranges::find(pictures, value, &PictureOfValue::value);
    return found != pictures.end() ? found->picture : otherwise;
}

/// The zoom of the picture that is scaled to show `percent`.
int ZoomBucket(int percent)
{
    constexpr struct {
        int below;
        int bucket;
    } kBuckets[] = {{41, 25}, {61, 50}, {86, 75}, {125, 100}, {191, 150}, {301, 250}};
    constexpr int kLargest = 350;

    for (const auto [below, bucket] : kBuckets)
        if (percent < below) return bucket;
    return kLargest;
}

/// No picture for a tiling that the poster dialog does not offer.
PreviewPicture PosterPicture(const DRIVER_DEVMODE& dm)
{
    const int tiles = dm.pdPosterColumns * unsigned{dm.pdPosterRows};
    return tiles == 2 || dm.pdPosterColumns == dm.pdPosterRows ? Find(kPosterPictures, tiles) : PreviewPicture{};
}

/// The holes are those of the sheet's settings, whatever a dialog has made of its copy.
PreviewPicture PunchPicture(const SHEET_CONTEXT& context, int code)
{
    if (code < 1 || code > std::ssize(kPunchPictures)) return {};
    return Find(kPunchPictures[code - 1],
                GetPunchHoleCount(context.binding, *context.pInstalledOptions, context.dmWorking, code));
}

} // namespace

PAGE_PICTURE_SET SelectPageBitmaps(const SHEET_CONTEXT& context, const DRIVER_DEVMODE& dm)
{
    const auto variant = [&](PreviewPicture picture) {
        return picture.Variant(IsPageTurned(dm), dm.pdColorMode == ColorMode::Monochrome);
    };

    PAGE_PICTURE_SET set{.page = variant(kSheetPicture)};
    switch (dm.pdLayoutMode) {
    case LayoutMode::None:
    case LayoutMode::FitToPaper: set.layout = variant(kOnePagePicture); break;
    case LayoutMode::Nup:
        set.layout = variant(Find(kNupPictures, dm.pdNupPages, kOnePagePicture));
        set.order = variant(dm.pdNupPages == 2 ? Find(kPairOrderPictures, dm.pdNupOrder)
                                               : Find(kGridOrderPictures, dm.pdNupOrder));
        break;
    case LayoutMode::Booklet: set.layout = variant(Find(kNupPictures, 2)); break;
    case LayoutMode::Poster:
        if (const UINT poster = variant(PosterPicture(dm)))
            set.page = poster;
        else
            set.layout = variant(kOnePagePicture);
        break;
    case LayoutMode::Zoom:
        const int bucket = ZoomBucket(dm.pdZoomPercent);
        set.layout = variant(Find(kZoomPictures, bucket, kOnePagePicture));
        set.scale = double(dm.pdZoomPercent) / bucket;
        set.anchor = dm.pdZoomAnchor;
        break;
    }

    if (dm.dmDuplex != DMDUP_SIMPLEX) set.duplex = variant(kDuplexPicture);
    if (Has(dm.pdCapsA, CapsA::Staple)) set.staple = variant(Find(kStaplePictures, dm.pdStapleCode));
    if (Has(dm.pdCapsA, CapsA::Punch)) set.punch = variant(PunchPicture(context, dm.pdPunchCode));
    return set;
}

} // namespace kt::sheets
