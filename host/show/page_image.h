// A printed page in black and white, as the printer would put it on paper.
#pragma once

#include "common/base/bytes.h"
#include "common/system/win32.h"

#include <string>

namespace kt::host {

struct PageImage {
    int width = 0;
    int height = 0;
    Bytes bits; ///< Rows from the top, each padded to a byte; 1 is black.

    int RowSize() const { return (width + 7) / 8; }

    /// Beyond the page there is no ink.
    bool Black(int x, int y) const;
    int CountBlack(const RECT& area) const;
    int CountBlack() const { return CountBlack({0, 0, width, height}); }

    /// The smallest rectangle around the ink within `area`; all zero when there is none.
    RECT InkBounds(const RECT& area) const;
    RECT InkBounds() const { return InkBounds({0, 0, width, height}); }

    /// A copy of `area`, which must lie on the page.
    PageImage Part(const RECT& area) const;

    bool operator==(const PageImage&) const = default;
};

/// Decodes a JBIG image with Debian's jbgtopbm. Throws `Error`.
PageImage DecodeJbig(ByteSpan image);

/// With a `reduction` above 1, each pixel of the file is the grey of a square of so many dots.
void WritePng(const std::wstring& path, const PageImage& page, int reduction = 1);

} // namespace kt::host
