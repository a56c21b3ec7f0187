// The engine's BRUSHOBJ.
#pragma once

#include "common/base/bytes.h"
#include "host/engine/surface.h"

#include <memory>
#include <optional>

namespace kt::host {

/// What an application paints with, whatever the device.
struct Paint {
    COLORREF color = kBlack;
    std::optional<ULONG> hatch;         ///< An HS_ style, drawn in `color`.
    std::optional<COLORREF> background; ///< Between the lines of a hatch; without one they let the page show.
    std::shared_ptr<Surface> pattern;   ///< In place of all the above.

    bool IsTransparent() const { return hatch && !background; }
};

/// What becomes of a colour that a black-and-white surface lacks.
enum class Shading { Halftone, Nearest };

/// A `Paint` made ready for one surface, which must outlive it.
class Brush : public BRUSHOBJ, Pinned {
public:
    Brush(const Paint& paint, Surface& target, Shading shading = Shading::Halftone);

    /// Null for a solid colour, which the driver may have put into a record of its own.
    static Brush* WithPattern(BRUSHOBJ* object);

    /// One period of the pattern in the target's pixel values.
    const Surface& Tile() const { return *tile_; }

    /// Where the pattern has ink; null unless the brush is transparent.
    const Surface* Mask() const { return transparent_ ? pattern_.get() : nullptr; }

    /// Has the driver make its own form of the brush, in memory from `Allocate`.
    void* Realize();
    void* Allocate(ULONG size);

private:
    Surface& target_;
    std::shared_ptr<Surface> pattern_;
    std::optional<Surface> tile_;
    ULONG style_ = HS_DDI_MAX; ///< The iHatch of DrvRealizeBrush.
    bool transparent_;
    Bytes realization_;
};

/// The MIX for drawing in an R2_ mode.
constexpr MIX MixOf(int mode, bool transparent)
{
    return mode | (transparent ? R2_NOP : mode) << 8;
}

} // namespace kt::host
