// The engine's PATHOBJ, XFORMOBJ and LINEATTRS.
#pragma once

#include "common/system/handles.h"
#include "host/engine/geometry.h"

#include <vector>

namespace kt::host {

/// A path in pixels, in the form of GetPath and PolyDraw.
struct Outline {
    std::vector<POINTL> points;
    std::vector<BYTE> types;

    /// The completed path of `dc`, in its logical coordinates.
    static Outline Of(HDC dc);
    void SelectInto(HDC dc) const;

    /// `type` is PT_MOVETO, PT_LINETO or PT_BEZIERTO.
    void Add(BYTE type, POINTL point);
    void CloseFigure() { types.back() |= PT_CLOSEFIGURE; }
    void AddPolygon(std::span<const POINTL> corners);
    void AddRectangle(const RECTL& rectangle);
};

class Path : public PATHOBJ, Pinned {
public:
    explicit Path(const Outline& outline, POINTL offset = {});

    static Path& From(PATHOBJ* object) { return *static_cast<Path*>(object); }

    /// The pixels that hold its points.
    RECTL Bounds() const;

    /// With lines in place of curves. GDI works them out in `dc`.
    Outline Flattened(HDC dc) const;

    /// What the driver enumerates, and where it stands.
    std::vector<PATHDATA> records;
    size_t nextRecord = 0;

private:
    Outline outline_;
    std::vector<POINTFIX> fixedPoints_;
};

class Xform : public XFORMOBJ {
public:
    explicit Xform(const Transform& transform = {}) : XFORMOBJ{}, transform(transform) {}

    Transform transform;
};

/// The shape of a pen.
struct Nib {
    float width = 0; ///< 0 for a cosmetic pen.
    ULONG join = JOIN_ROUND;
    ULONG endCap = ENDCAP_ROUND;
    float miterLimit = 10;
    std::vector<float> dashes; ///< Dash, gap, dash... For a cosmetic pen they count the device's style steps.

    /// How far the ink can lie from the path.
    LONG Reach() const;
};

class LineAttributes : public LINEATTRS, Pinned {
public:
    explicit LineAttributes(const Nib& nib);

private:
    std::vector<FLOAT_LONG> style_;
};

/// The nib that `line` describes, with every length in pixels.
Nib NibInPixels(const LINEATTRS& line, const XFORMOBJ* xform, float styleStep);

} // namespace kt::host
