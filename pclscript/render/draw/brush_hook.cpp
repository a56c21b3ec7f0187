// The hook through which the engine has us prepare every brush that is not solid.
#include "pclscript/render/draw/band/raster_brush.h"
#include "pclscript/render/hook_guard.h"
#include "pclscript/render/xl/xl_brush.h"

using namespace kt::render;

BOOL APIENTRY DrvRealizeBrush(BRUSHOBJ* brush, SURFOBJ* target, SURFOBJ* pattern, SURFOBJ* mask, XLATEOBJ* translate,
                              ULONG hatch)
{
    return RunHook(PdevOf(target), [&](PDEV& pdev) {
        if (pdev.outputMode == OutputMode::Raster) return RealizeRasterBrush(pdev, *brush, pattern, mask, hatch);
        return RealizeXlBrush(*brush, pattern, translate, hatch);
    });
}
