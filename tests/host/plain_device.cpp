/*
 * Acts as a minimal printer driver inside the test program and keeps the printed page in memory.
 * PrintPlainly sets up the global state, plays the metafile on a canvas and prints it through a
 * table of driver functions. With bands, the engine draws into a bitmap that NextBand copies to
 * the page; with a device surface, the hooked calls draw on the page directly. Since all of them
 * share the one global state, only one page can be printed at a time.
 */
#include "tests/host/plain_device.h"

#include "host/dc/records.h"

namespace kt::test {
namespace {

using namespace host;

struct PlainPdev {
    PlainSurface kind;
    LONG bandHeight;
    std::unique_ptr<Surface> page;
    HDEV device;
    HPALETTE palette;
    HSURF surface;
    // The line of the page at which the current band begins.
    LONG bandTop;
} pdev;

DHPDEV APIENTRY EnablePdev(DEVMODEW*, LPWSTR, ULONG, HSURF*, ULONG, ULONG* capabilities, ULONG, DEVINFO* info,
                           HDEV device, LPWSTR, HANDLE)
{
    *reinterpret_cast<GDIINFO*>(capabilities) = {
        .ulHorzRes = kPlainPage.cx, .ulVertRes = kPlainPage.cy, .ulLogPixelsX = 96, .xStyleStep = 1, .denStyleStep = 3};
    // In one-bit bands, 0 is black and 1 is white.
    ULONG mono[] = {kBlack, kWhite};
    pdev.palette = EngCreatePalette(pdev.kind == PlainSurface::MonoBands ? PAL_INDEXED : PAL_BGR, 2, mono, 0, 0, 0);
    pdev.device = device;
    info->hpalDefault = pdev.palette;
    return reinterpret_cast<DHPDEV>(&pdev);
}

HSURF APIENTRY EnableSurface(DHPDEV)
{
    if (pdev.kind == PlainSurface::Device) {
        pdev.surface = EngCreateDeviceSurface(nullptr, kPlainPage, BMF_24BPP);
        // Each hook named here needs its entry in the function table below. The bands are
        // associated with none, so the engine draws on them by itself.
        EngAssociateSurface(pdev.surface, pdev.device, HOOK_BITBLT | HOOK_COPYBITS | HOOK_FILLPATH);
        return pdev.surface;
    }
    const ULONG format = pdev.kind == PlainSurface::MonoBands ? BMF_1BPP : BMF_24BPP;
    pdev.surface = HSURF(EngCreateBitmap({kPlainPage.cx, pdev.bandHeight}, 0, format, BMF_TOPDOWN, nullptr));
    EngMarkBandingSurface(pdev.surface);
    EngAssociateSurface(pdev.surface, pdev.device, 0);
    return pdev.surface;
}

void APIENTRY DisableSurface(DHPDEV)
{
    EngDeleteSurface(pdev.surface);
    EngDeletePalette(pdev.palette);
}

void Whiten(SURFOBJ* bitmap)
{
    RECTL all = BoundsOf(*bitmap);
    EngEraseSurface(bitmap, &all, kWhite);
}

BOOL APIENTRY StartBanding(SURFOBJ* band, POINTL* corner)
{
    Whiten(band);
    *corner = {0, pdev.bandTop = 0};
    return TRUE;
}

BOOL APIENTRY NextBand(SURFOBJ* band, POINTL* corner)
{
    // The band may have one bit per pixel while the page has 24, so the colours are translated on
    // the way.
    Translation colors(Surface::From(*band).palette, pdev.page->palette);
    RECTL area = RectAt({0, pdev.bandTop}, band->sizlBitmap);
    POINTL origin = {};
    EngCopyBits(pdev.page.get(), band, nullptr, &colors, &area, &origin);
    // The same bitmap serves for the next band, which would otherwise show what this one drew.
    Whiten(band);
    pdev.bandTop = area.bottom;
    *corner = pdev.bandTop < kPlainPage.cy ? POINTL{0, pdev.bandTop} : POINTL{-1, -1};
    return TRUE;
}

// Swaps the target, which must be the first argument, for the page in memory and passes the rest
// on unchanged. The arguments' types come from the driver function named in the table entry.
template <auto Service, class... Arguments>
BOOL APIENTRY OnThePage(SURFOBJ*, Arguments... arguments)
{
    return Service(pdev.page.get(), arguments...);
}

BOOL APIENTRY RefuseFill(SURFOBJ*, PATHOBJ*, CLIPOBJ*, BRUSHOBJ*, POINTL*, MIX, FLONG)
{
    // FALSE says that the driver cannot fill this path, which leaves it to the engine to draw it
    // in simpler steps.
    return FALSE;
}

BOOL APIENTRY SendPage(SURFOBJ*)
{
    return TRUE;
}

template <class Type>
DRVFN Entry(ULONG index, Type* function)
{
    return {index, reinterpret_cast<PFN>(reinterpret_cast<void*>(function))};
}

BOOL APIENTRY EnableDriver(ULONG, ULONG, DRVENABLEDATA* data)
{
    // The table is static because its address is handed out and used after this function has
    // returned.
    static DRVFN functions[] = {
        Entry(INDEX_DrvEnablePDEV, EnablePdev),
        Entry(INDEX_DrvEnableSurface, EnableSurface),
        Entry(INDEX_DrvDisableSurface, DisableSurface),
        Entry(INDEX_DrvStartBanding, StartBanding),
        Entry(INDEX_DrvNextBand, NextBand),
        Entry(INDEX_DrvSendPage, SendPage),
        Entry(INDEX_DrvFillPath, RefuseFill),
        Entry<decltype(DrvBitBlt)>(INDEX_DrvBitBlt, OnThePage<EngBitBlt>),
        Entry<decltype(DrvCopyBits)>(INDEX_DrvCopyBits, OnThePage<EngCopyBits>),
    };
    *data = {DDI_DRIVER_VERSION_NT4, std::size(functions), functions};
    return TRUE;
}

} // namespace

std::unique_ptr<Surface> PrintPlainly(HENHMETAFILE metafile, const RECT& area, PlainSurface kind, LONG bandHeight)
{
    pdev = {kind, bandHeight, std::make_unique<Surface>(kPlainPage, BMF_24BPP)};
    // A device surface has no band to be whitened, so the page itself must start out white.
    Whiten(pdev.page.get());
    const Device device(std::make_shared<Driver>(L"plain.dll", EnableDriver, nullptr), nullptr, L"", nullptr);
    FontCache fonts;
    Canvas canvas(fonts);
    canvas.FitTo(device);
    PlayMetafile(canvas, metafile, area);
    // The page is handed to the caller, and a failed print gives null.
    return canvas.TakePage().Print(device) ? std::move(pdev.page) : nullptr;
}

} // namespace kt::test
