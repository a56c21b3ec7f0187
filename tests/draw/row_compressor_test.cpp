/*
 * Checks the exact bytes that a row compresses to in PackBits and DeltaRow modes. The Compress
 * overload that takes a mode makes a new compressor for its row, so nothing carries over between
 * those checks. The other one feeds a caller's compressor, so that successive rows can be compared
 * with the one before.
 */
#include "pclscript/render/xl/row_compressor.h"

#include <doctest.h>

#include <numeric>

namespace kt::test {
namespace {

using render::ROW_COMPRESSOR;
using enum xl::CompressMode;

Bytes Compress(ROW_COMPRESSOR& compressor, const Bytes& row)
{
    const ByteSpan compressed = compressor.CompressRow(row);
    return {compressed.begin(), compressed.end()};
}

Bytes Compress(xl::CompressMode mode, const Bytes& row)
{
    ROW_COMPRESSOR compressor(row.size(), mode);
    return Compress(compressor, row);
}

Bytes OneChangeAt(size_t offset)
{
    Bytes row(400);
    row[offset] = 7;
    return row;
}

TEST_CASE("PackBits turns two equal bytes into a repeat and cuts runs at 128")
{
    // A header below 0x80 precedes header + 1 literal bytes; one above 0x80 repeats the next byte
    // 257 - header times, so 0xFE gives three.
    CHECK(Compress(PackBits, {1, 2, 2, 2, 3}) == Bytes{0x00, 1, 0xFE, 2, 0x00, 3});
    CHECK(Compress(PackBits, {1, 2, 3, 4}) == Bytes{0x03, 1, 2, 3, 4});
    CHECK(Compress(PackBits, Bytes(130, 5)) == Bytes{0x81, 5, 0xFF, 5});
    CHECK(Compress(PackBits, Bytes(4, 0)) == Bytes{0xFD, 0});

    Bytes distinct(130);
    std::iota(distinct.begin(), distinct.end(), 0);
    const Bytes literals = Compress(PackBits, distinct);
    // 130 literals plus two headers: 0x7F announces 128 bytes, and the next header, at 1 + 128 =
    // 129, the last two.
    REQUIRE(literals.size() == 132);
    CHECK(literals[0] == 0x7F);
    CHECK(literals[129] == 0x01);
}

TEST_CASE("a delta row holds only what differs from the row above")
{
    CHECK(Compress(DeltaRow, OneChangeAt(2)) == Bytes{2, 0, 0x02, 7});
    // Offsets from 31 spill into further bytes, and 0xFF asks for yet another: 286 is 31 + 255 +
    // 0, 300 is 31 + 255 + 14.
    CHECK(Compress(DeltaRow, OneChangeAt(31)) == Bytes{3, 0, 0x1F, 0x00, 7});
    CHECK(Compress(DeltaRow, OneChangeAt(286)) == Bytes{4, 0, 0x1F, 0xFF, 0x00, 7});
    CHECK(Compress(DeltaRow, OneChangeAt(300)) == Bytes{4, 0, 0x1F, 0xFF, 0x0E, 7});

    ROW_COMPRESSOR compressor(10, DeltaRow);
    CHECK(Compress(compressor, Bytes(10, 1)) == Bytes{12, 0, 0xE0, 1, 1, 1, 1, 1, 1, 1, 1, 0x20, 1, 1});
    CHECK(Compress(compressor, Bytes(10, 1)) == Bytes{0, 0});
    CHECK(Compress(compressor, Bytes(9, 1)).empty());

    CHECK(ROW_COMPRESSOR(60000, DeltaRow).Mode() == PackBits);
}

} // namespace
} // namespace kt::test
