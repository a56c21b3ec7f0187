// The DIBs of metafile records, as bitmaps of the engine.
#pragma once

#include "common/base/bytes.h"
#include "host/engine/surface.h"

namespace kt::host {

struct Dib {
    ByteSpan info;
    ByteSpan bits;
    UINT usage = DIB_RGB_COLORS;

    /// All zeros when the header is cut short.
    BITMAPINFOHEADER Header() const;
};

/// A copy of `dib`, or of its first `rows` rows when it holds only those. A DIB with one bit and no colours of its
/// own gets the text and background colours of `dc`. Null when the DIB is damaged.
std::shared_ptr<Surface> ReadDib(HDC dc, const Dib& dib, LONG rows = MAXLONG);

/// A bitmap of `size` with the pixels of `picture` that `toPicture` takes the centres of its own to.
std::shared_ptr<Surface> Resample(const Surface& picture, SIZEL size, const Transform& toPicture);

} // namespace kt::host
