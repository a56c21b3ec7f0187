// What every road needs to know about the engine's brushes.
#pragma once

#include "pclscript/render/pdev.h"

#include <new>

namespace kt::render {

inline bool IsSolid(const BRUSHOBJ& brush)
{
    return brush.iSolidColor != kNoSolidColor;
}

inline BRUSHOBJ SolidBrush(ULONG color)
{
    return {.iSolidColor = color};
}

/// What `DrvRealizeBrush` made of the brush, which the engine calls now if it has not yet. Null for a solid brush,
/// for none, and when the realisation fails.
template <class Realization>
const Realization* RealizationOf(BRUSHOBJ* brush)
{
    if (!brush || IsSolid(*brush)) return nullptr;
    return static_cast<const Realization*>(brush->pvRbrush ? brush->pvRbrush : BRUSHOBJ_pvGetRbrush(brush));
}

/// Gives the brush a realisation with `extraBytes` of zeros behind it. The engine owns it. Null without memory.
template <class Realization>
Realization* AllocateRealization(BRUSHOBJ& brush, const Realization& fields, size_t extraBytes)
{
    auto* memory = static_cast<uint8_t*>(BRUSHOBJ_pvAllocRbrush(&brush, sizeof fields + extraBytes));
    if (!memory) return nullptr;
    std::fill_n(memory + sizeof fields, extraBytes, 0);
    brush.pvRbrush = memory;
    return new (memory) Realization(fields);
}

/// Applications design patterns for the screen, so a pattern pixel is printed as large as it would be at 150 dpi.
inline LONG PatternMagnification(LONG dpi)
{
    constexpr LONG kPatternDpi = 150;
    return std::max<LONG>(dpi / kPatternDpi, 1);
}

/// Whether the user wants a pattern pixel to be one device pixel instead.
inline bool WantsFinePatterns(const PDEV& pdev)
{
    return Has(pdev.devmode.pdCapsB, CapsB::FinePatterns) && pdev.devmode.pdOption376 != 0;
}

inline bool WantsBlackText(const PDEV& pdev)
{
    return Has(pdev.devmode.pdCapsB, CapsB::BlackText) && pdev.devmode.pdFeature41 != 0;
}

} // namespace kt::render
