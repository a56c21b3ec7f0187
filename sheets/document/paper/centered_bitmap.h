// A picture of the resource library in the middle of a static control, without its background.
#pragma once

#include "platform/ui/controls.h"

namespace kt::sheets {

class CCenteredBitmapStatic : public ui::Canvas {
public:
    CCenteredBitmapStatic(ui::Dialog& dialog, int id, UINT bitmapId) : Canvas(dialog, id), bitmapId_(bitmapId) {}

private:
    void Paint(HDC dc, const RECT& area) override;

    UINT bitmapId_;
};

} // namespace kt::sheets
