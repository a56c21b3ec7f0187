// Plays a page or an overlay onto a sheet, and mends on the way what would suffer from being reduced or turned.
#pragma once

#include "player/drawing/thin_shapes.h"
#include "player/windows_version.h"

namespace kt::player {

struct PlayOptions {
    SystemKind system = SystemKind::WindowsXp;
    int scale = 100; ///< Percent, positive.
    int lineBase = kOneDotLine;
    int fontDpi = 600;     ///< The resolution that the page was recorded at.
    bool halftone = false; ///< See `PlayHalftoned`.
};

/// Fits the metafile into `area`. Nothing is drawn outside `cell`, which is in device units and may be null.
/// Leaves the DC's state as it was.
bool PlayPageMetafile(HDC dc, HENHMETAFILE metafile, const RECT& area, const RECT* cell, const PlayOptions& options);

} // namespace kt::player
