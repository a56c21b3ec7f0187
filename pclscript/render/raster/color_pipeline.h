// Turns 24-bit bands into 1-bit ones, by way of grey and a threshold halftone. KTCOLMGT.DLL does the arithmetic.
#pragma once

#include "common/interfaces/codecs.h"
#include "pclscript/render/pdev.h"
#include "pclscript/render/raster/band_dump.h"

namespace kt::render {

class ColorPipeline {
public:
    /// Null when the colour library or one of its entry points is missing.
    static std::unique_ptr<ColorPipeline> LoadColorModule();

    void ResetBandPipeline(const PDEV& pdev);

    /// The first `rows` of the band in black and white, valid until the next call. Null when that failed.
    const SURFOBJ* ConvertBandForOutput(const SURFOBJ& band, LONG rows);

    void EndBandPipelinePage();

private:
    explicit ColorPipeline(Library library);

    Library library_;
    decltype(icAllWhiteCheck)* allWhiteCheck_;
    decltype(icImageTypeConvertTo256Gray_speed)* toGray_;
    decltype(icGammaInv)* gammaInverse_;
    decltype(icImageTypeConvertToBWDitherHalftone_speed)* toHalftone_;

    HALFTONE_MATRIX matrix_;
    uint16_t matrixColumn_ = 0; ///< Where in the matrix the next band begins.
    uint16_t matrixRow_ = 0;
    EngineBitmap grayBand_;
    EngineBitmap monoBand_;

    BandDump colorDump_;
    BandDump grayDump_;
    BandDump monoDump_;
};

} // namespace kt::render
