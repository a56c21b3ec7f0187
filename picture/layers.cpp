#include "picture/layers.h"

#include "common/resources/device_layers.h"

namespace kt::picture {
namespace {

/// One bitmap, or two where the model has a body of its own.
std::vector<UINT> BodyBitmaps(const DEVICE_PICTURE_INFO& info)
{
    const bool hasPicture = info.installedTrays >= 2 && info.installedTrays <= 4;
    const uint32_t trays = hasPicture ? info.installedTrays : info.standardTrays;
    const auto byTrays = [trays](UINT usual, UINT three, UINT four) {
        return trays == 3 ? three : trays == 4 ? four : usual;
    };

    if (info.bodyBitmap || info.trayUnitBitmap || info.threeTrayBitmap || info.fourTrayBitmap)
        return {info.bodyBitmap, byTrays(info.trayUnitBitmap, info.threeTrayBitmap, info.fourTrayBitmap)};
    return {byTrays(IDB_BODY, IDB_BODY_3_TRAYS, IDB_BODY_4_TRAYS)};
}

UINT FinisherBitmap(const DEVICE_PICTURE_INFO& info)
{
    const bool punch = info.Option(PictureOption::Punch) != 0;
    switch (info.Option(PictureOption::Finisher)) {
    case 1: return IDB_FINISHER_1;
    case 2: return IDB_FINISHER_2;
    case 3: return punch ? IDB_FINISHER_3_PUNCH : IDB_FINISHER_3;
    case 4: return punch ? IDB_FINISHER_4_PUNCH : IDB_FINISHER_4;
    default: return IDB_NO_FINISHER;
    }
}

} // namespace

std::vector<DEVICE_PICTURE_LAYER> BuildLayers(const RECT& target, const DEVICE_PICTURE_INFO& info)
{
    std::vector<UINT> bitmaps = BodyBitmaps(info);
    bitmaps.push_back(info.Option(PictureOption::SideFeeder) != 0 ? IDB_SIDE_FEEDER : IDB_NO_SIDE_FEEDER);
    bitmaps.push_back(FinisherBitmap(info));

    const RECT window = {target.left + 10, target.top + 41, target.left + 204, target.top + 171};
    std::vector<DEVICE_PICTURE_LAYER> layers = {{IDB_DEVICE_FRAME, target, {5, 5}}};
    for (const UINT bitmap : bitmaps)
        layers.push_back({bitmap, window, {0, 0}});
    return layers;
}

} // namespace kt::picture
