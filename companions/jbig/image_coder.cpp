#include "companions/jbig/image_coder.h"

#include "common/byte_writer.h"
#include "companions/jbig/arithmetic_coder.h"

#include <cstring>

namespace kt::jbig {
namespace {

constexpr uint8_t kEscape = 0xFF;
constexpr uint8_t kStuffing = 0x00;
constexpr uint8_t kEndOfStripe = 0x02;
constexpr uint8_t kTypicalPrediction = 0x08;

constexpr uint32_t kWhiteOnWhite = 0;
constexpr uint32_t kBlackOnBlack = 2 * ArithmeticCoder::kContexts - 1;

/// The context in which each line says whether it repeats the line above.
constexpr uint32_t kPredictionContext = 0x0E5;

/// A line as words whose top bit is the leftmost pixel, with a white word before and after it.
using Line = std::vector<uint32_t>;

/// Up to 24 pixels of a line with their neighbours: pixel x is bit 29 - x, so two pixels to its left are in sight.
struct Window {
    uint32_t twoAbove, above, own;

    /// The symbol of pixel x. Its context is three pixels of the line two above, five of the line above and the two
    /// to its left.
    uint32_t Symbol(int x) const
    {
        return (twoAbove >> (20 - x) & 0x700) | (above >> (24 - x) & 0x0F8) | (own >> (29 - x) & 0x007);
    }

    void Advance(int pixels)
    {
        twoAbove <<= pixels;
        above <<= pixels;
        own <<= pixels;
    }

    /// Whether the first eight pixels and all that they see are of one colour.
    bool IsWhite() const { return (twoAbove | above | own) >> 20 == 0; }
    bool IsBlack() const { return ~(twoAbove & above & own) >> 20 == 0; }
};

class LineCoder {
public:
    explicit LineCoder(uint32_t width)
        : width_(width), words_(RoundUp(width, 32) / 32), own_(words_ + 2), above_(own_), twoAbove_(own_)
    {}

    size_t RowBytes() const { return words_ * sizeof(uint32_t); }

    void Encode(const uint8_t* row)
    {
        std::swap(twoAbove_, above_);
        std::swap(above_, own_);
        const bool repeats = Load(row);
        coder_.Encode(kPredictionContext << 1 | (repeats == std::exchange(lastRepeated_, repeats)));
        if (!repeats) EncodePixels();
    }

    Bytes FinishStripe() { return coder_.Finish(); }

private:
    /// Answers whether the row repeats the one above.
    bool Load(const uint8_t* row)
    {
        uint32_t* own = own_.data() + 1;
        const uint32_t* above = above_.data() + 1;
        const size_t last = words_ - 1;
        uint32_t difference = 0;
        for (size_t i = 0; i <= last; ++i) {
            uint32_t word;
            std::memcpy(&word, row + i * sizeof word, sizeof word);
            word = __builtin_bswap32(word);
            if (i == last) word &= UINT32_MAX << (words_ * 32 - width_);
            difference |= word ^ above[i];
            own[i] = word;
        }
        return difference == 0;
    }

    void EncodePixels()
    {
        const uint32_t* twoAbove = twoAbove_.data() + 1;
        const uint32_t* above = above_.data() + 1;
        const uint32_t* own = own_.data() + 1;
        for (uint32_t left = width_; left > 0; ++twoAbove, ++above, ++own) {
            const uint32_t count = std::min(left, 32u);
            left -= count;
            const uint32_t ink = twoAbove[0] | above[0] | own[0];
            if (ink == 0 && (twoAbove[-1] | above[-1] | own[-1]) << 30 == 0 && (twoAbove[1] | above[1]) >> 30 == 0) {
                AddToRun(kWhiteOnWhite, count);
                continue;
            }
            const auto leftHalf = [](const uint32_t* word) { return word[-1] << 30 | word[0] >> 2; };
            const auto rightHalf = [](const uint32_t* word) { return word[0] << 14 | word[1] >> 18; };
            EncodeWindow({leftHalf(twoAbove), leftHalf(above), leftHalf(own)}, std::min(count, 16u));
            if (count > 16) EncodeWindow({rightHalf(twoAbove), rightHalf(above), rightHalf(own)}, count - 16);
        }
        EndRun();
    }

    [[gnu::always_inline]] void EncodeWindow(Window window, uint32_t count)
    {
        for (; count >= 8; count -= 8, window.Advance(8)) {
            if (window.IsWhite()) {
                AddToRun(kWhiteOnWhite, 8);
            } else if (window.IsBlack()) {
                AddToRun(kBlackOnBlack, 8);
            } else {
                EndRun();
#pragma GCC unroll 8
                for (int x = 0; x < 8; ++x)
                    coder_.Encode(window.Symbol(x));
            }
        }
        for (uint32_t x = 0; x < count; ++x)
            AddToRun(window.Symbol(x), 1);
    }

    void AddToRun(uint32_t symbol, uint32_t count)
    {
        if (symbol != runSymbol_) EndRun();
        runSymbol_ = symbol;
        runLength_ += count;
    }

    void EndRun()
    {
        if (runLength_ > 0) coder_.EncodeRun(runSymbol_, std::exchange(runLength_, 0));
    }

    const uint32_t width_;
    const size_t words_;
    Line own_, above_, twoAbove_;
    bool lastRepeated_ = false;
    uint32_t runSymbol_ = kWhiteOnWhite;
    uint32_t runLength_ = 0;
    ArithmeticCoder coder_;
};

void WriteHeader(ByteWriter& out, const Image& image, uint32_t stripeLines)
{
    out.U8(0).U8(0).U8(1).U8(0); // Layers 0 to 0, one plane.
    out.BigU32(image.width).BigU32(image.height).BigU32(stripeLines);
    out.U8(0).U8(0).U8(0); // The template never moves; with one layer and one plane there is no order to choose.
    out.U8(kTypicalPrediction);
}

void WriteStripe(ByteWriter& out, ByteSpan coded)
{
    Bytes stuffed;
    stuffed.reserve(coded.size() + coded.size() / 64);
    for (const uint8_t byte : coded) {
        stuffed.push_back(byte);
        if (byte == kEscape) stuffed.push_back(kStuffing);
    }
    out.Append(stuffed).U8(kEscape).U8(kEndOfStripe);
}

} // namespace

Bytes EncodeImage(const Image& image, uint32_t stripeLines)
{
    ByteWriter out;
    WriteHeader(out, image, stripeLines);
    LineCoder lines(image.width);
    for (uint32_t y = 1; y <= image.height; ++y) {
        lines.Encode(image.bits + (y - 1) * lines.RowBytes());
        if (y % stripeLines == 0 || y == image.height) WriteStripe(out, lines.FinishStripe());
    }
    return out.Release();
}

} // namespace kt::jbig
