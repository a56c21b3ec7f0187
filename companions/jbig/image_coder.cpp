#include "companions/jbig/image_coder.h"

#include "common/base/byte_writer.h"
#include "companions/jbig/arithmetic_coder.h"

#include <cstring>

namespace kt::jbig {
namespace {

constexpr uint8_t kEscape = 0xFF;
constexpr uint8_t kStuffing = 0x00;
constexpr uint8_t kEndOfStripe = 0x02;
constexpr uint8_t kTypicalPrediction = 0x08;

/// A line as words whose top bit is the leftmost pixel, with a white word before and after it.
using Line = std::vector<uint32_t>;

/// The two lines above a line, pixel by pixel as pairs: the pixel two above in the upper bit, the one above in the
/// lower. The leftmost pair is at the top of a word; two white words come before the line and one after it. The eight
/// pixels above a pixel that its context takes in are then one field of a word.
using Pairs = std::vector<uint32_t>;

/// Which pairs of five that a context takes in: all but the outer pixels of the line two above.
constexpr uint32_t kPairsSeen = 0x1FD;

/// A symbol: the pairs of five around the pixel, then the two pixels to its left, then the pixel.
constexpr uint32_t kWhiteOnWhite = 0;
constexpr uint32_t kBlackOnBlack = kPairsSeen << 3 | 7;
static_assert(kBlackOnBlack < 2 * ArithmeticCoder::kContexts);

/// The context with the pixels of the standard's template in its order, from the top bit: three of the line two above,
/// five of the line above, two to the left.
constexpr uint32_t ContextOf(uint32_t templateOrder)
{
    const auto pixel = [&](int bit) { return templateOrder >> bit & 1; };
    // Pixels x - 1 to x + 1 of the line two above are upper bits of pairs, x - 2 to x + 2 of the line above lower ones.
    const uint32_t pairs = pixel(9) << 7 | pixel(8) << 5 | pixel(7) << 3 | pixel(6) << 8 | pixel(5) << 6 |
                           pixel(4) << 4 | pixel(3) << 2 | pixel(2);
    return pairs << 2 | (templateOrder & 3);
}

/// The context in which each line says whether it repeats the line above.
constexpr uint32_t kPredictionContext = ContextOf(0x0E5);

/// The bit of each pair that holds the pixel of the line above.
constexpr uint32_t kLowerBits = 0x55555555;

/// Spreads 16 bits apart, so that bit i lands in bit 2 i.
constexpr uint32_t Spread(uint32_t bits)
{
    bits = (bits | bits << 8) & 0x00FF00FF;
    bits = (bits | bits << 4) & 0x0F0F0F0F;
    bits = (bits | bits << 2) & 0x33333333;
    return (bits | bits << 1) & kLowerBits;
}

/// The 32 bits of `words` from bit `first` on, counted from the top of the first word.
uint32_t BitsFrom(const uint32_t* words, uint32_t first)
{
    const uint32_t* word = words + first / 32;
    const uint32_t shift = first % 32;
    return shift == 0 ? word[0] : word[0] << shift | word[1] >> (32 - shift);
}

/// Eight pixels with all that their contexts take in: from the top, the pairs of pixel -2 on and the pixels of the
/// line itself from pixel -2 on.
struct Window {
    uint32_t pairs, own;

    uint32_t Symbol(int x) const { return (pairs >> (19 - 2 * x) & kPairsSeen << 3) | (own >> (29 - x) & 7); }

    /// Whether the pixels and all that they see are of one colour.
    bool IsWhite() const { return (pairs >> 8 | own >> 22) == 0; }
    bool IsBlack() const { return (~pairs >> 8 | ~own >> 22) == 0; }
};

class LineCoder {
public:
    explicit LineCoder(uint32_t width)
        : width_(width), words_(RoundUp(width, 32) / 32), own_(words_ + 2), pairs_(2 * words_ + 3)
    {}

    size_t RowBytes() const { return words_ * sizeof(uint32_t); }

    void Encode(const uint8_t* row)
    {
        PairUp();
        const bool repeats = Load(row);
        coder_.Encode(kPredictionContext << 1 | (repeats == std::exchange(lastRepeated_, repeats)));
        if (!repeats) EncodePixels();
    }

    Bytes FinishStripe() { return coder_.Finish(); }

private:
    /// Turns the pairs of a line into those of the next: the line above becomes the line two above, and the last line
    /// the line above.
    void PairUp()
    {
        const uint32_t* last = own_.data() + 1;
        uint32_t* pairs = pairs_.data() + 2;
        for (size_t i = 0; i < words_; ++i, pairs += 2) {
            pairs[0] = (pairs[0] & kLowerBits) << 1;
            pairs[1] = (pairs[1] & kLowerBits) << 1;
            if (last[i] == 0) continue;
            pairs[0] |= Spread(last[i] >> 16);
            pairs[1] |= Spread(last[i] & 0xFFFF);
        }
    }

    /// Answers whether the row repeats the last one.
    bool Load(const uint8_t* row)
    {
        uint32_t* own = own_.data() + 1;
        const size_t last = words_ - 1;
        uint32_t difference = 0;
        for (size_t i = 0; i <= last; ++i) {
            uint32_t word;
            std::memcpy(&word, row + i * sizeof word, sizeof word);
            word = __builtin_bswap32(word);
            if (i == last) word &= UINT32_MAX << (words_ * 32 - width_);
            difference |= word ^ own[i];
            own[i] = word;
        }
        return difference == 0;
    }

    void EncodePixels()
    {
        const uint32_t wholeWords = width_ / 32;
        for (uint32_t word = 0; word < wholeWords; ++word) {
            if (IsWhite(word)) {
                AddToRun(kWhiteOnWhite, 32);
                continue;
            }
#pragma GCC unroll 4
            for (uint32_t group = 0; group < 4; ++group)
                EncodeGroup(WindowAt(32 * word + 8 * group));
        }
        // The pixels of the last word, which the line does not fill.
        for (uint32_t first = wholeWords * 32; first < width_; first += 8) {
            const Window window = WindowAt(first);
            const uint32_t pixels = std::min(width_ - first, 8u);
            if (pixels == 8)
                EncodeGroup(window);
            else
                for (uint32_t x = 0; x < pixels; ++x)
                    AddToRun(window.Symbol(int(x)), 1);
        }
        EndRun();
    }

    /// The window of eight pixels from pixel `first` on.
    Window WindowAt(uint32_t first) const
    {
        // Bit 0 of either is the pixel -32, so that pixel -2 can be reached.
        return {BitsFrom(pairs_.data(), 2 * (first + 30)), BitsFrom(own_.data(), first + 30)};
    }

    /// Whether 32 pixels from `32 * word` on and all that they see are white.
    bool IsWhite(uint32_t word) const
    {
        const uint32_t* pairs = pairs_.data() + 2 * word;
        const uint32_t* own = own_.data() + word;
        return (pairs[2] | pairs[3] | own[1]) == 0 && (pairs[1] << 28 | own[0] << 30 | pairs[4] >> 28) == 0;
    }

    [[gnu::always_inline]] void EncodeGroup(Window window)
    {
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
    Line own_;
    Pairs pairs_;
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
