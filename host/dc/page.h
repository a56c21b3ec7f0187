// A page as a list of drawings in device coordinates, which can be put to the driver once for each band.
#pragma once

#include "host/engine/brush.h"
#include "host/engine/clip.h"
#include "host/engine/device.h"
#include "host/engine/font.h"

#include <optional>
#include <variant>

namespace kt::host {

struct Pen {
    Paint paint;
    Nib nib;
};

/// A path that is filled, stroked, or both.
struct Shape {
    Outline outline;
    std::optional<Paint> fill;
    std::optional<Pen> pen;
    FLONG fillRule = FP_ALTERNATEMODE;
    int mode = R2_COPYPEN;
};

struct Text {
    GlyphRun run;
    COLORREF color = kBlack;
    std::optional<RECTL> background;
    COLORREF backgroundColor = kWhite;
    std::vector<RECTL> rules; ///< Underline and strike-out.
};

/// A rectangle under a raster operation, with or without a picture, which is stretched but never turned or mirrored.
struct Block {
    RECTL area;
    BYTE rop;
    Paint paint;
    std::shared_ptr<Surface> picture;
    RECTL pictureArea = {};
    ULONG stretchMode = COLORONCOLOR;

    /// What lets the page show through the picture, if anything: a mask, a pixel value, or its alpha.
    std::variant<std::monostate, std::shared_ptr<Surface>, ULONG, BLENDOBJ> transparency;
};

struct Gradient {
    std::vector<TRIVERTEX> vertices;
    std::vector<ULONG> mesh; ///< Two indices for each rectangle, three for each triangle.
    ULONG mode;
};

using Drawing = std::variant<Shape, Text, Block, Gradient>;

class Page {
public:
    void Add(Drawing drawing, Region clip, POINTL brushOrigin);

    /// Draws everything on the device's surface, band by band where it has bands, and has the driver send the page.
    /// False when the driver fails.
    bool Print(const Device& device) const;

    /// The pictures that GDI would not have drawn, as the user should hear of them.
    std::vector<std::string> leftOut;

private:
    struct Entry {
        Drawing drawing;
        RECTL bounds;
        std::shared_ptr<const Region> clip;
        POINTL brushOrigin;
    };

    bool Draw(Surface& target, POINTL corner) const;

    std::vector<Entry> entries_;
};

} // namespace kt::host
