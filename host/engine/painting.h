// Drawing on any surface: the engine does it on a bitmap, and puts it to the driver in simple terms on a device.
#pragma once

#include "host/engine/blitter.h"

namespace kt::host {

/// A hook that fails answers FALSE or DDI_ERROR.
constexpr bool Succeeded(BOOL result)
{
    return result != FALSE && result != BOOL(DDI_ERROR);
}

/// Makes `call` with the surface's function, and with the engine's `service` when that refuses with FALSE.
template <class Call, class Function>
bool OfferThenDo(Call call, Function* function, Function* service)
{
    const BOOL result = call(function);
    return Succeeded(result == FALSE && function != service ? call(service) : result);
}

/// Puts a blit to whoever draws on `target`.
bool CallBitBlt(Surface& target, CLIPOBJ* clip, Blit blit);

/// A blit by the engine. On a device surface the driver gets it back without its mask, or else as a finished bitmap.
bool EngineBlit(SURFOBJ& target, CLIPOBJ* clip, const Blit& blit);

/// Paints with `brush` where `mask` has ones.
bool PaintThroughMask(SURFOBJ& target, CLIPOBJ* clip, const Placed& mask, BRUSHOBJ* brush, const POINTL* brushOrigin,
                      MIX mix);

/// Calls `draw(strip)` for slices of `area` that are small enough to be held as a bitmap, until one fails.
template <class Draw>
bool ForEachStrip(const RECTL& area, Draw draw)
{
    constexpr LONG kStripHeight = 256;
    if (IsEmpty(area)) return true;
    for (LONG top = area.top; top < area.bottom; top += kStripHeight)
        if (!draw(RECTL{area.left, top, area.right, std::min(top + kStripHeight, area.bottom)})) return false;
    return true;
}

} // namespace kt::host
