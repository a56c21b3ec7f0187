#include "host/engine/clip.h"

#include "common/base/bytes.h"
#include "host/engine/path.h"
#include "host/engine/surface.h"

namespace kt::host {
namespace {

Region Within(std::span<const RECTL> region, const RECTL& area)
{
    Region parts;
    for (const RECTL& rectangle : region)
        if (const RECTL part = Intersection(rectangle, area); !IsEmpty(part)) parts.push_back(part);
    return parts;
}

} // namespace

Region RegionOf(HRGN region)
{
    Bytes buffer(GetRegionData(region, 0, nullptr));
    auto* data = reinterpret_cast<RGNDATA*>(buffer.data());
    if (buffer.empty() || !GetRegionData(region, buffer.size(), data)) return {};
    const auto* first = reinterpret_cast<const RECTL*>(data->Buffer);
    return {first, first + data->rdh.nCount};
}

RECTL VisibleBounds(const CLIPOBJ* clip, const RECTL& area)
{
    return !clip || clip->iDComplexity == DC_TRIVIAL ? area : Intersection(clip->rclBounds, area);
}

Region VisibleParts(const CLIPOBJ* clip, const RECTL& area)
{
    const RECTL bounds = VisibleBounds(clip, area);
    if (IsEmpty(bounds)) return {};
    if (!clip || clip->iDComplexity != DC_COMPLEX) return {bounds};
    return Within(static_cast<const Clip*>(clip)->Rectangles(), bounds);
}

Clip::Clip(Region region) : CLIPOBJ{.iUniq = NewUniqueness(), .iMode = TC_RECTANGLES}, rectangles_(std::move(region))
{
    for (const RECTL& rectangle : rectangles_)
        rclBounds = Union(rclBounds, rectangle);
    iDComplexity = rectangles_.size() > 1 ? DC_COMPLEX : DC_RECT;
    iFComplexity = rectangles_.size() > 1 ? FC_COMPLEX : FC_RECT;
}

Clip::Clip(const Region& region, const RECTL& drawing) : Clip(Within(region, drawing))
{
    if (rectangles_.size() == 1 && rclBounds == drawing) iDComplexity = DC_TRIVIAL;
}

} // namespace kt::host

using namespace kt;
using namespace kt::host;

ULONG APIENTRY CLIPOBJ_cEnumStart(CLIPOBJ* object, BOOL, ULONG, ULONG, ULONG limit)
{
    Clip& clip = *static_cast<Clip*>(object);
    clip.nextRectangle = 0;
    return clip.Rectangles().size() <= limit ? clip.Rectangles().size() : ULONG(-1);
}

BOOL APIENTRY CLIPOBJ_bEnum(CLIPOBJ* object, ULONG size, ULONG* buffer)
{
    Clip& clip = *static_cast<Clip*>(object);
    if (size < sizeof(ENUMRECTS)) return FALSE;
    const auto rest = std::span(clip.Rectangles()).subspan(clip.nextRectangle);
    auto& batch = *reinterpret_cast<ENUMRECTS*>(buffer);
    batch.c = std::min<size_t>(rest.size(), (size - offsetof(ENUMRECTS, arcl)) / sizeof(RECTL));
    std::ranges::copy(rest.first(batch.c), &batch.arcl[0]);
    clip.nextRectangle += batch.c;
    return batch.c < rest.size();
}

PATHOBJ* APIENTRY CLIPOBJ_ppoGetPath(CLIPOBJ* object)
{
    Outline outline;
    for (const RECTL& rectangle : static_cast<Clip*>(object)->Rectangles())
        outline.AddRectangle(rectangle);
    return new Path(outline);
}
