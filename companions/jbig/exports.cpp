#include "common/base/guard.h"
#include "common/interfaces/codecs.h"
#include "companions/jbig/image_coder.h"

#include <algorithm>

namespace kt {
namespace {

bool IsSound(const JBIG_CODEC_BLOCK& block)
{
    return block.bits && block.output && block.takeChunk && block.outputSize > 0 && block.stripeLines > 0 &&
           block.width > 0 && block.height > 0 && block.imageWidth == block.width && block.imageHeight == block.height;
}

/// Hands over every chunk but the last, which stays in the output buffer and is never empty.
void Deliver(JBIG_CODEC_BLOCK& block, ByteSpan entity)
{
    for (;;) {
        block.outputLength = std::min<size_t>(entity.size(), block.outputSize);
        std::copy_n(entity.data(), block.outputLength, block.output);
        entity = entity.subspan(block.outputLength);
        if (entity.empty()) return;
        block.takeChunk(&block);
    }
}

} // namespace

JbigStatus CMPJDLL(JBIG_CODEC_BLOCK* block)
{
    if (!block || !IsSound(*block)) return JbigStatus::Stop;
    return Guarded(JbigStatus::Stop, [&] {
        Deliver(*block, jbig::EncodeImage({block->bits, block->width, block->height}, block->stripeLines));
        return JbigStatus::Done;
    });
}

} // namespace kt
