// The arguments of the drawing hooks, each set as one value that can be handed on, changed, or given to the engine.
// A pointer is null where the engine passed none.
#pragma once

#include "common/base/rects.h"
#include "common/system/ddi.h"
#include "pclscript/render/draw/rop.h"

namespace kt::render {

/// What a writer made of a call. Hooks answer with these numbers.
enum class Outcome : BOOL {
    Failed = -1, ///< writing went wrong
    Refused = 0, ///< the printer cannot be told this and nothing was drawn: the engine may find a simpler way
    Done = 1,    ///< drawn, or there was nothing to draw
};

constexpr Outcome DoneOrFailed(bool done)
{
    return done ? Outcome::Done : Outcome::Failed;
}

constexpr Outcome DoneOrRefused(bool done)
{
    return done ? Outcome::Done : Outcome::Refused;
}

/// The arguments of `DrvBitBlt`; those of `DrvCopyBits` are a part of them.
struct BitBltCall {
    SURFOBJ* target = nullptr;
    SURFOBJ* source = nullptr;
    SURFOBJ* mask = nullptr;
    CLIPOBJ* clip = nullptr;
    XLATEOBJ* translate = nullptr;
    RECTL targetRect{};
    POINTL sourcePoint{};
    POINTL maskPoint{};
    BRUSHOBJ* brush = nullptr;
    POINTL brushOrigin{};
    ROP4 rop = Unmasked(kRopSource);

    /// The same transfer for only a part of the target rectangle.
    BitBltCall CutTo(const RECTL& part) const;
};

/// The arguments of `DrvStretchBltROP`; those of `DrvStretchBlt` are a part of them.
struct StretchBltCall {
    SURFOBJ* target = nullptr;
    SURFOBJ* source = nullptr;
    SURFOBJ* mask = nullptr;
    CLIPOBJ* clip = nullptr;
    XLATEOBJ* translate = nullptr;
    COLORADJUSTMENT* adjustment = nullptr;
    POINTL* halftoneOrigin = nullptr;
    RECTL targetRect{};
    RECTL sourceRect{};
    POINTL* maskPoint = nullptr;
    ULONG mode = COLORONCOLOR;
    BRUSHOBJ* brush = nullptr;
    ROP4 rop = Unmasked(kRopSource);
};

struct GradientCall {
    SURFOBJ* target;
    CLIPOBJ* clip;
    XLATEOBJ* translate;
    TRIVERTEX* vertices;
    ULONG vertexCount;
    void* mesh;
    ULONG meshCount;
    RECTL* extents;
    POINTL* ditherOrigin;
    ULONG mode;
};

/// The arguments of `DrvStrokeAndFillPath`; those of `DrvStrokePath` and `DrvFillPath` are parts of them.
struct PathCall {
    SURFOBJ* target = nullptr;
    PATHOBJ* path = nullptr;
    CLIPOBJ* clip = nullptr;
    XFORMOBJ* transform = nullptr;
    BRUSHOBJ* strokeBrush = nullptr;
    LINEATTRS* line = nullptr;
    BRUSHOBJ* fillBrush = nullptr;
    POINTL brushOrigin{};
    MIX mix = kMixCopy;
    FLONG fillOptions = 0;
};

struct LineCall {
    SURFOBJ* target;
    CLIPOBJ* clip;
    BRUSHOBJ* brush;
    POINTL from;
    POINTL to;
    RECTL* bounds;
    MIX mix;
};

struct TextCall {
    SURFOBJ* target = nullptr;
    STROBJ* string = nullptr;
    FONTOBJ* font = nullptr;
    CLIPOBJ* clip = nullptr;
    RECTL* extraRects = nullptr; ///< underlines and strike-outs, up to a rectangle of zeros
    RECTL* opaqueRect = nullptr;
    BRUSHOBJ* foreBrush = nullptr;
    BRUSHOBJ* opaqueBrush = nullptr;
    POINTL* brushOrigin = nullptr;
    MIX mix = kMixCopy;
};

// The engine's own drawing. On a bitmap it draws; on the device surface it calls our hooks with something simpler.
bool EngineBitBlt(BitBltCall call);
bool EngineStretchBlt(StretchBltCall call);
bool EngineStretchBltRop(StretchBltCall call);
bool EngineStrokePath(PathCall call);
bool EngineFillPath(PathCall call);
bool EngineStrokeAndFillPath(PathCall call);
bool EngineLineTo(const LineCall& call);
bool EngineTextOut(const TextCall& call);

/// Has the engine combine the pixels of `source`, from `sourcePoint` on, with `area` of a bitmap of the same format.
bool CombineBitmaps(SURFOBJ* target, const RECTL& area, SURFOBJ* source, POINTL sourcePoint, Rop3 rop = kRopSource);

} // namespace kt::render
