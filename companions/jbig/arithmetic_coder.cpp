#include "companions/jbig/arithmetic_coder.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <utility>

namespace kt::jbig {
namespace {

/// One state of the probability estimator of ITU-T T.82.
struct Estimate {
    uint16_t rareSize; ///< The share of the interval that goes to the less probable pixel.
    uint8_t afterRare;
    uint8_t afterLikely;
    uint8_t rareBecomesLikely;
};

// clang-format off
constexpr Estimate kEstimates[] = {
    {0x5A1D,   1,   1, 1}, {0x2586,  14,   2, 0}, {0x1114,  16,   3, 0}, {0x080B,  18,   4, 0}, {0x03D8,  20,   5, 0},
    {0x01DA,  23,   6, 0}, {0x00E5,  25,   7, 0}, {0x006F,  28,   8, 0}, {0x0036,  30,   9, 0}, {0x001A,  33,  10, 0},
    {0x000D,  35,  11, 0}, {0x0006,   9,  12, 0}, {0x0003,  10,  13, 0}, {0x0001,  12,  13, 0}, {0x5A7F,  15,  15, 1},
    {0x3F25,  36,  16, 0}, {0x2CF2,  38,  17, 0}, {0x207C,  39,  18, 0}, {0x17B9,  40,  19, 0}, {0x1182,  42,  20, 0},
    {0x0CEF,  43,  21, 0}, {0x09A1,  45,  22, 0}, {0x072F,  46,  23, 0}, {0x055C,  48,  24, 0}, {0x0406,  49,  25, 0},
    {0x0303,  51,  26, 0}, {0x0240,  52,  27, 0}, {0x01B1,  54,  28, 0}, {0x0144,  56,  29, 0}, {0x00F5,  57,  30, 0},
    {0x00B7,  59,  31, 0}, {0x008A,  60,  32, 0}, {0x0068,  62,  33, 0}, {0x004E,  63,  34, 0}, {0x003B,  32,  35, 0},
    {0x002C,  33,   9, 0}, {0x5AE1,  37,  37, 1}, {0x484C,  64,  38, 0}, {0x3A0D,  65,  39, 0}, {0x2EF1,  67,  40, 0},
    {0x261F,  68,  41, 0}, {0x1F33,  69,  42, 0}, {0x19A8,  70,  43, 0}, {0x1518,  72,  44, 0}, {0x1177,  73,  45, 0},
    {0x0E74,  74,  46, 0}, {0x0BFB,  75,  47, 0}, {0x09F8,  77,  48, 0}, {0x0861,  78,  49, 0}, {0x0706,  79,  50, 0},
    {0x05CD,  48,  51, 0}, {0x04DE,  50,  52, 0}, {0x040F,  50,  53, 0}, {0x0363,  51,  54, 0}, {0x02D4,  52,  55, 0},
    {0x025C,  53,  56, 0}, {0x01F8,  54,  57, 0}, {0x01A4,  55,  58, 0}, {0x0160,  56,  59, 0}, {0x0125,  57,  60, 0},
    {0x00F6,  58,  61, 0}, {0x00CB,  59,  62, 0}, {0x00AB,  61,  63, 0}, {0x008F,  61,  32, 0}, {0x5B12,  65,  65, 1},
    {0x4D04,  80,  66, 0}, {0x412C,  81,  67, 0}, {0x37D8,  82,  68, 0}, {0x2FE8,  83,  69, 0}, {0x293C,  84,  70, 0},
    {0x2379,  86,  71, 0}, {0x1EDF,  87,  72, 0}, {0x1AA9,  87,  73, 0}, {0x174E,  72,  74, 0}, {0x1424,  72,  75, 0},
    {0x119C,  74,  76, 0}, {0x0F6B,  74,  77, 0}, {0x0D51,  75,  78, 0}, {0x0BB6,  77,  79, 0}, {0x0A40,  77,  48, 0},
    {0x5832,  80,  81, 1}, {0x4D1C,  88,  82, 0}, {0x438E,  89,  83, 0}, {0x3BDD,  90,  84, 0}, {0x34EE,  91,  85, 0},
    {0x2EAE,  92,  86, 0}, {0x299A,  93,  87, 0}, {0x2516,  86,  71, 0}, {0x5570,  88,  89, 1}, {0x4CA9,  95,  90, 0},
    {0x44D9,  96,  91, 0}, {0x3E22,  97,  92, 0}, {0x3824,  99,  93, 0}, {0x32B4,  99,  94, 0}, {0x2E17,  93,  86, 0},
    {0x56A8,  95,  96, 1}, {0x4F46, 101,  97, 0}, {0x47E5, 102,  98, 0}, {0x41CF, 103,  99, 0}, {0x3C3D, 104, 100, 0},
    {0x375E,  99,  93, 0}, {0x5231, 105, 102, 0}, {0x4C0F, 106, 103, 0}, {0x4639, 107, 104, 0}, {0x415E, 103,  99, 0},
    {0x5627, 105, 106, 1}, {0x50E7, 108, 107, 0}, {0x4B85, 109, 103, 0}, {0x5597, 110, 109, 0}, {0x504F, 111, 107, 0},
    {0x5A10, 110, 111, 1}, {0x5522, 112, 109, 0}, {0x59EB, 112, 111, 1},
};
// clang-format on

/// The cost of a context's less probable pixel: more than any interval can pay.
constexpr uint16_t kRare = UINT16_MAX;

/// What a context knows, as one number: its estimate, and in the lowest bit the pixel that it expects.
constexpr uint8_t Knowledge(uint8_t estimate, uint8_t likelyPixel)
{
    return uint8_t(estimate << 1 | likelyPixel);
}

/// For one knowledge: the costs of pixel 0 and of pixel 1, and what the context knows after coding each of them with
/// a renormalisation.
struct Step {
    uint16_t costs[2];
    uint16_t rareSize;
    uint8_t after[2];
};

struct Steps {
    Step byKnowledge[2 * std::size(kEstimates)];
};

constexpr Steps kSteps = [] {
    Steps steps{};
    for (uint8_t index = 0; index < std::size(kEstimates); ++index) {
        const Estimate& estimate = kEstimates[index];
        for (uint8_t likely = 0; likely <= 1; ++likely) {
            const uint8_t afterRare = estimate.rareBecomesLikely ? likely ^ 1 : likely;
            Step& step = steps.byKnowledge[Knowledge(index, likely)];
            step.rareSize = estimate.rareSize;
            step.costs[likely] = estimate.rareSize;
            step.costs[likely ^ 1] = kRare;
            step.after[likely] = Knowledge(estimate.afterLikely, likely);
            step.after[likely ^ 1] = Knowledge(estimate.afterRare, afterRare);
        }
    }
    return steps;
}();

constexpr int kIntervalBits = 16;

/// The code register holds, from the top: a carry, the byte that leaves next, three spacer bits and the interval.
constexpr int kByteShift = kIntervalBits + 3;
constexpr int kShiftsToFirstByte = 11;

void Carry(Bytes& bytes)
{
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte)
        if (++*byte != 0) return;
}

} // namespace

