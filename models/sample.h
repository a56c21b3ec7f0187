// An invented printer, the KT-450, in three variants.
#pragma once

#include "models/model.h"

namespace kt::models {

/// Has every option and offers every setting. As delivered, the two-sided unit and the hard disk are fitted.
Model SampleModel();

/// Little more than papers and sources: the least with which the driver prints.
Model MinimalModel();

/// The sample model, whose recorded jobs carry their fonts and are played by the outside program.
Model DespoolingModel();

// The ids that the sample model makes up. All others are those of Windows.

inline constexpr int16_t kThickMedia = 257;

inline constexpr int16_t kTray3 = 258;
inline constexpr int16_t kTray4 = 259;
inline constexpr int16_t kLargeCapacityTray = 260;

inline constexpr int16_t kCompactFinisher = 1;
inline constexpr int16_t kOffsetStacker = 2; ///< The one finisher that can neither punch nor staple.
inline constexpr int16_t kConsoleFinisher = 3;
inline constexpr int16_t kBookletFinisher = 4;

inline constexpr int16_t kStandardBin = 1;
inline constexpr int16_t kUpperBin = 3;
inline constexpr int16_t kLowerBin = 4;
inline constexpr int16_t kSeparatorBin = 5; ///< Optional, and only without a finisher.
inline constexpr int16_t kBookletBin = 7;

inline constexpr int16_t k300Dpi = 1;
inline constexpr int16_t k600Dpi = 2;

inline constexpr int16_t kPhotoMode = 1;   ///< 24-bit bands, halftoned; the default.
inline constexpr int16_t kFastMode = 2;    ///< 1-bit bands.
inline constexpr int16_t kPrinterMode = 3; ///< 1-bit bands; the only mode whose vector output is in colour.
inline constexpr int16_t kTextMode = 6;    ///< 1-bit bands with all text in black.
inline constexpr int16_t kLineArtMode = 8; ///< 24-bit bands against one threshold.

} // namespace kt::models
