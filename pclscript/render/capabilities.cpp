/*
 * Turns the settings of a PDEV into the GDIINFO, DEVINFO and palette that the engine works from.
 * Nearly all answers hang on whether the output is raster and whether its bands have one bit per
 * pixel, so depth, palette, dither format and capabilities must change together. FillDevInfo takes
 * its palette handle from the PDEV, so the result of CreateDevicePalette has to be stored there
 * first.
 */
#include "pclscript/render/capabilities.h"

#include "common/base/byte_reader.h"
#include "common/base/units.h"
#include "common/system/spooler.h"
#include "pclscript/render/units.h"

namespace kt::render {
namespace {

// DEVINFO has 300 bytes only where its palette handle takes four, so a 64-bit build stops here.
// ReadStoredHalftone also relies on the size of DEVHTINFO to recognise a stored value.
static_assert(sizeof(GDIINFO) == 304 && sizeof(DEVINFO) == 300 && sizeof(DEVHTINFO) == 132);

// In ten-thousandths: white lies at x 0.3127, y 0.3290, and a gamma of 10000 is 1.0.
constexpr COLORINFO kDefaultColorInfo = {
    .Red = {6380, 3350, 0},
    .Green = {2345, 6075, 0},
    .Blue = {1410, 932, 0},
    .Cyan = {2000, 2450, 0},
    .Magenta = {5210, 2100, 0},
    .Yellow = {4750, 5100, 0},
    .AlignmentWhite = {3127, 3290, 0},
    .RedGamma = 10000,
    .GreenGamma = 10000,
    .BlueGamma = 10000,
    .MagentaInCyanDye = 585,
    .YellowInCyanDye = 120,
    .CyanInMagentaDye = 0,
    .YellowInMagentaDye = 0,
    .CyanInYellowDye = 0,
    .MagentaInYellowDye = 10000,
};

constexpr USHORT kMonoDitherCell = 32;

bool IsRaster(const PDEV& pdev)
{
    return pdev.outputMode == OutputMode::Raster;
}

bool HasMonoBands(const PDEV& pdev)
{
    return IsRaster(pdev) && pdev.bands.depth == 1;
}

ULONG DefaultHalftonePatternSize(int dpi)
{
    // The first threshold reached wins, so the table must stay in falling order. 600 dpi misses
    // 2400 to 900, reaches 400 and gets 8x8; below 180 dpi the 4x4 after the loop is left.
    constexpr struct {
        int fromDpi;
        ULONG size;
    } kSizes[] = {{2400, HT_PATSIZE_16x16_M}, {1800, HT_PATSIZE_14x14_M}, {1200, HT_PATSIZE_12x12_M},
                  {900, HT_PATSIZE_10x10_M},  {400, HT_PATSIZE_8x8_M},    {180, HT_PATSIZE_6x6_M}};
    for (const auto& [fromDpi, size] : kSizes)
        if (dpi >= fromDpi) return size;
    return HT_PATSIZE_4x4_M;
}

ULONG RasterHalftonePatternSize(RenderMode mode)
{
    switch (mode) {
    case RenderMode::Draft: return HT_PATSIZE_2x2_M;
    case RenderMode::Detail: return HT_PATSIZE_4x4_M;
    default: return HT_PATSIZE_8x8_M;
    }
}

/// The halftone set-up that an administrator has stored with the printer, if any.
std::optional<DEVHTINFO> ReadStoredHalftone(HANDLE printer)
{
    const std::optional<Bytes> value = ReadPrinterData(printer, L"CurDevHTInfo");
    // A value of another size cannot be a DEVHTINFO, and the printer is then treated as having
    // none.
    if (!value || value->size() != sizeof(DEVHTINFO)) return std::nullopt;
    return ByteReader(*value).Read<DEVHTINFO>();
}

void DescribeHalftoning(const PDEV& pdev, GDIINFO& info)
{
    info.ciDevice = kDefaultColorInfo;
    info.ulPrimaryOrder = PRIMARY_ORDER_ABC;
    info.flHTFlags = HT_FLAG_HAS_BLACK_DYE | HT_FLAG_PRINT_DRAFT_MODE;
    info.ulHTOutputFormat = IsRaster(pdev) ? HT_FORMAT_1BPP : HT_FORMAT_24BPP;

    if (IsRaster(pdev)) {
        info.ulHTPatternSize = RasterHalftonePatternSize(RenderModeOf(pdev));
    } else if (const auto stored = ReadStoredHalftone(pdev.printer)) {
        info.ciDevice = stored->ColorInfo;
        // A stored pattern size beyond 16x16_M is replaced by 6x6, while the stored colours still
        // apply.
        info.ulHTPatternSize = stored->HTPatternSize > HT_PATSIZE_16x16_M ? HT_PATSIZE_6x6_M : stored->HTPatternSize;
        // Scaled like the logical resolution in DescribePage: a stored 600 at a scale of 50
        // becomes 300.
        info.ulDevicePelsDPI = stored->DevPelsDPI * pdev.devmode.dmScale / 100;
    } else {
        info.ulHTPatternSize = DefaultHalftonePatternSize(pdev.devmode.dmPrintQuality);
    }
}

void DescribePage(const PDEV& pdev, GDIINFO& info)
{
    const int dpi = pdev.devmode.dmPrintQuality;
    const int scale = pdev.devmode.dmScale;
    const RECTL& area = pdev.printableArea;

    // A negative size tells the engine that it is in micrometres.
    info.ulHorzSize = (area.left - area.right) * 100 / scale;
    info.ulVertSize = (area.top - area.bottom) * 100 / scale;
    info.ulHorzRes = MicronsToDots(area.right - area.left, dpi);
    info.ulVertRes = MicronsToDots(area.bottom - area.top, dpi);
    info.ptlPhysOffset = {MicronsToDots(area.left, dpi), MicronsToDots(pdev.paperSize.cy - area.bottom, dpi)};
    info.szlPhysSize = {MicronsToDots(pdev.paperSize.cx, dpi), MicronsToDots(pdev.paperSize.cy, dpi)};

    // At a scale of 50, a 600 dpi page reports 300 logical pixels per inch and, above, twice its
    // size. The two cancel out, so the count of dots stays that of the real page while the drawing
    // shrinks by half.
    info.ulLogPixelsX = info.ulLogPixelsY = dpi * scale / 100;
    info.ulAspectX = info.ulAspectY = dpi;
    // The diagonal of a square pixel, by the root of two: 600 gives 848.
    info.ulAspectXY = dpi * 1414 / 1000;
    info.xStyleStep = info.yStyleStep = 1;
    // Each dot advances a line style by one part in this many. At 600 dpi a style unit covers 24
    // dots, about a millimetre.
    info.denStyleStep = dpi / 25;
}

ULONG ReportedBitsPerPixel(const PDEV& pdev)
{
    // The depth of the bands comes first, so the override has no effect on raster output.
    if (IsRaster(pdev)) return pdev.bands.depth;
    if (pdev.bitsPerPixelOverride > 0) return pdev.bitsPerPixelOverride;
    return IsColorOutput(pdev) ? 24 : 1;
}

/// Ten points at the device's resolution.
LOGFONTW DefaultFont(int dpi, BYTE pitchAndFamily)
{
    // The negative height asks for the size of the characters, not of their cells. Half a divisor
    // is added to round to the nearest: at 600 dpi, 6036 / 72 gives 83.
    return {.lfHeight = -(10 * dpi + kPointsPerInch / 2) / kPointsPerInch,
            .lfWeight = FW_NORMAL,
            .lfCharSet = DEFAULT_CHARSET,
            .lfPitchAndFamily = pitchAndFamily};
}

FLONG GraphicsCaps(const PDEV& pdev)
{
    FLONG caps = GCAPS_BEZIERS | GCAPS_GEOMETRICWIDE | GCAPS_ALTERNATEFILL | GCAPS_WINDINGFILL | GCAPS_HALFTONE |
                 GCAPS_OPAQUERECT | GCAPS_FONT_RASTERIZER;
    if (pdev.devmode.pdNoJournal == 1) caps |= GCAPS_DONTJOURNAL;
    if (!HasMonoBands(pdev)) return caps;

    caps |= GCAPS_COLOR_DITHER | GCAPS_MONO_DITHER;
    // Without EngineFills, the band drawing looks for a RASTER_BRUSH realization, and this flag
    // lets the engine have a colour dithered while its brush is being realized.
    caps |= Has(pdev.hookControl, HookControl::EngineFills) ? GCAPS_ARBRUSHOPAQUE : GCAPS_DITHERONREALIZE;
    if (!HasRasterTextFlag(pdev)) caps |= GCAPS_ARBRUSHTEXT;
    return caps;
}

} // namespace

GDIINFO FillGdiInfo(const PDEV& pdev)
{
    GDIINFO info{};
    info.ulVersion = kDriverVersion;
    info.ulTechnology = DT_RASPRINTER;
    info.cBitsPixel = ReportedBitsPerPixel(pdev);
    info.cPlanes = 1;
    info.ulNumColors = HasMonoBands(pdev) ? 2 : 256;
    info.flTextCaps = TC_OP_CHARACTER | TC_OP_STROKE | TC_CP_STROKE | TC_CR_90 | TC_CR_ANY;
    DescribePage(pdev, info);
    DescribeHalftoning(pdev, info);
    return info;
}

EnginePalette CreateDevicePalette(PDEV& pdev)
{
    // Only 1-bit bands look their colours up in a table. The other surfaces carry the colour in
    // the pixel itself, so they pass no entries and differ only in channel order.
    if (HasMonoBands(pdev))
        return EnginePalette(EngCreatePalette(PAL_INDEXED, pdev.monoPalette.size(), pdev.monoPalette.data(), 0, 0, 0));
    return EnginePalette(EngCreatePalette(IsRaster(pdev) ? PAL_BGR : PAL_RGB, 0, nullptr, 0, 0, 0));
}

DEVINFO FillDevInfo(const PDEV& pdev)
{
    const int dpi = pdev.devmode.dmPrintQuality;
    DEVINFO info{};
    info.flGraphicsCaps = GraphicsCaps(pdev);
    info.lfDefaultFont = info.lfAnsiFixFont = DefaultFont(dpi, FIXED_PITCH | FF_MODERN);
    info.lfAnsiVarFont = DefaultFont(dpi, VARIABLE_PITCH | FF_SWISS);
    info.iDitherFormat = HasMonoBands(pdev) ? BMF_1BPP : BMF_24BPP;
    // A cell size other than zero tells the engine that the device can dither a brush, which holds
    // for 1-bit bands alone.
    info.cxDither = info.cyDither = HasMonoBands(pdev) ? kMonoDitherCell : 0;
    // The handle is only lent here; the PDEV goes on owning the palette.
    info.hpalDefault = pdev.palette.get();
    return info;
}

} // namespace kt::render
