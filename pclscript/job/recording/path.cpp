#include "pclscript/job/recording/path.h"

#include "pclscript/job/recording/objects.h"
#include "pclscript/render/draw/rects.h"
#include "pclscript/render/xl/clip.h"

namespace kt::render {
namespace {

bool IsUprightRectangle(std::span<const POINTL> p)
{
    if (p.size() != 4 && (p.size() != 5 || p[4] != p[0])) return false;
    return (p[0].x == p[1].x && p[1].y == p[2].y && p[2].x == p[3].x && p[3].y == p[0].y) ||
           (p[0].y == p[1].y && p[1].x == p[2].x && p[2].y == p[3].y && p[3].x == p[0].x);
}

bool SetRecordedComplexClip(EmfPageWriter& page, CLIPOBJ& clip)
{
    const Owned<PATHOBJ*, EngDeletePath> outline(CLIPOBJ_ppoGetPath(&clip));
    const auto path = outline ? RecordedPath::Read(outline.get()) : std::nullopt;
    if (!path) return false;

    const ScopedSetting alternate(page, DcSetting::PolyFillMode, ALTERNATE);
    path->Record(page);
    page.ResetClip();
    page.ClipToPath();
    return true;
}

} // namespace

std::optional<RecordedPath> RecordedPath::Read(PATHOBJ* path)
{
    RecordedPath read;
    PATHOBJ_vEnumStart(path);
    for (bool more = true; more;) {
        PATHDATA record{};
        more = PATHOBJ_bEnum(path, &record);
        if (record.count == 0) continue;

        const size_t drawnPoints = record.count - (record.flags & PD_BEGINSUBPATH ? 1 : 0);
        if (record.flags & PD_BEZIERS && drawnPoints % kPointsPerCurve != 0) return std::nullopt;
        read.pieces_.push_back({record.flags, read.points_.size(), record.count});
        for (const POINTFIX& point : std::span(record.pptfx, record.count))
            read.points_.push_back({FixToPixel(point.x), FixToPixel(point.y)});
    }
    return read;
}

void RecordedPath::Record(EmfPageWriter& page) const
{
    page.BeginPath();
    POINTL start{};
    for (const Piece& piece : pieces_) {
        std::span points = std::span(points_).subspan(piece.first, piece.count);
        const POINTL end = points.back();
        if (piece.flags & PD_BEGINSUBPATH) {
            page.MoveTo(start = points.front());
            points = points.subspan(1);
        }
        if (points.size() == 1)
            page.LineTo(end);
        else if (!points.empty())
            piece.flags& PD_BEZIERS ? page.PolyBezierTo(points) : page.PolylineTo(points);

        if (!(piece.flags & PD_CLOSEFIGURE)) continue;
        if (end != start) page.LineTo(start);
        page.CloseFigure();
    }
    page.EndPath();
}

RECTL RecordedPath::Bounds() const
{
    if (points_.empty()) return {};
    const auto [left, right] = std::ranges::minmax(points_, {}, &POINTL::x);
    const auto [top, bottom] = std::ranges::minmax(points_, {}, &POINTL::y);
    return {left.x, top.y, right.x, bottom.y};
}

bool RecordedPath::EndsInRectangle() const
{
    for (auto piece = pieces_.rbegin(); piece != pieces_.rend() && !(piece->flags & PD_BEZIERS); ++piece) {
        if (piece->flags & PD_BEGINSUBPATH) return IsUprightRectangle(std::span(points_).subspan(piece->first));
    }
    return false;
}

void SetPageClip(EmfPageWriter& page)
{
    if (!page.IsPageClipActive()) page.ResetClip();
}

void SetRecordedClip(EmfPageWriter& page, const RECTL& rect)
{
    page.ResetClip();
    page.IntersectClip({rect.left, rect.top, rect.right + 1, rect.bottom + 1});
}

void RecordClipped(EmfPageWriter& page, CLIPOBJ* clip, const std::function<void()>& draw)
{
    if (ComplexityOf(clip) == DC_TRIVIAL) {
        SetPageClip(page);
    } else if (clip->iDComplexity == DC_RECT) {
        SetRecordedClip(page, clip->rclBounds);
    } else if (!SetRecordedComplexClip(page, *clip)) {
        for (const RECTL& run : MergeVerticalRuns(ClipRectangles(*clip))) {
            SetRecordedClip(page, run);
            draw();
        }
        return;
    }
    draw();
}

} // namespace kt::render
