// The file formats that the resource compiler reads.
#pragma once

#include "artwork/canvas.h"

#include <optional>
#include <string>

namespace kt::artwork {

/// A bitmap knows no alpha. What is mostly clear becomes `key`; other soft edges are blended into `matte`, the colour
/// that the bitmap will be drawn on.
struct BitmapStyle {
    Color key;
    Color matte;
    int bitsPerPixel = 8; ///< 4 or 8
};

std::string BitmapFile(const Canvas& canvas, const BitmapStyle& style);

/// With alpha, and with a mask for the systems that ignore it. A hot spot makes it a cursor.
std::string IconFile(const Canvas& canvas, std::optional<Point> hotSpot = {});

} // namespace kt::artwork
