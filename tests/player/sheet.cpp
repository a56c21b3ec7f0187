/*
 * Holds a sheet as a bitmap that GDI draws into, and reads its pixels straight from memory as ink
 * numbers. The colour table puts the colour of page n at index n, so at four bits a stored pixel
 * is already the answer. Bounds and Cells look pixels up through At, and Box puts Bounds into
 * words.
 */
#include "tests/player/sheet.h"

#include "common/base/format.h"
#include "tests/player/recorded_job.h"

#include <algorithm>
#include <cstring>

// These loops visit millions of pixels.
#pragma GCC optimize("O2")

namespace kt::test {

// Rows are padded to 32 bits: 1000 pixels take 500 bytes at four bits, and 1024 / 8 = 128 bytes at
// one bit.
Sheet::Sheet(SIZE size, WORD depth) : size(size), depth_(depth), stride_(RoundUp(size.cx * depth, 32) / 8)
{
    struct {
        // The negative height puts the top row first in memory, which At relies on.
        BITMAPINFOHEADER header;
        RGBQUAD colours[16];
    } info{{sizeof info.header, size.cx, -size.cy, 1, depth}};
    for (int page = 1; page < kWhite; ++page)
        info.colours[page] = {GetBValue(ColourOf(page)), GetGValue(ColourOf(page)), GetRValue(ColourOf(page))};
    // This has to follow the loop: at one bit, white is index 1, where the loop has just put the
    // colour of page 1.
    info.colours[(1 << depth) - 1] = {0xFF, 0xFF, 0xFF};

    bitmap_.reset(CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS,
                                   reinterpret_cast<void**>(&bits_), nullptr, 0));
    std::memset(bits_, 0xFF, stride_ * size.cy);
}

// The leftmost pixel sits in the highest bits of its byte. At one bit, x = 10 is byte 1, mask
// 0x20. Coordinates are not checked against the sheet.
int Sheet::At(int x, int y) const
{
    const uint8_t* row = bits_ + y * stride_;
    if (depth_ == 1) return row[x / 8] & (0x80 >> x % 8) ? kWhite : kBlack;
    return x % 2 ? row[x / 2] & 0xF : row[x / 2] >> 4;
}

RECT Sheet::Bounds(int ink, const RECT& area) const
{
    RECT box{};
    const LONG right = std::min(area.right, size.cx);
    for (LONG y = area.top; y < std::min(area.bottom, size.cy); ++y) {
        RECT run{area.left, y, right, y + 1};
        while (run.left < run.right && At(run.left, y) != ink)
            ++run.left;
        while (run.left < run.right && At(run.right - 1, y) != ink)
            --run.right;
        // In a row without the ink, left has met right, and UnionRect ignores such an empty run.
        UnionRect(&box, &box, &run);
    }
    return box;
}

std::string Sheet::Box(int ink) const
{
    const RECT box = Bounds(ink);
    return Format("%d,%d,%d,%d", box.left, box.top, box.right, box.bottom);
}

std::string Sheet::Cells(int columns, int rows) const
{
    std::string text;
    for (int cell = 0; cell < columns * rows; ++cell) {
        // Takes the middle of each cell: two columns on 1000 pixels are read at 250 and 750.
        const int ink =
            At((2 * (cell % columns) + 1) * size.cx / (2 * columns), (2 * (cell / columns) + 1) * size.cy / (2 * rows));
        text += ink == kWhite ? "-" : Format("%X", ink);
    }
    return text;
}

} // namespace kt::test