ArithmeticCoder::ArithmeticCoder()
{
    for (uint32_t context = 0; context < kContexts; ++context)
        Learn(context, 0);
    Restart();
}

void ArithmeticCoder::EncodeRun(uint32_t symbol, uint32_t count)
{
    while (count > 0) {
        const uint32_t cost = cost_[symbol];
        const uint32_t uneventful = std::min(count, headroom_ / cost);
        headroom_ -= uneventful * cost;
        count -= uneventful;
        if (count > 0) {
            Encode(symbol);
            --count;
        }
    }
}

void ArithmeticCoder::EncodeAndAdapt(uint32_t symbol)
{
    const uint32_t context = symbol >> 1;
    const uint32_t pixel = symbol & 1;
    const uint8_t knowledge = knowledge_[context];
    const Step& step = kSteps.byKnowledge[knowledge];
    const uint32_t rareSize = step.rareSize;
    const bool rare = pixel != (knowledge & 1u);

    // The likely pixel has the lower part of the interval, unless that has become the smaller part. Which part a pixel
    // takes is as hard to foresee as the pixels, so a mask chooses it, not a branch.
    uint32_t interval = kHalf + headroom_ - rareSize;
    const uint32_t upper = -uint32_t(rare == (interval >= rareSize));
    code_ += interval & upper;
    interval ^= (interval ^ rareSize) & upper;
    Learn(context, step.after[pixel]);

    const int shifts = __builtin_clz(interval) - kIntervalBits; // The interval is never empty.
    headroom_ = (interval << shifts) - kHalf;
    if (shifts < shiftsToByte_) [[likely]] {
        code_ <<= shifts;
        shiftsToByte_ -= shifts;
    } else {
        ShiftOut(shifts);
    }
}

void ArithmeticCoder::Learn(uint32_t context, uint8_t knowledge)
{
    knowledge_[context] = knowledge;
    std::memcpy(&cost_[context << 1], kSteps.byKnowledge[knowledge].costs, sizeof Step::costs);
}

void ArithmeticCoder::ShiftOut(int shifts)
{
    while (shifts >= shiftsToByte_) {
        code_ <<= shiftsToByte_;
        shifts -= std::exchange(shiftsToByte_, 8);

        const uint32_t byteAndCarry = code_ >> kByteShift;
        code_ -= byteAndCarry << kByteShift;
        if (byteAndCarry > UINT8_MAX) Carry(bytes_);
        bytes_.push_back(uint8_t(byteAndCarry));
    }
    code_ <<= shifts;
    shiftsToByte_ -= shifts;
}

Bytes ArithmeticCoder::Finish()
{
    // Of all codes in the final interval, the one that ends in the most zero bits, since zeros need not be sent.
    const uint32_t rounded = (code_ + kHalf + headroom_ - 1) & ~(2 * kHalf - 1);
    code_ = rounded < code_ ? rounded + kHalf : rounded;
    ShiftOut(shiftsToByte_ + 8);
    while (!bytes_.empty() && bytes_.back() == 0)
        bytes_.pop_back();

    Restart();
    return std::exchange(bytes_, {});
}

void ArithmeticCoder::Restart()
{
    headroom_ = kHalf;
    code_ = 0;
    shiftsToByte_ = kShiftsToFirstByte;
}

} // namespace kt::jbig
