// What pixel values mean, and how they are carried from one surface to another.
#pragma once

#include "common/jobs/pixels.h"
#include "common/system/ddi.h"
#include "common/system/handles.h"

#include <array>
#include <vector>

namespace kt::host {

/// How light a colour looks, from 0 to 255.
constexpr BYTE Luminance(COLORREF color)
{
    return BYTE((77 * GetRValue(color) + 151 * GetGValue(color) + 28 * GetBValue(color)) >> 8);
}

/// Either a table of colours or the places of red, green and blue within a pixel.
class Palette {
public:
    explicit Palette(std::vector<COLORREF> colors) : colors_(std::move(colors)) {}
    static Palette Fields(ULONG red, ULONG green, ULONG blue);
    static Palette Rgb() { return Fields(0x0000FF, 0x00FF00, 0xFF0000); }
    static Palette Bgr() { return Fields(0xFF0000, 0x00FF00, 0x0000FF); }

    /// What a bitmap of this BMF_ format is taken to hold when nothing else is known: greys from black to white, or
    /// the colours of a DIB.
    static Palette Usual(ULONG format);

    /// Empty unless the palette is a table.
    const std::vector<COLORREF>& Colors() const { return colors_; }

    COLORREF ColorOf(ULONG pixel) const;

    /// The pixel value nearest to `color`.
    ULONG PixelOf(COLORREF color) const;

    bool operator==(const Palette&) const = default;

private:
    struct Field {
        int shift = 0;
        ULONG largest = 0;

        bool operator==(const Field&) const = default;
    };

    std::vector<COLORREF> colors_;
    std::array<Field, 3> fields_;
};

/// The engine's XLATEOBJ. Both palettes must outlive it.
class Translation : public XLATEOBJ, Pinned {
public:
    Translation(const Palette& source, const Palette& target);

    /// Null for a record that the driver filled in itself.
    static const Translation* From(const XLATEOBJ* object);

    const Palette& source;
    const Palette& target;

private:
    std::vector<ULONG> table_;
};

/// Whether `translation`, which may be null, leaves pixel values as they are.
inline bool IsTrivial(const XLATEOBJ* translation)
{
    return !translation || translation->flXlate & XO_TRIVIAL;
}

} // namespace kt::host
