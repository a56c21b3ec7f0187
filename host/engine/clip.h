// The engine's CLIPOBJ.
#pragma once

#include "common/system/handles.h"
#include "host/engine/geometry.h"

#include <vector>

namespace kt::host {

/// Rectangles that do not overlap.
using Region = std::vector<RECTL>;

Region RegionOf(HRGN region);

/// What `clip`, which may be null, leaves of `area`.
Region VisibleParts(const CLIPOBJ* clip, const RECTL& area);

/// A rectangle around `VisibleParts`, found without looking at each of them.
RECTL VisibleBounds(const CLIPOBJ* clip, const RECTL& area);

class Clip : public CLIPOBJ, Pinned {
public:
    /// The clip of a drawing that stays within `drawing`: trivial when `region` takes nothing from that.
    Clip(const Region& region, const RECTL& drawing);

    /// A clip of all of `region`, which is never trivial.
    explicit Clip(Region region);

    const Region& Rectangles() const { return rectangles_; }

    /// Where the driver's enumeration stands.
    size_t nextRectangle = 0;

private:
    Region rectangles_;
};

} // namespace kt::host
