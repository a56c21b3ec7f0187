// The interfaces of the three libraries that the raster road calls: JBIG compression, halftoning and rotation.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kt {

// KTJBIG

enum class JbigStatus : int { Continue = 130, ContinueStripe = 132, Done = 192, Stop = 193 };

/// One image on its way through the codec. The options keep the values that they have here.
struct JBIG_CODEC_BLOCK {
    uint8_t codingOptions[4] = {0, 1, 6, 4};
    uint8_t reserved4[4] = {};
    uint8_t* output = nullptr;
    uint32_t outputSize = 0;
    uint32_t outputLength = 0;     ///< Set by the codec: the size of the chunk in `output`.
    const uint8_t* bits = nullptr; ///< 1 is black. Top-down rows, each a whole number of 32-bit words.
    uint16_t width = 0;
    uint16_t height = 0;
    uint8_t reserved28[8] = {};
    uint16_t imageWidth = 0;  ///< As `width`.
    uint32_t imageHeight = 0; ///< As `height`.
    uint8_t* work[3] = {};
    uint8_t layoutOptions[4] = {3, 0, 1, 0};
    uint32_t stripeLines = 128;
    /// Takes a full chunk. The last chunk is not passed here: it is left in `output` when the codec is done.
    void(__stdcall* takeChunk)(JBIG_CODEC_BLOCK*) = nullptr;

    // The caller's own; the codec leaves them alone.
    uint8_t* chunk = nullptr;
    void* owner = nullptr;
    uint32_t firstChunkSent = 0;
};
static_assert(sizeof(JBIG_CODEC_BLOCK) == 80 && offsetof(JBIG_CODEC_BLOCK, imageWidth) == 36 &&
              offsetof(JBIG_CODEC_BLOCK, takeChunk) == 64);

// KTCOLMGT

enum class ImageKind : uint16_t {
    Mono = 0, ///< 1 is white.
    Gray = 1,
    Color = 3, ///< Blue, green, red.
};

struct IC_IMAGE {
    ImageKind kind;
    uint8_t reserved[14];
    uint32_t width;
    uint32_t height;
    uint8_t* pixels;
    int32_t rowBytes;
    uint32_t lines; ///< As `height`.
};
static_assert(sizeof(IC_IMAGE) == 36 && offsetof(IC_IMAGE, width) == 16);

/// A grey below its threshold inks.
struct HALFTONE_MATRIX {
    static constexpr uint16_t kSide = 16;

    uint16_t width = kSide;
    uint16_t height = kSide;
    uint16_t thresholds[kSide][kSide] = {};
};
static_assert(sizeof(HALFTONE_MATRIX) == 516);

/// A gamma file holds, for each grey, the grey to print.
inline constexpr size_t kGammaTableSize = 256;

// KTROTATE

/// A strip of a 1-bit image to be turned clockwise: its first row becomes the rightmost of `sourceRows` columns.
struct ROTATE_REQUEST {
    uint16_t reserved;
    uint16_t angle; ///< 90
    const uint8_t* source;
    uint16_t sourceWidth; ///< A multiple of 8, as are `sourceRows` and `targetWidth`.
    uint16_t sourceRows;
    uint8_t* target;      ///< The byte of the first target row that takes the leftmost of those columns.
    uint16_t targetWidth; ///< Gives the distance between target rows.
    uint16_t targetRows;
    uint8_t unused[128];
};
static_assert(sizeof(ROTATE_REQUEST) == 148 && offsetof(ROTATE_REQUEST, target) == 12);

// The exports, all cdecl, to be bound with `FindExport<decltype(CMPJDLL)>`. Those that answer an int answer 0 for
// arguments that make no sense.
extern "C" {

JbigStatus CMPJDLL(JBIG_CODEC_BLOCK* block);

/// Answers 1 when every pixel is white.
int icAllWhiteCheck(const IC_IMAGE* image);
int icImageTypeConvertTo256Gray_speed(int method, const IC_IMAGE* color, IC_IMAGE* gray);
/// Moves the thresholds so that halftoning has the effect of applying `gamma` first.
int icGammaInv(const uint8_t* gamma, HALFTONE_MATRIX* matrix);
/// `column` and `row` say where in the matrix the band begins. They are moved on to where the next one does.
int icImageTypeConvertToBWDitherHalftone_speed(uint16_t* column, uint16_t* row, const HALFTONE_MATRIX* matrix,
                                               const IC_IMAGE* gray, IC_IMAGE* mono);

int RECT2RTDLL(const ROTATE_REQUEST* request);

} // extern "C"

} // namespace kt
