// How this model wants its pages rendered: device options, grey conversion, halftoning and band depth.
#pragma once

#include "common/model/model_info.h"
#include "common/settings/devmode.h"

#include <array>
#include <cstdint>
#include <vector>

namespace kt::render {

struct PDEV;

enum class DeviceOptions : uint32_t {
    AnyPatternSize = 0x1,       ///< Brush patterns need not be multiples of eight pixels.
    GrayOutput = 0x2,           ///< The monochrome colour mode is honoured by sending grey.
    EngineStretches = 0x4,      ///< The engine does every stretch.
    EngineReduces = 0x8,        ///< The engine does the stretches that make an image smaller.
    StrokeAndFillAtOnce = 0x10, ///< One paint operator both fills and strokes.
    DespoolProgram = 0x20,      ///< Recorded jobs are played back by a separate program.
    TransparentBlits = 0x40,    ///< Transparent blits go to the device as a mask and an image.
    CombinedPrompt = 0x80,      ///< All print-time questions are asked in one dialog.
    RenameEmbeddedFonts = 0x8000,
};
KT_FLAGS(DeviceOptions);

enum class DitherFlags : uint32_t {
    FullRange = 0x1,       ///< The grey level is raised by one before it meets the threshold.
    DeviceHalftone = 0x2,  ///< Grey output, which the device halftones.
    HostHalftone = 0x4,    ///< Grey output, which we halftone. With both bits set, the image's size decides.
    HalftoneIndexed = 0x8, ///< Indexed images are halftoned too.
    GrayImages = 0x10,     ///< 8-bit images are sent as grey bytes.
};
KT_FLAGS(DitherFlags);

/// The thresholds with which images are halftoned on the host. Empty when the model has none for the settings.
struct DitherMatrix {
    std::vector<uint8_t> thresholds; ///< `height` rows of `width` values.
    int width = 0;
    int height = 0;
    int bits = 0; ///< Bits of a grey level that the thresholds tell apart.
    DitherFlags flags{};

    explicit operator bool() const { return !thresholds.empty(); }
};

using ToneCurve = std::array<uint8_t, 256>;

struct GrayWeights {
    int red = 74;
    int green = 155;
    int blue = 27;
};

/// The model's weights, with those that it leaves out derived from the others in the usual proportions.
GrayWeights CompleteGrayWeights(GrayWeights given);

/// Fills in the device options, grey weights, threshold matrix, tone curve and hook control for the PDEV's settings.
void LoadRenderParams(PDEV& pdev);

/// Gives a raster PDEV the model's default matrix and curve where its settings name none. False without a matrix.
bool EnsureRasterHalftone(PDEV& pdev);

/// Bits per pixel of a raster PDEV's bands: 1 or 24.
int GetBandDepth(const PDEV& pdev);

/// Whether the render mode does without text drawn with arbitrary brushes on its 1-bit bands.
bool HasRasterTextFlag(const PDEV& pdev);

RenderMode RenderModeOf(const PDEV& pdev);

/// The id of the resolution that the settings name or, when they name none, of the standard one.
int ResolutionKindOrStandard(const DRIVER_DEVMODE& dm);

/// The model's row for the resolution that the settings name; all zero when there is none.
RESOLUTION_RECORD ResolutionOf(const PDEV& pdev);

/// Whether the settings ask for the raster road. The model may still refuse it.
bool IsRasterWished(const PDEV& pdev);

/// False when colours are to be sent as greys.
bool IsColorOutput(const PDEV& pdev);

/// The grey level of a colour whose low byte is red.
uint8_t GrayFromRgb(const PDEV& pdev, COLORREF color);

} // namespace kt::render
