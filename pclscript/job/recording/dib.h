// The engine's bitmaps as the device-independent ones that a metafile holds.
#pragma once

#include "pclscript/job/recording/page_writer.h"
#include "pclscript/render/pdev.h"

namespace kt::render {

/// A colour for every index of an indexed source. Empty for any other.
std::vector<ULONG> SourceColors(const PDEV& pdev, const SURFOBJ& source, XLATEOBJ* translate);

/// The pixels of `area`, which is not empty and lies within the uncompressed `source`. An indexed source keeps its
/// depth; any other gets 24 bits.
Dib SurfaceToDib(const PDEV& pdev, const SURFOBJ& source, XLATEOBJ* translate, const RECTL& area);

/// The rows of a realised brush, with exactly these colours.
Dib PatternToDib(const SURFOBJ& pattern, std::span<const ULONG> colors);

} // namespace kt::render
