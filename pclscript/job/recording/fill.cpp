#include "pclscript/job/recording/fill.h"

#include "pclscript/job/recording/objects.h"
#include "pclscript/job/recording/path.h"
#include "pclscript/job/recording/rop_codes.h"

namespace kt::render {

bool RecordSolidOrPatternFill(const PDEV& pdev, EmfPageWriter& page, CLIPOBJ* clip, const RECTL& area, BRUSHOBJ* brush,
                              ROP4 rop)
{
    const auto created = RealizeRecordedBrush(pdev, page, brush);
    if (!created) return false;

    const ScopedBrush selected(page, *created, IsTransparent(rop));
    RecordClipped(page, clip, [&] {
        page.PatBlt(area, RopIndexToCode(Foreground(rop)));
        if (Foreground(rop) != kRopPattern) return;

        // A blit and a shape are rounded differently when the page is scaled. Together they leave no seams.
        const ScopedSetting copy(page, DcSetting::Rop2, R2_COPYPEN);
        const ScopedObject pen(page, ObjectKind::Pen, CreateNullPen(page));
        page.Rectangle(area);
    });
    return true;
}

} // namespace kt::render
