// The picture of the printer on the installed-options page. The model's picture library draws it.
#pragma once

#include "common/interfaces/device_picture.h"
#include "platform/ui/controls.h"
#include "sheets/framework/sheet_context.h"

namespace kt::sheets {

/// A static control. Blank when the model has no picture library.
class CDevicePictureCtrl : public ui::Canvas {
public:
    /// The controls of the page whose values the picture shows.
    struct Sources {
        int trayCountEdit;
        int optionLists[kPictureOptionCount]; ///< Combo boxes, in the order of PictureOption.
    };

    CDevicePictureCtrl(ui::Dialog& page, int id, const SHEET_CONTEXT& context, const Sources& sources)
        : Canvas(page, id), context_(context), sources_(sources)
    {}

    /// Call it after a change of an installed option.
    void Redraw() const { Repaint(false); }

private:
    void Paint(HDC dc, const RECT& area) override;
    void BindPictureModule();
    DEVICE_PICTURE_INFO Describe() const;

    const SHEET_CONTEXT& context_;
    Sources sources_;
    Library library_;
    decltype(DrawDeviceImage)* draw_ = nullptr;
};

} // namespace kt::sheets
