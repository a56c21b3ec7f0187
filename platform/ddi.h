// The graphics engine's device driver interface, as a user-mode printer driver sees it.
#pragma once

#include "platform/win32.h"

#define USERMODE_DRIVER

// On x86 the header makes FLOATL a DWORD, to keep kernel-mode drivers from computing with it. Its bits are a float's
// everywhere, and read as a DWORD a pen width of 6 would be 1,086,324,736 without a word from the compiler.
#pragma push_macro("_X86_")
#undef _X86_
#include <winddi.h>
#pragma pop_macro("_X86_")

// FO_TYPE_OPENTYPE stands for this, which the header leaves out: the font type after raster, device and TrueType.
#ifndef OPENTYPE_FONTTYPE
#define OPENTYPE_FONTTYPE 0x0008
#endif

namespace kt {

/// BRUSHOBJ::iSolidColor of a brush that has a pattern in place of one colour.
inline constexpr ULONG kNoSolidColor = 0xFFFFFFFF;

/// A path record marked PD_BEZIERS gives each curve as its two control points and its end point.
inline constexpr size_t kPointsPerCurve = 3;

} // namespace kt
