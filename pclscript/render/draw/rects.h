// The geometry of blits and clips.
#pragma once

#include "common/base/rects.h"
#include "common/jobs/pixels.h"

#include <algorithm>
#include <cstdint>

namespace kt::render {

constexpr int64_t AreaOf(SIZEL size)
{
    return int64_t(size.cx) * size.cy;
}

/// `point` belongs to the corner of `whole`, as the source point of a blit does. This is the one that belongs to the
/// corner of `part`.
constexpr POINTL PointForPart(POINTL point, const RECTL& whole, const RECTL& part)
{
    return {point.x + part.left - whole.left, point.y + part.top - whole.top};
}

/// What `part` of `from` becomes when `from` is stretched onto `to`, to the nearest pixel. `from` is not empty.
constexpr RECTL MapPart(const RECTL& part, const RECTL& from, const RECTL& to)
{
    const auto scale = [](int64_t distance, int64_t fromLength, int64_t toLength) {
        return LONG((fromLength + 2 * distance * toLength) / (2 * fromLength));
    };
    const auto x = [&](LONG edge) { return to.left + scale(edge - from.left, Width(from), Width(to)); };
    const auto y = [&](LONG edge) { return to.top + scale(edge - from.top, Height(from), Height(to)); };
    return {x(part.left), y(part.top), x(part.right), y(part.bottom)};
}

/// A missing clip object clips nothing.
constexpr BYTE ComplexityOf(const CLIPOBJ* clip)
{
    return clip ? clip->iDComplexity : BYTE{DC_TRIVIAL};
}

/// The part of `rect` within the bounds of the clip. Unless the clip is complex, all of that part is visible.
constexpr RECTL IntersectClipBounds(const CLIPOBJ* clip, const RECTL& rect)
{
    return ComplexityOf(clip) == DC_TRIVIAL ? rect : Intersection(rect, clip->rclBounds);
}

/// The part of `rect` that is both on the surface and within the bounds of the clip.
constexpr RECTL VisiblePart(const SURFOBJ& surface, const CLIPOBJ* clip, const RECTL& rect)
{
    return Intersection(IntersectClipBounds(clip, rect), BoundsOf(surface));
}

/// The whole pixel in which a 28.4 coordinate of a path lies.
constexpr LONG FixToPixel(FIX coordinate)
{
    return coordinate >> 4;
}

} // namespace kt::render
