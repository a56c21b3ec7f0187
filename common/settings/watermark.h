// A watermark, as it lies in the DEVMODE and in the user's list.
#pragma once

#include "common/base/flags.h"
#include "platform/win32.h"

#include <cstddef>
#include <cstdint>

namespace kt {

/// The pages that carry a watermark or an overlay.
enum class PageChoice : int16_t { All, AllButFirst, FirstOnly, Odd, Even };

/// Any value but `InFront` counts as behind the page's content.
enum class Layer : int16_t { Behind, InFront };

enum class WatermarkFrame : int16_t { None, Circle, Box };

enum class WatermarkStyle : uint16_t { Outline = 1 << 0, SeeThrough = 1 << 1 };
KT_FLAGS(WatermarkStyle);

inline constexpr int16_t kWatermarkRecordType = 1;

struct WATERMARK_RECORD {
    int16_t type;
    int16_t size;
    char name[64];
    char text[64];
    LOGFONTA font; ///< Its escapement is the angle of the text; its height and width are not used.
    int32_t points;
    COLORREF colour;
    int32_t x; ///< The centre of the text, in percent of the page from its centre, -50 to 50.
    int32_t y;
    WatermarkFrame frame;
    WatermarkStyle flags;
    PageChoice pages;
    Layer layer;
};
static_assert(sizeof(WATERMARK_RECORD) == 216 && offsetof(WATERMARK_RECORD, name) == 4 &&
              offsetof(WATERMARK_RECORD, text) == 68 && offsetof(WATERMARK_RECORD, font) == 132 &&
              offsetof(WATERMARK_RECORD, points) == 192 && offsetof(WATERMARK_RECORD, colour) == 196 &&
              offsetof(WATERMARK_RECORD, x) == 200 && offsetof(WATERMARK_RECORD, layer) == 214);

} // namespace kt
