/*
 * Makes 1-bit test pages and runs them through the driver's codecs. TextPage and HalftonePage
 * produce the input, CompressJbig and TurnClockwise call the exports of the DLLs, and
 * ReferenceJbig has an outside program encode the same bitmap for comparison. A MonoBitmap has
 * rows padded to 32 bits, so ToPage repacks it wherever byte rows are needed. Each export is
 * looked up on the first call and kept in a static for the rest of the process.
 */
#include "tests/support/codecs.h"

#include "common/base/byte_writer.h"
#include "common/base/format.h"
#include "common/system/files.h"
#include "host/system/error.h"
#include "host/system/unix.h"

#include <algorithm>
#include <numeric>

namespace kt::test {

host::PageImage MonoBitmap::ToPage() const
{
    host::PageImage page{width, height};
    for (int y = 0; y < height; ++y) {
        page.bits.insert(page.bits.end(), &bits[y * RowBytes()], &bits[y * RowBytes()] + page.RowSize());
        // Clears the padding bits, which may be set in the source. A row of 33 pixels takes 5
        // bytes, so the shift is 7 and only the top bit of the last byte survives.
        page.bits.back() &= 0xFF << (page.RowSize() * 8 - width);
    }
    return page;
}

Bytes CompressJbig(const MonoBitmap& bitmap, size_t chunkSize)
{
    static const auto compress = BindCodec<decltype(CMPJDLL)>(L"KTJBIG.DLL", "CMPJDLL");
    Bytes buffer(chunkSize);
    ByteWriter joined;
    JBIG_CODEC_BLOCK block{
        .output = buffer.data(), .outputSize = chunkSize, .bits = bitmap.bits.data(), .owner = &joined};
    block.imageWidth = block.width = bitmap.width;
    block.imageHeight = block.height = bitmap.height;
    // The codec hands over each full buffer through this callback. It captures nothing, since it
    // must convert to a plain function pointer, and reaches `joined` through `owner`.
    block.takeChunk = [](JBIG_CODEC_BLOCK * block) __stdcall
    {
        static_cast<ByteWriter*>(block->owner)->Append({block->output, block->outputLength});
    };
    // The last piece is still in the buffer when the codec returns, so the callback is called once
    // more by hand. Done with nothing left over counts as a failure too.
    if (compress(&block) != JbigStatus::Done || block.outputLength == 0) return {};
    block.takeChunk(&block);
    return joined.Release();
}

Bytes ReferenceJbig(const MonoBitmap& bitmap)
{
    const host::PageImage page = bitmap.ToPage();
    const host::TemporaryFile input, output;
    // The binary PBM format wants rows padded to whole bytes and 1 for black, which is what ToPage
    // delivers.
    const std::string header = Format("P4\n%d %d\n", page.width, page.height);
    ReplaceWholeFile(input.Path(), ByteWriter().Append(TextBytes(header)).Append(page.bits).Span());
    if (host::RunUnixProgram({L"pbmtojbg", L"-q", L"-s", L"128", L"-m", L"0", L"-p", L"8", L"-o", L"0",
                              host::UnixPath(input.Path()), host::UnixPath(output.Path())}) != 0)
        throw host::Error("pbmtojbg failed");
    return ReadWholeFile(output.Path()).value_or(Bytes());
}

MonoBitmap TurnClockwise(const MonoBitmap& bitmap)
{
    static const auto turn = BindCodec<decltype(RECT2RTDLL)>(L"KTROTATE.DLL", "RECT2RTDLL");
    MonoBitmap turned(bitmap.height, bitmap.width);
    std::vector<uint32_t> column(bitmap.width);
    // A strip of 32 rows becomes one column of 32-bit words in the turned bitmap. Rows beyond the
    // last full strip would be left out.
    for (int strip = 0; strip < bitmap.height / 32; ++strip) {
        // The codec turns 8 rows at a time, and each part fills one byte of every word. The
        // topmost rows end up on the right after a clockwise turn, hence byte 3 for part 0 and
        // byte 0 for part 3.
        for (int part = 0; part < 4; ++part) {
            const ROTATE_REQUEST request{.angle = 90,
                                         .source = &bitmap.bits[(32 * strip + 8 * part) * bitmap.RowBytes()],
                                         .sourceWidth = uint16_t(bitmap.width),
                                         .sourceRows = 8,
                                         .target = reinterpret_cast<uint8_t*>(column.data()) + 3 - part,
                                         .targetWidth = 32,
                                         .targetRows = uint16_t(bitmap.width)};
            turn(&request);
        }
        const int rowWords = turned.width / 32;
        // For the same reason the strips run from right to left: with a height of 64 a row has two
        // words, strip 0 goes to word 1 and strip 1 to word 0.
        uint32_t* target = reinterpret_cast<uint32_t*>(turned.bits.data()) + rowWords - 1 - strip;
        for (const uint32_t *word = column.data(), *end = word + bitmap.width; word != end; target += rowWords)
            *target = *word++;
    }
    return turned;
}

IC_IMAGE DescribeImage(ImageKind kind, int width, int height, uint8_t* pixels, int rowBytes)
{
    return {kind, {}, uint32_t(width), uint32_t(height), pixels, rowBytes, uint32_t(height)};
}

HALFTONE_MATRIX DotScreen()
{
    // Two dots to a cell of 8 x 8, at its corner and its centre, each growing outwards.
    const auto distance = [](int cell) {
        // Coordinates are doubled to stay whole: the cell's centre is at 0 and its corner at 8.
        // Cell 0 has x = y = 7, which is 98 from the centre but 2 from the corner, so it belongs
        // to the corner dot.
        const int x = std::abs(2 * (cell % 8) - 7), y = std::abs(2 * (cell / 8) - 7);
        return std::min(x * x + y * y, (8 - x) * (8 - x) + (8 - y) * (8 - y));
    };
    int order[64];
    std::iota(order, order + 64, 0);
    // Many cells are equally far from a dot. A stable sort keeps them in index order, so the
    // screen is the same with any library.
    std::ranges::stable_sort(order, {}, distance);

    HALFTONE_MATRIX matrix;
    // Each rank is written to all four quarters of the 16 x 16 matrix. Rank 0 gets 256, rank 1
    // gets 252 and rank 63 gets 0.
    for (int rank = 0; rank < 64; ++rank)
        for (int copy = 0; copy < 4; ++copy)
            matrix.thresholds[order[rank] / 8 + copy / 2 * 8][order[rank] % 8 + copy % 2 * 8] = 256 - rank * 256 / 63;
    return matrix;
}

MonoBitmap TextPage(int width, int height)
{
    constexpr int kMargin = 400, kLineHeight = 110;
    constexpr std::string_view kText =
        "The quick brown fox jumps over the lazy dog, and five boxing wizards jump quickly. "
        "Pack my box with five dozen liquor jugs! How vexingly quick daft zebras jump.";
    struct {
        BITMAPINFOHEADER header;
        // The negative height puts the top row first, and DIB rows are padded to 32 bits like
        // those of MonoBitmap. Together with 1 for black this lets the bits be copied below as
        // they are.
        COLORREF palette[2];
    } const info{{sizeof(BITMAPINFOHEADER), width, -height, 1, 1}, {RGB(255, 255, 255), 0}};
    void* bits = nullptr;
    const OwnedDc dc(CreateCompatibleDC(nullptr));
    const OwnedBitmap section(
        CreateDIBSection(dc.get(), reinterpret_cast<const BITMAPINFO*>(&info), DIB_RGB_COLORS, &bits, nullptr, 0));
    const LOGFONTW face{.lfHeight = -92, .lfQuality = NONANTIALIASED_QUALITY, .lfFaceName = L"Liberation Serif"};
    const OwnedFont font(CreateFontIndirectW(&face));
    const SelectedObject selectedSection(dc.get(), section.get()), selectedFont(dc.get(), font.get());
    // The offset makes lines begin at different letters. It is at most 46, and 46 + 105 = 151
    // stays within the 160 characters of the text.
    for (int y = kMargin; y < height - kMargin; y += kLineHeight)
        TextOutA(dc.get(), kMargin, y, kText.data() + y % 47, 105);

    MonoBitmap page(width, height);
    std::copy_n(static_cast<const uint8_t*>(bits), page.bits.size(), page.bits.begin());
    return page;
}

MonoBitmap HalftonePage(int width, int height)
{
    const HALFTONE_MATRIX screen = DotScreen();
    // A triangle wave between 0 and 128: with a period of 1500 it is 128 at position 0, 0 at 750,
    // and then rises again.
    const auto wave = [](int position, int period) { return std::abs(position % period * 256 / period - 128); };
    MonoBitmap page(width, height);
    // The shade runs from 16 to 16 + 128 + 96 = 240, and a lower one is darker. Thresholds of 256
    // are thus always black and those of 0 always white, so no part of the page is solid.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (16 + wave(x + y / 2, 1500) + wave(y + x / 5, 700) * 3 / 4 < screen.thresholds[y % 16][x % 16])
                page.Set(x, y);
    return page;
}

} // namespace kt::test
