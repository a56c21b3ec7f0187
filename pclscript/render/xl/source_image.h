// Turns a part of an engine bitmap into an image for the printer.
#pragma once

#include "pclscript/render/draw/calls.h"
#include "pclscript/render/xl/device_image.h"

#include <optional>

namespace kt::render {

/// One of the two passes that draw an image without the pixels of one value.
struct TRANSPARENCY_KEY {
    enum class Pass {
        Mask,  ///< black for those pixels and white for the others
        Image, ///< white for those pixels and the others as they are
    };

    Pass pass;
    ULONG pixel; ///< as the source stores it
};

struct SourceImage {
    const SURFOBJ& bitmap;
    XLATEOBJ* translate;
    RECTL rect;
    std::optional<TRANSPARENCY_KEY> key = {};
};

/// Sends the source, stretched over `dest`, to be combined with the page by `rop`. Refuses a source that is no
/// uncompressed bitmap, an indexed one without its colours, and sizes beyond the language's numbers.
Outcome OutputSourceBitmap(PDEV& pdev, SourceImage source, RECTL dest, Rop3 rop);

/// The source at its own size: its indices with a palette, or its colours. `source.rect` must lie on the bitmap, and
/// the bitmap must outlive the result.
DeviceImage PlainImage(const PDEV& pdev, const SourceImage& source);

} // namespace kt::render
