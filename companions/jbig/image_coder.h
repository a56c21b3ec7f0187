// A 1-bit image as one JBIG entity: one plane, one layer, the three-line template, typical prediction.
#pragma once

#include "common/base/bytes.h"

namespace kt::jbig {

/// 1 is black. Rows run from the top and are whole 32-bit words; the bits that pad them may hold anything.
struct Image {
    const uint8_t* bits;
    uint32_t width;
    uint32_t height;
};

Bytes EncodeImage(const Image& image, uint32_t stripeLines);

} // namespace kt::jbig
