#include "sheets/device/device_picture.h"

#include "common/model/model_query.h"
#include "common/system/library.h"
#include "platform/ui/dialog.h"
#include "sheets/core/trays.h"

#include <algorithm>

namespace kt::sheets {
namespace {

uint32_t GetPictureBitmapId(const MODEL_BINDING& binding, ResourceKey key)
{
    return QueryOrZero<RESOURCE_RECORD>(binding, key).resourceId;
}

/// -1 when nothing is selected, or when the page has no such list.
int32_t SelectedValue(ui::Window list)
{
    const LRESULT selection = list ? list.Send(CB_GETCURSEL) : CB_ERR;
    return selection == CB_ERR ? -1 : list.Send(CB_GETITEMDATA, selection);
}

} // namespace

void CDevicePictureCtrl::Paint(HDC dc, const RECT& area)
{
    if (!library_) BindPictureModule();
    if (!draw_) return;

    const DEVICE_PICTURE_INFO info = Describe();
    draw_(dc, &area, &info);
}

void CDevicePictureCtrl::BindPictureModule()
{
    const std::wstring name = QueryFileName(context_.binding, ModelFile::DevicePicture);
    if (name.empty()) return;
    library_ = LoadSiblingModule(context_.binding.module, name);
    draw_ = FindExport<decltype(DrawDeviceImage)>(library_, "DrawDeviceImage");
}

DEVICE_PICTURE_INFO CDevicePictureCtrl::Describe() const
{
    const MODEL_BINDING& binding = context_.binding;
    DEVICE_PICTURE_INFO info{.bodyBitmap = GetPictureBitmapId(binding, ResourceKey::BodyBitmap),
                             .trayUnitBitmap = GetPictureBitmapId(binding, ResourceKey::TrayUnitBitmap),
                             .threeTrayBitmap = GetPictureBitmapId(binding, ResourceKey::ThreeTrayBitmap),
                             .fourTrayBitmap = GetPictureBitmapId(binding, ResourceKey::FourTrayBitmap),
                             .spareBitmap = GetPictureBitmapId(binding, ResourceKey::SpareBitmap)};
    info.standardTrays = CountStandardTrays(binding);
    info.maximumTrays = info.standardTrays + CountOptionalTrays(binding);
    // The edit may hold anything while the user is typing.
    info.installedTrays =
        std::min<uint32_t>(GetDlgItemInt(Owner().Handle(), sources_.trayCountEdit, nullptr, TRUE), info.maximumTrays);
    std::ranges::transform(sources_.optionLists, info.options,
                           [this](int id) { return SelectedValue(Owner().Item(id)); });
    return info;
}

} // namespace kt::sheets
