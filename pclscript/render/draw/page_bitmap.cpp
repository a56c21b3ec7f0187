#include "pclscript/render/draw/page_bitmap.h"

#include "pclscript/render/pdev.h"
#include "pclscript/render/raster/jbig_output.h"

namespace kt::render {

bool OutputPageBitmap(PDEV& pdev, SURFOBJ& page)
{
    if (!HasPixels(page) || page.iBitmapFormat != BMF_1BPP) return false;

    // Thinning saves toner by leaving every second column white, beginning with the first.
    constexpr uint8_t kEvenColumns = 0xAA;
    const bool thin = Has(pdev.devmode.pdCapsB, CapsB::Thinning) && pdev.devmode.pdFeature35 == 1 && page.lDelta > 0;
    const uint8_t white = thin ? kEvenColumns : 0;
    for (uint8_t& pixels : BitsOf(page))
        pixels = uint8_t(~(pixels | white));
    return OutputPageJbig(pdev, page);
}

} // namespace kt::render
