// Keeps what is drawn for one cell out of its neighbours.
#pragma once

#include "common/system/handles.h"

namespace kt::player {

/// Confines a DC to a rectangle, and puts the DC's whole state back when the scope is left.
class Confinement {
public:
    /// `box` is in device units. Without one, only the state is kept.
    Confinement(HDC dc, const RECT* box) : region_(box ? CreateRectRgnIndirect(box) : nullptr), saved_(dc)
    {
        if (!region_) return;
        // A clip region would not do, because recorded pages reset it. The meta region is beyond their reach.
        SelectClipRgn(dc, region_.get());
        SetMetaRgn(dc);
    }

    HRGN Region() const { return region_.get(); }

private:
    OwnedRegion region_;
    SavedDc saved_;
};

} // namespace kt::player
