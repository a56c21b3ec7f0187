// The realised brush of the vector and record modes, and brushes as the printer's brush source.
#pragma once

#include "pclscript/render/draw/brushes.h"
#include "pclscript/render/draw/pixels.h"

namespace kt::render {

/// The palette and then the rows, top row first and padded to four bytes, lie behind the record.
struct XL_BRUSH {
    SIZEL size;
    ULONG format;       ///< BMF_1BPP, BMF_4BPP, BMF_8BPP, or BMF_24BPP with red first
    ULONG paletteCount; ///< zero for BMF_24BPP
    ULONG hatchStyle;   ///< an HS_ style, or any larger number for a pattern
    bool uniform;       ///< every pixel has the same index

    bool IsHatch() const { return hatchStyle < HS_DDI_MAX; }

    /// Of a hatch: the background, then the colour of its lines.
    std::span<const ULONG> Palette() const { return {reinterpret_cast<const ULONG*>(this + 1), paletteCount}; }

    /// The rows as a bitmap to read from.
    SURFOBJ Bitmap() const;
};

/// Fails with ERROR_INVALID_PARAMETER for a pattern that is missing or compressed.
bool RealizeXlBrush(BRUSHOBJ& brush, const SURFOBJ* pattern, XLATEOBJ* translate, ULONG hatch);

/// The realisation of a pattern brush. Null when there is none, or when it has more colours than a palette holds.
const XL_BRUSH* UsableXlBrush(BRUSHOBJ* brush);

/// Whether the printer can repeat a pattern of this size by itself.
bool IsDevicePattern(const PDEV& pdev, const XL_BRUSH& brush);

/// Sends the pattern under the next of ten ids, whether or not the printer has seen it before, and selects it.
/// A transparent hatch gets a white background, which the transparent paint mode leaves out.
void DownloadBrushPattern(PDEV& pdev, const XL_BRUSH& brush, bool transparent);

/// Makes a solid or pattern brush the printer's brush. False for a pattern that is not usable.
bool SetBrushFromBrushObj(PDEV& pdev, BRUSHOBJ& brush, bool transparent);

} // namespace kt::render
