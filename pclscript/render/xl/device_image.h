// Images in the form that the printer takes, and the commands that send them.
#pragma once

#include "pclscript/render/pdev.h"
#include "pclscript/render/xl/commands.h"

#include <functional>
#include <vector>

namespace kt::render {

/// Rows that are made one at a time, so that no image is ever held whole.
struct DeviceImage {
    SIZEL size;

    /// 1, 4 or 8 with a palette; without one, 8 on grey output and 24 (red first) on colour output.
    int depth;

    /// A colour for every index that the depth allows, or none.
    std::vector<ULONG> palette;

    /// Fills in row `y`, which is all zeros and padded to four bytes.
    std::function<void(LONG y, std::span<uint8_t> row)> buildRow;

    size_t RowBytes() const { return RowStride(size.cx, depth); }
};

/// A 1-bit image whose set pixels are black.
DeviceImage InkImage(SIZEL size, std::function<void(LONG y, std::span<uint8_t> row)> buildRow);

/// Whether any of the rectangle, in the surface's coordinates, can print.
bool IsRectOnPage(const PDEV& pdev, const RECTL& rect);

/// Whether the 16-bit numbers of the language can say this.
bool CanPlaceImage(SIZEL size, const RECTL& dest);

/// Sends the image, stretched over `dest`, to be drawn with the current operation, transfer modes, brush and clip.
/// False when the job is aborted.
bool WriteImage(PDEV& pdev, const DeviceImage& image, const RECTL& dest);

/// Sends the image as the pattern `id`, with the size `tile` on the page.
void WritePattern(PDEV& pdev, const DeviceImage& image, SIZEL tile, int id);

} // namespace kt::render
