/*
 * Records nothing: the band bitmap is ignored, and each step with a result reports false.
 */
#include "pclscript/job/recording.h"

namespace kt::render {
bool BeginEmfPage(PDEV&)
{
    return false;
}
void RecordBandBitmap(PDEV&, SURFOBJ&) {}
bool EndEmfPage(PDEV&)
{
    return false;
}
bool EndRecordedDocument(PDEV&)
{
    return false;
}
bool MoveOutputFile(PDEV&)
{
    return false;
}
} // namespace kt::render
