/*
 * Writes PNG files without a compression library. Rows are first turned into differences to the
 * row above, then packed by RunDeflater, and wrapped in chunks with their checksums. The bitmap
 * overload converts its pixels to RGB rows and passes them to the other one.
 */
#include "host/show/png.h"

#include "common/base/byte_writer.h"
#include "common/system/files.h"
#include "host/system/error.h"

#include <bit>

namespace kt::host {
namespace {

/// A zlib stream of one block with the fixed codes, whose only matches are runs of one byte. Once each row is
/// written as its difference to the row above, a page is little else.
class RunDeflater {
public:
    // Each position is compared with the byte before it, so seven equal bytes at the start become
    // one literal and a match of six. Runs of one or two go out as literals. An instance serves
    // for one stream, as its output and pending bits are not reset.
    Bytes Compress(ByteSpan data)
    {
        output_.U8(0x78).U8(0x01); // A 32 KB window, the fastest kind of compression.
        Bits(0b011, 3);            // The last block; fixed codes.
        for (size_t at = 0; at < data.size();) {
            unsigned run = 0;
            while (at > 0 && run < kLongestMatch && at + run < data.size() && data[at + run] == data[at - 1])
                ++run;
            if (run >= kShortestMatch) {
                Repeat(run);
                at += run;
            } else {
                Symbol(data[at++]);
            }
        }
        Symbol(kEndOfBlock);
        // Seven zero bits push out a last partial byte, and add no byte when none is pending.
        Bits(0, 7);
        // The checksum is that of the uncompressed data.
        return output_.BigU32(Adler32(data)).Release();
    }

private:
    static constexpr unsigned kShortestMatch = 3, kLongestMatch = 258, kEndOfBlock = 256, kLongestMatchSymbol = 285;

    static uint32_t Adler32(ByteSpan data)
    {
        constexpr uint32_t kModulus = 65521;
        uint32_t low = 1, high = 0;
        for (const uint8_t byte : data) {
            low = (low + byte) % kModulus;
            high = (high + low) % kModulus;
        }
        return high << 16 | low;
    }

    void Bits(unsigned value, int count)
    {
        // Fills bytes from their lowest bit. `value` must have no bits above `count`, or they
        // would corrupt what follows; fewer than eight bits wait between calls.
        pending_ |= value << pendingCount_;
        for (pendingCount_ += count; pendingCount_ >= 8; pendingCount_ -= 8, pending_ >>= 8)
            output_.U8(uint8_t(pending_));
    }

    /// Unlike numbers, codes go out with their highest bit first.
    void Code(unsigned code, int length)
    {
        while (length--)
            Bits(code >> length & 1, 1);
    }

    void Symbol(unsigned symbol)
    {
        struct Range {
            unsigned firstSymbol, firstCode;
            int length;
        };
        // Sorted downwards, so the first range that starts at or below the symbol is the right
        // one. Symbol 285 gets the code 0xC0 + 5 in 8 bits.
        constexpr Range kRanges[] = {{280, 0xC0, 8}, {256, 0x00, 7}, {144, 0x190, 9}, {0, 0x30, 8}};
        for (const Range& range : kRanges)
            if (symbol >= range.firstSymbol) return Code(range.firstCode + symbol - range.firstSymbol, range.length);
    }

    void Repeat(unsigned length)
    {
        // The longest match has a symbol to itself, without extra bits.
        if (length == kLongestMatch) {
            Symbol(kLongestMatchSymbol);
        } else {
            // Four symbols share each number of extra bits.
            const unsigned excess = length - kShortestMatch;
            const int extraBits = std::max(int(std::bit_width(excess)) - 3, 0);
            // A length of 20 has an excess of 17 and 2 extra bits, hence symbol 256 + 1 + 8 + 4 =
            // 269, followed by the extra value 1.
            Symbol(kEndOfBlock + 1 + 4 * extraBits + (excess >> extraBits));
            Bits(excess & ((1u << extraBits) - 1), extraBits);
        }
        Code(0, 5); // A distance of 1.
    }

