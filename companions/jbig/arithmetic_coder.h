// The adaptive arithmetic coder of ITU-T T.82.
#pragma once

#include "common/bytes.h"

namespace kt::jbig {

/// Codes symbols. A symbol is a pixel in its lowest bit, and above that the ten pixels of its context.
///
/// Nearly always a pixel is the likely one and all that happens is that the interval shrinks a little. That case is
/// one subtraction here; everything else is left to `EncodeAndAdapt`.
class ArithmeticCoder {
public:
    static constexpr uint32_t kContexts = 1024;

    ArithmeticCoder();

    void Encode(uint32_t symbol)
    {
        const uint32_t cost = cost_[symbol];
        if (interval_ >= kHalf + cost) [[likely]]
            interval_ -= cost;
        else
            EncodeAndAdapt(symbol);
    }

    /// The same as `count` calls of `Encode`, in a time that depends on the bits produced, not on `count`.
    void EncodeRun(uint32_t symbol, uint32_t count);

    /// Ends a stripe and answers its bytes, not yet stuffed. What was learnt about the contexts is kept.
    Bytes Finish();

private:
    static constexpr uint32_t kHalf = 0x8000;
    /// The cost of a context's less probable pixel: more than any interval can pay.
    static constexpr uint16_t kRare = UINT16_MAX;

    void EncodeAndAdapt(uint32_t symbol);
    void SetState(uint32_t context, uint8_t state, uint32_t likelyPixel);
    void ShiftOut(int shifts);
    void Restart();

    uint32_t interval_ = 0;
    uint32_t code_ = 0;
    int shiftsToByte_ = 0;
    Bytes bytes_;
    uint16_t cost_[2 * kContexts]; ///< By symbol: what it takes off the interval.
    uint8_t state_[kContexts];
};

} // namespace kt::jbig
