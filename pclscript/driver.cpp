// The exports of the graphics library, and the table through which the engine finds its hooks.
#include "pclscript/driver.h"

#include "common/system/handles.h"

#include <cstring>
#include <iterator>

namespace kt::render {
namespace {

GlobalBlock<FD_GLYPHSET> glyphSet1252;
GlobalBlock<FD_GLYPHSET> glyphSet1251;

DRVFN Hook(ULONG index, auto* function)
{
    return {index, reinterpret_cast<PFN>(reinterpret_cast<void*>(function))};
}

DRVFN hooks[] = {
    Hook(INDEX_DrvEnablePDEV, DrvEnablePDEV),
    Hook(INDEX_DrvResetPDEV, DrvResetPDEV),
    Hook(INDEX_DrvCompletePDEV, DrvCompletePDEV),
    Hook(INDEX_DrvDisablePDEV, DrvDisablePDEV),
    Hook(INDEX_DrvEnableSurface, DrvEnableSurface),
    Hook(INDEX_DrvDisableSurface, DrvDisableSurface),
    Hook(INDEX_DrvBitBlt, DrvBitBlt),
    Hook(INDEX_DrvStretchBlt, DrvStretchBlt),
    Hook(INDEX_DrvCopyBits, DrvCopyBits),
    Hook(INDEX_DrvTextOut, DrvTextOut),
    Hook(INDEX_DrvSendPage, DrvSendPage),
    Hook(INDEX_DrvStrokePath, DrvStrokePath),
    Hook(INDEX_DrvFillPath, DrvFillPath),
    Hook(INDEX_DrvStrokeAndFillPath, DrvStrokeAndFillPath),
    Hook(INDEX_DrvRealizeBrush, DrvRealizeBrush),
    Hook(INDEX_DrvStartPage, DrvStartPage),
    Hook(INDEX_DrvStartDoc, DrvStartDoc),
    Hook(INDEX_DrvEscape, DrvEscape),
    Hook(INDEX_DrvEndDoc, DrvEndDoc),
    Hook(INDEX_DrvGetGlyphMode, DrvGetGlyphMode),
    Hook(INDEX_DrvLineTo, DrvLineTo),
    Hook(INDEX_DrvGradientFill, DrvGradientFill),
    Hook(INDEX_DrvStretchBltROP, DrvStretchBltROP),
    Hook(INDEX_DrvTransparentBlt, DrvTransparentBlt),
    Hook(INDEX_DrvDestroyFont, DrvDestroyFont),
    Hook(INDEX_DrvStartBanding, DrvStartBanding),
    Hook(INDEX_DrvNextBand, DrvNextBand),
    Hook(INDEX_DrvDitherColor, DrvDitherColor),
};

BOOL Fail(DWORD error)
{
    SetLastError(error);
    return FALSE;
}

} // namespace

const FD_GLYPHSET& GlyphSet1252()
{
    return *glyphSet1252;
}

const FD_GLYPHSET& GlyphSet1251()
{
    return *glyphSet1251;
}

} // namespace kt::render

using namespace kt::render;

/// There is nothing to do at load or unload: ThisModule knows our handle without being told.
extern "C" BOOL WINAPI DllEntryPoint(HINSTANCE, DWORD, void*)
{
    return TRUE;
}

BOOL APIENTRY DrvQueryDriverInfo(DWORD mode, PVOID buffer, DWORD size, DWORD* needed)
{
    if (mode != DRVQUERY_USERMODE) return Fail(ERROR_INVALID_PARAMETER);

    constexpr DWORD kIsUserMode = TRUE;
    if (needed) *needed = sizeof kIsUserMode;
    if (!buffer || size < sizeof kIsUserMode) return Fail(ERROR_INSUFFICIENT_BUFFER);
    std::memcpy(buffer, &kIsUserMode, sizeof kIsUserMode);
    return TRUE;
}

BOOL APIENTRY DrvEnableDriver(ULONG engineVersion, ULONG size, DRVENABLEDATA* data)
{
    if (engineVersion < DDI_DRIVER_VERSION_NT4 || size < sizeof *data) return Fail(ERROR_BAD_DRIVER_LEVEL);

    *data = {DDI_DRIVER_VERSION_NT4, std::size(hooks), hooks};
    glyphSet1252.reset(EngComputeGlyphSet(1252, 0, 255));
    glyphSet1251.reset(EngComputeGlyphSet(1251, 0, 256));
    return glyphSet1252 && glyphSet1251;
}

VOID APIENTRY DrvDisableDriver()
{
    glyphSet1252.reset();
    glyphSet1251.reset();
}
