// What an application draws on. A real DC keeps the state: transform, clip, path, pen, brush and font. Whatever would
// put ink on it is added to the page instead.
#pragma once

#include "host/dc/page.h"
#include "host/dc/text_layout.h"

#include <functional>
#include <map>

namespace kt::host {

enum class Ink { Stroke, Fill, Both };

/// Where GDI builds the outline of a line or a figure.
enum class Outlining {
    OnPage,         ///< Wherever the transform has taken its points or its box.
    InLogicalSpace, ///< As the advanced graphics mode builds a box shape: untransformed, and then taken to the page.
    OnFromPosition, ///< The same for an arc that goes on from the current position and moves it.
};

/// A rectangle as GDI's blits give it: its size is negative where it is mirrored.
struct Extent {
    LONG x, y, width, height;
};

class Canvas : Pinned {
public:
    explicit Canvas(FontCache& fonts);

    HDC Dc() const { return dc_.get(); }

    /// Takes the size and the resolution of a device.
    void FitTo(const Device& device);

    /// Hands over what has been drawn, and starts an empty page.
    Page TakePage();

    /// Must be told of BeginPath, EndPath and AbortPath: inside the bracket, shapes and text belong to GDI.
    void SetPathOpen(bool open) { pathOpen_ = open; }
    bool IsPathOpen() const { return pathOpen_; }

    /// Whether the metafile that is being played has set a world transform.
    bool hasWorldTransform = false;

    /// `draw` makes the GDI call of a line or a figure on the DC that it is given: `Dc()`, or a DC that stands in for
    /// it while a shape is built in logical space.
    bool DrawShape(Ink ink, const std::function<bool(HDC)>& draw, Outlining outlining = Outlining::OnPage);

    /// Uses up the DC's completed path.
    bool DrawPath(Ink ink);

    void Write(const TextCall& call);

    /// A raster operation without a source.
    void DrawBlock(const Extent& area, BYTE rop);

    /// `block` has the picture, the operation and the transparency; `source` counts from the picture's top left.
    void DrawPicture(const Extent& area, const Extent& source, Block block);

    /// With its vertices in logical coordinates.
    void DrawGradient(Gradient gradient);

    /// For anything else: GDI draws it on white paper, and the pixels that it touched become a picture. `draw` is
    /// called twice.
    void DrawByGdi(const std::function<void()>& draw);

    /// Notes a picture that the page goes without, in words for the user.
    void LeaveOut(std::string picture) { page_.leftOut.push_back(std::move(picture)); }

    /// Tells the pixels of a pattern brush, or with null that it is gone. Without colours of its own, `pattern` takes
    /// those of the text and the background.
    void SetBrushPattern(HGDIOBJ brush, std::shared_ptr<Surface> pattern, bool hasColors = true);

private:
    struct BrushPattern {
        std::shared_ptr<Surface> pixels;
        bool hasColors;
    };

    void Add(Drawing drawing);
    void AddOutline(Outline outline, Ink ink);
    bool DrawInLogicalSpace(Ink ink, const std::function<bool(HDC)>& draw, Outlining outlining,
                            const Transform& transform);
    std::optional<Paint> CurrentPaint() const;

    /// Clips the DC, whose state has been saved, to `area` under `transform`.
    void ClipTo(const RECTL& area, const Transform& transform);

    FontCache& fonts_;
    OwnedBitmap bitmap_;
    OwnedFont defaultFont_;
    OwnedDc dc_;
    OwnedDc builder_; ///< Where shapes are built in logical space.
    RECTL bounds_ = {};
    LONG dotsPerInch_ = 0;
    bool pathOpen_ = false;
    std::map<HGDIOBJ, BrushPattern> patterns_;
    Page page_;
};

} // namespace kt::host
