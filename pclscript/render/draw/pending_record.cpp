/*
 * Each recorder here declines its call without looking at it, and a hook that returns this false
 * as its own answer leaves the drawing to the engine.
 */
#include "pclscript/render/draw/recorders.h"

namespace kt::render {

bool RecordBitBlt(PDEV&, const BitBltCall&)
{
    return false;
}
bool RecordCopyBits(PDEV&, const BitBltCall&)
{
    return false;
}
bool RecordStretchBlt(PDEV&, const StretchBltCall&)
{
    return false;
}
bool RecordStretchBltROP(PDEV&, const StretchBltCall&)
{
    return false;
}
bool RecordTransparentBlt(PDEV&, const StretchBltCall&, ULONG)
{
    return false;
}
bool RecordGradientFill(PDEV&, const GradientCall&)
{
    return false;
}
bool RecordStrokePath(PDEV&, const PathCall&)
{
    return false;
}
bool RecordFillPath(PDEV&, const PathCall&)
{
    return false;
}
bool RecordStrokeAndFillPath(PDEV&, const PathCall&)
{
    return false;
}
// DrvLineTo calls this before it tests for a solid brush, unlike the path hooks, so patterned
// brushes arrive here too.
bool RecordLineTo(PDEV&, const LineCall&)
{
    return false;
}
bool RecordTextOut(PDEV&, const TextCall&)
{
    return false;
}

} // namespace kt::render