    ByteWriter output_;
    uint32_t pending_ = 0;
    int pendingCount_ = 0;
};

uint32_t Crc32(ByteSpan data)
{
    constexpr uint32_t kPolynomial = 0xEDB88320;
    uint32_t crc = ~0u;
    for (const uint8_t byte : data) {
        crc ^= byte;
        // Works from the lowest bit up, which is why the polynomial is in its reversed form.
        for (int bit = 0; bit < 8; ++bit)
            crc = crc >> 1 ^ (crc & 1 ? kPolynomial : 0);
    }
    return ~crc;
}

void AppendChunk(ByteWriter& file, std::string_view type, ByteSpan contents)
{
    // The length counts the contents alone, while the checksum starts after it and covers type and
    // contents.
    const size_t start = file.BigU32(contents.size()).Size();
    file.Append(TextBytes(type)).Append(contents);
    file.BigU32(Crc32(file.Span().subspan(start)));
}

// `rows` must consist of whole rows of `rowSize` bytes, which may not be zero.
Bytes DifferencesToRowAbove(ByteSpan rows, size_t rowSize)
{
    constexpr uint8_t kFilterUp = 2;
    Bytes filtered;
    filtered.reserve(rows.size() + rows.size() / rowSize);
    for (size_t row = 0; row < rows.size(); row += rowSize) {
        filtered.push_back(kFilterUp);
        // Wraps modulo 256, so 5 below 7 gives 254. The first row is kept as it is.
        for (size_t at = row; at < row + rowSize; ++at)
            filtered.push_back(rows[at] - (row ? rows[at - rowSize] : 0));
    }
    return filtered;
}

} // namespace

void WritePng(const std::wstring& path, int width, int height, PngFormat format, ByteSpan rows)
{
    // Also guards the division by `height` below.
    if (width <= 0 || height <= 0) throw Error("an empty picture cannot be written");
    constexpr uint8_t kGrey = 0, kTrueColour = 2;
    ByteWriter header;
    header.BigU32(width).BigU32(height).U8(format == PngFormat::Bilevel ? 1 : 8);
    // The three zeros choose the standard compression, the standard filters and no interlacing.
    header.U8(format == PngFormat::Rgb ? kTrueColour : kGrey).Zeros(3);

    ByteWriter file;
    file.Append(TextBytes("\x89PNG\r\n\x1A\n"));
    AppendChunk(file, "IHDR", header.Span());
    AppendChunk(file, "IDAT", RunDeflater().Compress(DifferencesToRowAbove(rows, rows.size() / height)));
    AppendChunk(file, "IEND", {});
    if (!ReplaceWholeFile(path, file.Span())) throw SystemError("cannot write " + ToUtf8(FileNameOf(path)));
}

void WritePng(const std::wstring& path, HBITMAP bitmap)
{
    // If GetObjectW fails, the size stays zero and the other overload throws.
    BITMAP size = {};
    GetObjectW(bitmap, sizeof size, &size);
    // The negative height asks for rows from the top, and 32 bits match one RGBQUAD per pixel.
    BITMAPINFO format = {{sizeof(BITMAPINFOHEADER), size.bmWidth, -size.bmHeight, 1, 32, BI_RGB}};
    std::vector<RGBQUAD> pixels(size.bmWidth * size.bmHeight);
    GetDIBits(OwnedDc(CreateCompatibleDC(nullptr)).get(), bitmap, 0, size.bmHeight, pixels.data(), &format,
              DIB_RGB_COLORS);
    Bytes rows;
    for (const RGBQUAD& pixel : pixels)
        rows.insert(rows.end(), {pixel.rgbRed, pixel.rgbGreen, pixel.rgbBlue});
    WritePng(path, size.bmWidth, size.bmHeight, PngFormat::Rgb, rows);
}

} // namespace kt::host
