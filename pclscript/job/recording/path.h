// The engine's paths and clips as records of a page.
#pragma once

#include "pclscript/job/recording/page_writer.h"

#include <functional>
#include <optional>

namespace kt::render {

/// A path in whole dots. It is read to its end before any of it is recorded, since a path bracket that was left open
/// would swallow the rest of the page.
class RecordedPath {
public:
    /// Nothing for a damaged path.
    static std::optional<RecordedPath> Read(PATHOBJ* path);

    void Record(EmfPageWriter& page) const;

    /// The box through its outermost points; all zero without any.
    RECTL Bounds() const;

    /// Whether its last figure is an upright rectangle.
    bool EndsInRectangle() const;

private:
    struct Piece {
        FLONG flags;
        size_t first, count; ///< Among the points.
    };

    std::vector<POINTL> points_;
    std::vector<Piece> pieces_;
};

/// Lets nothing but the page clip.
void SetPageClip(EmfPageWriter& page);

/// The clip is recorded a dot wider and higher, so that rounding on a scaled page cuts nothing off.
void SetRecordedClip(EmfPageWriter& page, const RECTL& rect);

/// Records the clip and calls `draw`. A clip without an outline is recorded rectangle by rectangle, with a call for
/// each.
void RecordClipped(EmfPageWriter& page, CLIPOBJ* clip, const std::function<void()>& draw);

} // namespace kt::render
