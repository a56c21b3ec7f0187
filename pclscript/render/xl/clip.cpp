/*
 * Sets the printer's clip to the page, a rectangle or a path, and breaks a complex clip into
 * rectangles when its outline cannot be sent. `pdev.xl.clip` records which kind the printer has
 * now, so that a repeated page or path clip is not sent again. Each function that changes the clip
 * must update that record, or a later one would wrongly skip its command.
 */
#include "pclscript/render/xl/clip.h"

#include "pclscript/render/draw/rects.h"
#include "pclscript/render/xl/path_encoder.h"

namespace kt::render {
namespace {

// Keeps the direction and leaves an empty extent empty: from 10, an end of 11 becomes 12, 9
// becomes 8, and 10 stays.
LONG AtLeastTwoFrom(LONG start, LONG end)
{
    return end > start ? std::max(end, start + 2) : end < start ? std::min(end, start - 2) : end;
}

} // namespace

void SendPageClip(PDEV& pdev)
{
    if (std::exchange(pdev.xl.clip, ClipKind::Page) != ClipKind::Page)
        XlCommands().Do(Operator::SetClipToPage).WriteTo(pdev);
}

// Sent every time, without comparing it with the rectangle set before.
void SendClipRectangle(PDEV& pdev, const RECTL& rect)
{
    const RECTL box = {rect.left, rect.top, AtLeastTwoFrom(rect.left, rect.right),
                       AtLeastTwoFrom(rect.top, rect.bottom)};
    pdev.xl.clip = ClipKind::Rectangle;
    XlCommands()
        .UByte(Attribute::ClipRegion, xl::ClipRegion::Interior)
        .SInt16Box(Attribute::BoundingBox, box)
        .Do(Operator::SetClipRectangle)
        .WriteTo(pdev);
}

bool SendClipPath(PDEV& pdev, CLIPOBJ& clip)
{
    if (clip.iDComplexity != DC_COMPLEX) return false;
    // Owned here, so the path is deleted on every way out.
    const Owned<PATHOBJ*, EngDeletePath> outline(CLIPOBJ_ppoGetPath(&clip));
    PathEncoder encoder(pdev.coordinateLimits);
    // On failure the printer's clip and its record are still the previous ones.
    if (!outline || !encoder.AddPath(outline.get())) return false;

    XlCommands& commands = encoder.Commands();
    const ByteSpan bytes =
        commands.UByte(Attribute::ClipRegion, xl::ClipRegion::Interior).Do(Operator::SetClipReplace).Span();
    // The stored bytes describe the printer's clip only while its kind is `Path`; after a page or
    // rectangle clip the same path must be sent again.
    if (pdev.xl.clip == ClipKind::Path && std::ranges::equal(bytes, pdev.xl.lastClipPath)) return true;
    pdev.xl.clip = ClipKind::Path;
    pdev.xl.lastClipPath.assign(bytes.begin(), bytes.end());
    commands.WriteTo(pdev);
    return true;
}

bool SetClipForDrawing(PDEV& pdev, CLIPOBJ* clip)
{
    switch (ComplexityOf(clip)) {
    case DC_TRIVIAL: SendPageClip(pdev); return true;
    case DC_RECT: SendClipRectangle(pdev, clip->rclBounds); return true;
    default: return SendClipPath(pdev, *clip);
    }
}

// Restarts the enumeration, so repeated calls give the full list.
std::vector<RECTL> ClipRectangles(CLIPOBJ& clip)
{
    std::vector<RECTL> rects;
    CLIPOBJ_cEnumStart(&clip, FALSE, CT_RECTANGLES, CD_ANY, 0);
    for (bool more = true; more;) {
        ENUMRECTS batch{};
        more = CLIPOBJ_bEnum(&clip, sizeof batch, &batch.c);
        // A batch has room for one rectangle and may come back empty although more follow, so
        // `more` alone ends the loop.
        if (batch.c > 0) rects.push_back(batch.arcl[0]);
    }
    return rects;
}

// Joins (0,0)-(10,1) and (0,1)-(10,2) into (0,0)-(10,2). Only the latest run is compared, so
// columns that alternate in the list stay apart.
std::vector<RECTL> MergeVerticalRuns(const std::vector<RECTL>& rects)
{
    std::vector<RECTL> runs;
    for (const RECTL& rect : rects) {
        if (!runs.empty() && runs.back().left == rect.left && runs.back().right == rect.right &&
            runs.back().bottom == rect.top)
            runs.back().bottom = rect.bottom;
        else
            runs.push_back(rect);
    }
    return runs;
}

// `draw` gets null when the whole clip is set, and otherwise runs once for each part, with that
// part as the clip. The first outcome other than `Done` stops it, with earlier parts already
// drawn.
Outcome DrawClipped(PDEV& pdev, CLIPOBJ* clip, const std::function<Outcome(const RECTL* part)>& draw)
{
    if (SetClipForDrawing(pdev, clip)) return draw(nullptr);
    if (clip->iDComplexity != DC_COMPLEX) return Outcome::Refused;

    for (const RECTL& run : MergeVerticalRuns(ClipRectangles(*clip))) {
        SendClipRectangle(pdev, run);
        if (const Outcome outcome = draw(&run); outcome != Outcome::Done) return outcome;
    }
    return Outcome::Done;
}

} // namespace kt::render
