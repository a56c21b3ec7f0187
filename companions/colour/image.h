// What both conversions need to know about the images that they are given.
#pragma once

#include "common/interfaces/codecs.h"

#include <cstdlib>

#include <emmintrin.h>

namespace kt::colour {

inline constexpr uint8_t kWhite = 255;

/// The number of pixels that the fast paths take at a time.
inline constexpr uint32_t kGroup = 16;

inline uint64_t BitsPerRow(const IC_IMAGE& image)
{
    return uint64_t(image.width) * (image.kind == ImageKind::Color ? 24 : image.kind == ImageKind::Gray ? 8 : 1);
}

inline bool IsImage(const IC_IMAGE* image, ImageKind kind)
{
    return image && image->kind == kind && image->pixels &&
           BitsPerRow(*image) <= 8 * uint64_t(std::llabs(image->rowBytes));
}

inline bool CanConvert(const IC_IMAGE* source, ImageKind from, const IC_IMAGE* target, ImageKind to)
{
    return IsImage(source, from) && IsImage(target, to) && target->width >= source->width &&
           target->height >= source->height;
}

inline uint8_t* Row(const IC_IMAGE& image, uint32_t y)
{
    return image.pixels + ptrdiff_t(y) * image.rowBytes;
}

inline __m128i Load16(const uint8_t* bytes)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
}

/// One bit for each of sixteen bytes, the first in the lowest: whether they are equal.
inline uint32_t EqualBytes(__m128i a, __m128i b)
{
    return _mm_movemask_epi8(_mm_cmpeq_epi8(a, b));
}

inline bool AllWhite(__m128i bytes)
{
    return EqualBytes(bytes, _mm_set1_epi8(char(kWhite))) == UINT16_MAX;
}

} // namespace kt::colour
