// From grey to black and white, by a matrix of thresholds.
#include "companions/colour/image.h"

#include <algorithm>
#include <array>
#include <span>

namespace kt {
namespace {

using namespace colour;

constexpr uint16_t kSide = HALFTONE_MATRIX::kSide;
static_assert(kSide == kGroup, "every group of a row meets the same thresholds");

/// A comparison puts the first pixel in the lowest bit; a bitmap wants it in the highest.
constexpr auto kMirrored = [] {
    std::array<uint8_t, 256> table{};
    for (int byte = 0; byte < 256; ++byte)
        for (int bit = 0; bit < 8; ++bit)
            table[byte] |= (byte >> bit & 1) << (7 - bit);
    return table;
}();

bool IsSound(const HALFTONE_MATRIX* matrix)
{
    return matrix && matrix->width == kSide && matrix->height == kSide;
}

/// The thresholds of one row as bytes. Held to 1..255, they let black always ink and white never.
__m128i Thresholds(const uint16_t (&row)[kSide], uint32_t firstColumn)
{
    uint8_t bytes[kSide];
    for (uint32_t x = 0; x < kSide; ++x)
        bytes[x] = uint8_t(std::clamp<uint16_t>(row[(firstColumn + x) % kSide], 1, kWhite));
    return Load16(bytes);
}

void HalftoneGroup(const uint8_t* gray, __m128i thresholds, uint8_t* mono)
{
    const __m128i pixels = Load16(gray);
    const uint32_t white = EqualBytes(_mm_max_epu8(pixels, thresholds), pixels);
    mono[0] = kMirrored[white & UINT8_MAX];
    mono[1] = kMirrored[white >> 8 & UINT8_MAX];
}

void HalftoneRow(const uint8_t* gray, __m128i thresholds, uint8_t* mono, uint32_t width)
{
    for (; width >= kGroup; width -= kGroup, gray += kGroup, mono += kGroup / 8)
        HalftoneGroup(gray, thresholds, mono);

    uint8_t lastGray[kGroup];
    uint8_t lastMono[kGroup / 8];
    std::fill(std::copy_n(gray, width, lastGray), std::end(lastGray), kWhite);
    HalftoneGroup(lastGray, thresholds, lastMono);
    std::copy_n(lastMono, (width + 7) / 8, mono);
}

} // namespace

int icGammaInv(const uint8_t* gamma, HALFTONE_MATRIX* matrix)
{
    if (!gamma || !IsSound(matrix)) return 0;
    const std::span table(gamma, kGammaTableSize);
    // In a rising table, the greys that still ink are the first so many.
    for (auto& row : matrix->thresholds)
        for (uint16_t& threshold : row)
            threshold = uint16_t(std::ranges::count_if(table, [=](uint8_t printed) { return printed < threshold; }));
    return 1;
}

int icImageTypeConvertToBWDitherHalftone_speed(uint16_t* column, uint16_t* row, const HALFTONE_MATRIX* matrix,
                                               const IC_IMAGE* gray, IC_IMAGE* mono)
{
    if (!column || !row || !IsSound(matrix) || !CanConvert(gray, ImageKind::Gray, mono, ImageKind::Mono)) return 0;
    __m128i thresholds[kSide];
    for (uint32_t y = 0; y < kSide; ++y)
        thresholds[y] = Thresholds(matrix->thresholds[(*row + y) % kSide], *column);
    for (uint32_t y = 0; y < gray->height; ++y)
        HalftoneRow(Row(*gray, y), thresholds[y % kSide], Row(*mono, y), gray->width);
    *row = (*row + gray->height) % kSide;
    return 1;
}

} // namespace kt
