// The adaptive arithmetic coder of ITU-T T.82.
#pragma once

#include "common/base/bytes.h"

namespace kt::jbig {

/// Codes symbols. A symbol is a pixel in its lowest bit, and above that the number of its context.
///
/// Nearly always a pixel is the likely one and all that happens is that the interval shrinks a little. That case is
/// one subtraction here; everything else is left to `EncodeAndAdapt`.
class ArithmeticCoder {
public:
    static constexpr uint32_t kContexts = 2048;

    ArithmeticCoder();

    void Encode(uint32_t symbol)
    {
        const uint32_t cost = cost_[symbol];
        if (headroom_ >= cost) [[likely]]
            headroom_ -= cost;
        else
            EncodeAndAdapt(symbol);
    }

    /// The same as `count` calls of `Encode`, in a time that depends on the bits produced, not on `count`.
    void EncodeRun(uint32_t symbol, uint32_t count);

    /// Ends a stripe and answers its bytes, not yet stuffed. What was learnt about the contexts is kept.
    Bytes Finish();

private:
    static constexpr uint32_t kHalf = 0x8000;

    void EncodeAndAdapt(uint32_t symbol);
    void Learn(uint32_t context, uint8_t knowledge);
    void ShiftOut(int shifts);
    void Restart();

    /// How far the interval reaches above half: what pixels may take off before it is renormalised.
    uint32_t headroom_ = 0;
    uint32_t code_ = 0;
    int shiftsToByte_ = 0;
    Bytes bytes_;
    uint16_t cost_[2 * kContexts]; ///< By symbol: what it takes off the interval.
    uint8_t knowledge_[kContexts]; ///< By context: its estimate and its likely pixel.
};

} // namespace kt::jbig
