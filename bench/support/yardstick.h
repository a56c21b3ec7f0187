// Debian's JBIG encoders, which the raster road is measured against.
#pragma once

#include "host/show/page_image.h"

namespace kt::bench {

/// How many times the reference encoder runs for one answer.
inline constexpr int kReferenceRuns = 3;

/// The best time that pbmtojbg85 needs for a page, without the time that it needs to start.
double ReferenceEncoderMilliseconds(const host::PageImage& page);

/// The size of what pbmtojbg makes of a page with the options that our encoder uses.
size_t ReferenceEncoderSize(const host::PageImage& page);

} // namespace kt::bench
