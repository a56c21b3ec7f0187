// Pattern brushes on a band: magnified to the device's resolution and aligned to the page.
#pragma once

#include "pclscript/render/draw/band/raster_brush.h"
#include "pclscript/render/draw/calls.h"

namespace kt::render {

/// One period of the brush, magnified, in the given format. Empty when it cannot be made, and below 300 dpi, where
/// there is nothing to magnify.
EngineBitmap CreateScaledPatternTile(const PDEV& pdev, const RASTER_BRUSH& realized, BRUSHOBJ* brush, ULONG format);

/// What the mask of a tiling belongs to.
enum class MaskMode { Target, Tile };

/// Covers the call's target rectangle with copies of its source, so that the target's pixel p meets the tile's pixel
/// `origin` + p. False when the rectangle is empty or a blit fails.
bool TilePatternBlt(const BitBltCall& call, POINTL origin, MaskMode maskMode);

/// Does a blit whose foreground operation uses the pattern. False when the caller has to find another way.
bool DecomposePatternBlt(const PDEV& pdev, const BitBltCall& call, const RASTER_BRUSH& brush);

} // namespace kt::render
