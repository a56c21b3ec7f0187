// From colour to grey.
#include "companions/colour/image.h"

namespace kt {
namespace {

using namespace colour;

/// Luminance. The weights add up to 256, so a grey keeps its value.
uint8_t GrayOf(const uint8_t* bgr)
{
    return uint8_t((29 * bgr[0] + 150 * bgr[1] + 77 * bgr[2] + 128) >> 8);
}

void ConvertPixels(const uint8_t* color, uint8_t* gray, uint32_t count)
{
    for (const uint8_t* end = gray + count; gray != end; ++gray, color += 3)
        *gray = GrayOf(color);
}

/// Most of a page is white, and is passed over a group at a time.
void ConvertRow(const uint8_t* color, uint8_t* gray, uint32_t width)
{
    for (; width >= kGroup; width -= kGroup, color += 3 * kGroup, gray += kGroup) {
        const __m128i common = Load16(color) & Load16(color + kGroup) & Load16(color + 2 * kGroup);
        if (AllWhite(common))
            _mm_storeu_si128(reinterpret_cast<__m128i*>(gray), common);
        else
            ConvertPixels(color, gray, kGroup);
    }
    ConvertPixels(color, gray, width);
}

bool IsWhiteRow(const uint8_t* row, uint64_t bits)
{
    for (; bits >= 8 * kGroup; bits -= 8 * kGroup, row += kGroup)
        if (!AllWhite(Load16(row))) return false;
    for (; bits >= 8; bits -= 8)
        if (*row++ != kWhite) return false;
    return bits == 0 || (*row | kWhite >> bits) == kWhite;
}

} // namespace

int icAllWhiteCheck(const IC_IMAGE* image)
{
    if (!image || !IsImage(image, image->kind)) return 0;
    for (uint32_t y = 0; y < image->height; ++y)
        if (!IsWhiteRow(Row(*image, y), BitsPerRow(*image))) return 0;
    return 1;
}

int icImageTypeConvertTo256Gray_speed(int, const IC_IMAGE* color, IC_IMAGE* gray)
{
    if (!CanConvert(color, ImageKind::Color, gray, ImageKind::Gray)) return 0;
    for (uint32_t y = 0; y < color->height; ++y)
        ConvertRow(Row(*color, y), Row(*gray, y), color->width);
    return 1;
}

} // namespace kt
