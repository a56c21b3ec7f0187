// Turns a 1-bit image clockwise, in blocks of 8 x 8 pixels.
#include "common/interfaces/codecs.h"

namespace kt {
namespace {

/// Eight rows of eight pixels, the first row in the top byte of `upper`.
struct Block {
    uint32_t upper, lower;
};

/// Exchanges the bits of `mask` with those `distance` places above them.
uint32_t SwapBits(uint32_t word, uint32_t mask, int distance)
{
    const uint32_t differing = (word ^ word >> distance) & mask;
    return word ^ differing ^ differing << distance;
}

/// Mirrors a block at its diagonal: first each square of 2 x 2 pixels, then those of 4 x 4, then the whole.
Block Transpose(Block block)
{
    const uint32_t upper = SwapBits(SwapBits(block.upper, 0x00AA00AA, 7), 0x0000CCCC, 14);
    const uint32_t lower = SwapBits(SwapBits(block.lower, 0x00AA00AA, 7), 0x0000CCCC, 14);
    return {(upper & 0xF0F0F0F0) | (lower >> 4 & 0x0F0F0F0F), (upper << 4 & 0xF0F0F0F0) | (lower & 0x0F0F0F0F)};
}

uint32_t Gather(const uint8_t* first, ptrdiff_t step)
{
    return uint32_t(first[0]) << 24 | first[step] << 16 | first[2 * step] << 8 | first[3 * step];
}

void Scatter(uint32_t rows, uint8_t* first, ptrdiff_t step)
{
    first[0] = uint8_t(rows >> 24);
    first[step] = uint8_t(rows >> 16);
    first[2 * step] = uint8_t(rows >> 8);
    first[3 * step] = uint8_t(rows);
}

/// A clockwise turn is a transposition of the rows taken from the bottom up.
void TurnEightRows(const uint8_t* source, ptrdiff_t rowBytes, uint8_t* target, ptrdiff_t targetRowBytes)
{
    const uint8_t* bottom = source + 7 * rowBytes;
    for (ptrdiff_t column = 0; column < rowBytes; ++column, target += 8 * targetRowBytes) {
        Block block{Gather(bottom + column, -rowBytes), Gather(bottom + column - 4 * rowBytes, -rowBytes)};
        const bool plain = (block.upper | block.lower) == 0 || (block.upper & block.lower) == UINT32_MAX;
        if (!plain) block = Transpose(block);
        Scatter(block.upper, target, targetRowBytes);
        Scatter(block.lower, target + 4 * targetRowBytes, targetRowBytes);
    }
}

bool IsSound(const ROTATE_REQUEST& request)
{
    return request.angle == 90 && request.source && request.target && request.sourceWidth % 8 == 0 &&
           request.sourceRows % 8 == 0 && request.targetWidth % 8 == 0 && request.targetWidth >= request.sourceRows &&
           request.targetRows >= request.sourceWidth;
}

} // namespace

int RECT2RTDLL(const ROTATE_REQUEST* request)
{
    if (!request || !IsSound(*request)) return 0;
    const ptrdiff_t rowBytes = request->sourceWidth / 8;
    const int strips = request->sourceRows / 8;
    for (int strip = 0; strip < strips; ++strip)
        TurnEightRows(request->source + 8 * strip * rowBytes, rowBytes, request->target + (strips - 1 - strip),
                      request->targetWidth / 8);
    return 1;
}

} // namespace kt
