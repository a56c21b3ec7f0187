// The list of the engine's services. Each is defined under its own name, beside the object that it serves.
#include "common/base/guard.h"
#include "host/engine/device.h"
#include "host/system/redirect.h"

namespace kt::host {
namespace {

template <auto Function>
struct Service;

/// Keeps exceptions from the driver, to which a service that throws has failed.
template <class Result, class... Arguments, Result(APIENTRY* Function)(Arguments...)>
struct Service<Function> {
    static Result APIENTRY Call(Arguments... arguments)
    {
        const auto call = [&] { return Function(arguments...); };
        if constexpr (std::is_void_v<Result>)
            Guarded(call);
        else
            return Guarded(Result(), call);
    }
};

template <auto Function>
void Provide(const char* name)
{
    RedirectForGood(name, Service<Function>::Call);
}

} // namespace

void RedirectEngineServices()
{
    Provide<BRUSHOBJ_pvAllocRbrush>("BRUSHOBJ_pvAllocRbrush");
    Provide<BRUSHOBJ_pvGetRbrush>("BRUSHOBJ_pvGetRbrush");
    Provide<CLIPOBJ_bEnum>("CLIPOBJ_bEnum");
    Provide<CLIPOBJ_cEnumStart>("CLIPOBJ_cEnumStart");
    Provide<CLIPOBJ_ppoGetPath>("CLIPOBJ_ppoGetPath");
    Provide<EngAssociateSurface>("EngAssociateSurface");
    Provide<EngBitBlt>("EngBitBlt");
    Provide<EngCheckAbort>("EngCheckAbort");
    Provide<EngComputeGlyphSet>("EngComputeGlyphSet");
    Provide<EngCopyBits>("EngCopyBits");
    Provide<EngCreateBitmap>("EngCreateBitmap");
    Provide<EngCreateDeviceSurface>("EngCreateDeviceSurface");
    Provide<EngCreatePalette>("EngCreatePalette");
    Provide<EngDeletePalette>("EngDeletePalette");
    Provide<EngDeletePath>("EngDeletePath");
    Provide<EngDeleteSurface>("EngDeleteSurface");
    Provide<EngEraseSurface>("EngEraseSurface");
    Provide<EngFillPath>("EngFillPath");
    Provide<EngGetDriverName>("EngGetDriverName");
    Provide<EngGradientFill>("EngGradientFill");
    Provide<EngLineTo>("EngLineTo");
    Provide<EngLockSurface>("EngLockSurface");
    Provide<EngMarkBandingSurface>("EngMarkBandingSurface");
    Provide<EngQueryLocalTime>("EngQueryLocalTime");
    Provide<EngStretchBlt>("EngStretchBlt");
    Provide<EngStretchBltROP>("EngStretchBltROP");
    Provide<EngStrokeAndFillPath>("EngStrokeAndFillPath");
    Provide<EngStrokePath>("EngStrokePath");
    Provide<EngTextOut>("EngTextOut");
    Provide<EngTransparentBlt>("EngTransparentBlt");
    Provide<EngUnlockSurface>("EngUnlockSurface");
    Provide<FONTOBJ_cGetAllGlyphHandles>("FONTOBJ_cGetAllGlyphHandles");
    Provide<FONTOBJ_cGetGlyphs>("FONTOBJ_cGetGlyphs");
    Provide<FONTOBJ_pifi>("FONTOBJ_pifi");
    Provide<FONTOBJ_pvTrueTypeFontFile>("FONTOBJ_pvTrueTypeFontFile");
    Provide<FONTOBJ_pxoGetXform>("FONTOBJ_pxoGetXform");
    Provide<PATHOBJ_bEnum>("PATHOBJ_bEnum");
    Provide<PATHOBJ_vEnumStart>("PATHOBJ_vEnumStart");
    Provide<PATHOBJ_vGetBounds>("PATHOBJ_vGetBounds");
    Provide<STROBJ_bEnum>("STROBJ_bEnum");
    Provide<STROBJ_vEnumStart>("STROBJ_vEnumStart");
    Provide<XFORMOBJ_bApplyXform>("XFORMOBJ_bApplyXform");
    Provide<XFORMOBJ_iGetXform>("XFORMOBJ_iGetXform");
    Provide<XLATEOBJ_iXlate>("XLATEOBJ_iXlate");
    Provide<XLATEOBJ_piVector>("XLATEOBJ_piVector");
}

} // namespace kt::host
