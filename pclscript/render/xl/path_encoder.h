// The engine's paths as PCL XL path operators.
#pragma once

#include "pclscript/render/xl/commands.h"

namespace kt::render {

/// Builds a path in the most compact form that holds its points. Points beyond the limits are moved onto them.
class PathEncoder {
public:
    /// Starts a new path.
    explicit PathEncoder(const RECTL& limits);

    /// False, with ERROR_INVALID_PARAMETER, at a run of curves that is not made of triples. What came before is kept.
    bool AddPath(PATHOBJ* path);

    void AddLine(POINTL from, POINTL to);

    XlCommands& Commands() { return commands_; }

private:
    POINTL Clamp(POINTL point) const;
    bool AddRecord(const PATHDATA& record);
    void MoveTo(POINTL point);
    void LineTo(POINTL point);
    void AddLines(std::span<const POINTL> points);
    void AddCurves(std::span<const POINTL> points, bool clamped);
    void AddPointList(Operator op, std::span<const POINTL> values);

    /// Each point measured from the end of the segment before its own; none when one is beyond the limits.
    std::vector<POINTL> RelativePoints(std::span<const POINTL> points, size_t pointsPerSegment) const;

    RECTL limits_;
    XlCommands commands_;
    POINTL current_{};
    bool absolute_ = false; ///< Once a line is too long to be told by its ends' difference, no later line is.
};

} // namespace kt::render
