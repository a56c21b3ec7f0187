// The two row compressions of PCL XL images.
#pragma once

#include "common/base/bytes.h"
#include "common/jobs/pcl_xl.h"

namespace kt::render {

/// Compresses the rows of one image, in their order. It allocates only when it is made.
class ROW_COMPRESSOR {
public:
    /// Rows too long for the 16-bit count of a delta row are compressed with PackBits whatever `mode` says.
    ROW_COMPRESSOR(size_t rowBytes, xl::CompressMode mode);

    xl::CompressMode Mode() const { return mode_; }

    /// The bytes to send, valid until the next call. None for a row of another length than the compressor's.
    ByteSpan CompressRow(ByteSpan row);

private:
    void CompressRowPackBits(ByteSpan row);
    void CompressRowDelta(ByteSpan row);
    void AppendDeltaCommand(size_t count, size_t offset);

    xl::CompressMode mode_;
    Bytes previous_; ///< the seed row: all zero before the first row
    Bytes output_;
};

} // namespace kt::render
