// The recorders of lines and paths.
#include "pclscript/job/recording/objects.h"
#include "pclscript/job/recording/path.h"
#include "pclscript/job/recording/recorder.h"
#include "pclscript/job/recording/recorders.h"
#include "pclscript/render/draw/brushes.h"
#include "pclscript/render/draw/pen.h"
#include "pclscript/render/draw/rects.h"

namespace kt::render {
namespace {

/// The sixteenth mix does not fit the four bits.
DWORD MixToRop2(MIX mix)
{
    return mix % 16 == 0 ? R2_WHITE : mix % 16;
}

bool Contains(const RECTL& outer, const RECTL& inner)
{
    return Intersection(outer, inner) == inner;
}

/// Records only those edges of a rectangular clip that cut into `box`. An edge that merely touches the path would take
/// away the outline of a shape once the page is scaled.
void ClipWhereNeeded(EmfPageWriter& page, const RECTL& clip, const RECTL& box)
{
    const RECTL whole = page.Bounds(), shown = Intersection(box, whole);
    page.ResetClip();
    if (Contains(clip, shown)) return;

    const RECTL needed = {shown.left < clip.left ? clip.left : std::min(clip.left, whole.left),
                          shown.top < clip.top ? clip.top : std::min(clip.top, whole.top),
                          shown.right > clip.right ? clip.right : std::max(clip.right, whole.right),
                          shown.bottom > clip.bottom ? clip.bottom : std::max(clip.bottom, whole.bottom)};
    if (needed != whole) SetRecordedClip(page, needed);
}

/// Paints the path with the pen and the brush that are selected.
void RecordPathWithClip(const PDEV& pdev, EmfPageWriter& page, const PathCall& call)
{
    page.Set(DcSetting::Rop2, MixToRop2(call.mix));
    const auto path = RecordedPath::Read(call.path);
    if (!path) return;

    // A filled rule would vanish from a reduced page without an outline. But what inverts must not be drawn twice.
    const bool needsOutline =
        pdev.document.recording->scale < 100 && MixToRop2(call.mix) != R2_XORPEN && path->EndsInRectangle();
    const auto draw = [&] {
        path->Record(page);
        page.PaintPath(call.strokeBrush || needsOutline, call.fillBrush);
    };

    // A wide pen reaches beyond the points, so they do not tell which edges cut.
    const bool isWide = call.strokeBrush && GetLinePenWidth(call.transform, *call.line) > 1;
    if (ComplexityOf(call.clip) != DC_RECT || isWide) return RecordClipped(page, call.clip, draw);
    ClipWhereNeeded(page, Ordered(call.clip->rclBounds), path->Bounds());
    draw();
}

ObjectId CreateStrokePen(EmfPageWriter& page, const PathCall& call)
{
    return CreatePenFromLineAttrs(page, call.transform, *call.line, call.strokeBrush->iSolidColor);
}

bool RecordFilledPath(const PDEV& pdev, EmfPageWriter& page, const PathCall& call)
{
    const bool transparent = IsTransparent(MixToRop4Pattern(call.mix));
    SetBackgroundMode(page, transparent);
    const auto created = RealizeRecordedBrush(pdev, page, call.fillBrush);
    if (!created) return false;

    const ScopedBrush brush(page, *created, transparent);
    const ScopedObject pen(page, ObjectKind::Pen,
                           call.strokeBrush ? CreateStrokePen(page, call)
                                            : CreateThinPen(page, call.fillBrush->iSolidColor));
    page.Set(DcSetting::PolyFillMode, call.fillOptions == FP_WINDINGMODE ? WINDING : ALTERNATE);
    RecordPathWithClip(pdev, page, call);
    return true;
}

void RecordLine(EmfPageWriter& page, const LineCall& call)
{
    const ScopedObject brush(page, ObjectKind::Brush, page.CreateBrush(BS_NULL));
    const ScopedObject pen(page, ObjectKind::Pen, CreateThinPen(page, call.brush->iSolidColor));
    page.Set(DcSetting::Rop2, MixToRop2(call.mix));
    page.MoveTo(call.from);
    page.LineTo(call.to);
}

} // namespace

bool RecordStrokePath(PDEV& pdev, const PathCall& call)
{
    return RunRecorder(pdev, [&](EmfPageWriter& page) {
        SetBackgroundMode(page, false);
        const ScopedObject brush(page, ObjectKind::Brush, page.CreateBrush(BS_NULL));
        const ScopedObject pen(page, ObjectKind::Pen, CreateStrokePen(page, call));
        RecordPathWithClip(pdev, page, call);
        return true;
    });
}

bool RecordFillPath(PDEV& pdev, const PathCall& call)
{
    return RunRecorder(pdev, [&](EmfPageWriter& page) { return RecordFilledPath(pdev, page, call); });
}

bool RecordStrokeAndFillPath(PDEV& pdev, const PathCall& call)
{
    return RecordFillPath(pdev, call);
}

bool RecordLineTo(PDEV& pdev, const LineCall& call)
{
    return RunRecorder(pdev, [&](EmfPageWriter& page) {
        if (!IsSolid(*call.brush)) return false;
        SetBackgroundMode(page, false);
        const RECTL box = Ordered({call.from.x, call.from.y, call.to.x, call.to.y});
        if (ComplexityOf(call.clip) == DC_RECT && Contains(Ordered(call.clip->rclBounds), box)) {
            page.ResetClip();
            RecordLine(page, call);
        } else {
            RecordClipped(page, call.clip, [&] { RecordLine(page, call); });
        }
        return true;
    });
}

} // namespace kt::render
