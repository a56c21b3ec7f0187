// Brings the printer's graphics state to what the next drawing needs. Each function writes only what differs from the
// PDEV's cache. None reports a failed write: that aborts the job, and the drawing's last write tells.
#pragma once

#include "pclscript/render/draw/rop.h"
#include "pclscript/render/pdev.h"

#include <span>

namespace kt::render {

void SetRop(PDEV& pdev, Rop3 rop);

void SetTransferModes(PDEV& pdev, xl::TxMode paint, xl::TxMode source);

/// Both modes alike.
void SetTransferModes(PDEV& pdev, bool transparent);

/// Selects grey or RGB, whichever the output is, for the image or pattern that follows. `palette` has 2, 16 or 256
/// colours, or none for direct colour.
void SetColorSpace(PDEV& pdev, std::span<const ULONG> palette = {});

void SetPenColor(PDEV& pdev, COLORREF color);
void SetNullPen(PDEV& pdev);
void SelectSolidBrush(PDEV& pdev, COLORREF color);
void SetNullBrush(PDEV& pdev);

/// `options` are the FP_ flags of a fill.
void SetFillMode(PDEV& pdev, FLONG options);

void SetLineJoin(PDEV& pdev, xl::LineJoin join);

/// Join, cap, miter limit, width and dashes.
void SetLineAttributes(PDEV& pdev, XFORMOBJ* transform, const LINEATTRS& line);

} // namespace kt::render
