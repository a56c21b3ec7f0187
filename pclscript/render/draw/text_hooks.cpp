// The hooks that draw text.
#include "pclscript/job/recording/recorders.h"
#include "pclscript/render/draw/band/band_drawing.h"
#include "pclscript/render/hook_guard.h"
#include "pclscript/render/xl/vector_drawing.h"

using namespace kt::render;

BOOL APIENTRY DrvTextOut(SURFOBJ* target, STROBJ* string, FONTOBJ* font, CLIPOBJ* clip, RECTL* extraRects,
                         RECTL* opaqueRect, BRUSHOBJ* foreBrush, BRUSHOBJ* opaqueBrush, POINTL* brushOrigin, MIX mix)
{
    const TextCall call{target, string, font, clip, extraRects, opaqueRect, foreBrush, opaqueBrush, brushOrigin, mix};
    // A missing string or font is handled like a surface without a device: RunHook gets a null
    // pointer.
    return RunHook(string && font ? PdevOf(target) : nullptr, [&](PDEV& pdev) {
        SetAbortCheckSurface(pdev, nullptr);
        if (IsAborted(pdev)) return false;
        const Road road = RoadOf(pdev);
        // This comes before the test for wanted drawing, so raster text reaches RasterTextOut even
        // when that test would drop it.
        if (road == Road::Raster) return RasterTextOut(pdev, call);

        // Road::Count must be caught here, since the choice below would send it to VectorTextOut.
        // True reports the text as handled.
        if (!IsDrawingWanted(pdev) || road == Road::Count) return true;
        return road == Road::Record ? RecordTextOut(pdev, call) : VectorTextOut(pdev, call);
    });
}

ULONG APIENTRY DrvGetGlyphMode(DHPDEV, FONTOBJ*)
{
    return FO_GLYPHBITS;
}
