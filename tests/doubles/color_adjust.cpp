// A colour-adjustment library without a dialog. It keeps its block, and its kind as the request to "kind". Whatever
// result is scripted, it raises the brightness by one and asks for saturated colours.
#include "sheets/document/quality/color_adjust.h"

#include "tests/doubles/requests.h"

extern "C" int WINAPI caColorAdjust(HWND, kt::sheets::COLOR_ADJUST_BLOCK* block, int kind)
{
    kt::test::KeepRequest(__func__, *block);
    kt::test::KeepRequest("kind", kind);
    ++block->values.brightness;
    block->icmIntent = DMICM_SATURATE;
    return kt::test::ScriptedNumber(__func__);
}
