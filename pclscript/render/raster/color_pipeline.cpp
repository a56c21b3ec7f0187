#include "pclscript/render/raster/color_pipeline.h"

#include "common/base/format.h"
#include "common/system/files.h"
#include "common/system/library.h"

#include <algorithm>
#include <numeric>

namespace kt::render {
namespace {

using GammaTable = std::array<uint8_t, kGammaTableSize>;

/// Two round dots at 45 degrees, in 64 levels. 30 and 44 stand twice; correcting that would change every printed grey.
constexpr uint8_t kDotScreen[8][8] = {
    {6, 16, 52, 58, 63, 48, 22, 8},   //
    {18, 30, 34, 42, 50, 40, 32, 20}, //
    {46, 38, 26, 10, 12, 29, 36, 54}, //
    {62, 56, 24, 1, 4, 14, 44, 60},   //
    {64, 47, 21, 7, 5, 15, 51, 57},   //
    {49, 39, 31, 19, 17, 30, 33, 41}, //
    {11, 27, 35, 53, 45, 37, 25, 9},  //
    {3, 13, 44, 59, 61, 55, 23, 2},
};
constexpr int kGraysPerLevel = 4;

HALFTONE_MATRIX BuildThresholdMatrix(const PDEV& pdev)
{
    const bool flat = RenderModeOf(pdev) == RenderMode::Threshold;
    HALFTONE_MATRIX matrix;
    for (int y = 0; y < matrix.height; ++y)
        for (int x = 0; x < matrix.width; ++x)
            matrix.thresholds[y][x] =
                kGraysPerLevel * (flat ? pdev.devmode.pdQualitySlider2 : kDotScreen[y % 8][x % 8]);
    return matrix;
}

/// Without a whole table in the file, every grey stays what it is.
GammaTable LoadGammaTable(int dpi)
{
    const wchar_t* name = dpi == 300 ? L"KTGAM300.GMA" : L"KTGAM600.GMA";
    const std::optional<Bytes> file = ReadWholeFile(JoinPath(FolderOf(ModulePath(ThisModule())), name));
    GammaTable table;
    if (file && file->size() >= table.size())
        std::copy_n(file->begin(), table.size(), table.begin());
    else
        std::iota(table.begin(), table.end(), 0);
    return table;
}

IC_IMAGE Describe(const SURFOBJ& bitmap, ImageKind kind, uint32_t rows)
{
    return {.kind = kind,
            .width = static_cast<uint32_t>(bitmap.sizlBitmap.cx),
            .height = rows,
            .pixels = RowOf(bitmap, 0),
            .rowBytes = bitmap.lDelta,
            .lines = rows};
}

} // namespace

ColorPipeline::ColorPipeline(Library library)
    : library_(std::move(library)), allWhiteCheck_(FindExport<decltype(allWhiteCheck_)>(library_, "icAllWhiteCheck")),
      toGray_(FindExport<decltype(toGray_)>(library_, "icImageTypeConvertTo256Gray_speed")),
      gammaInverse_(FindExport<decltype(gammaInverse_)>(library_, "icGammaInv")),
      toHalftone_(FindExport<decltype(toHalftone_)>(library_, "icImageTypeConvertToBWDitherHalftone_speed"))
{}

std::unique_ptr<ColorPipeline> ColorPipeline::LoadColorModule()
{
    std::unique_ptr<ColorPipeline> pipeline(new ColorPipeline(LoadSiblingModule(ThisModule(), L"KTCOLMGT.DLL")));
    const bool whole =
        pipeline->allWhiteCheck_ && pipeline->toGray_ && pipeline->gammaInverse_ && pipeline->toHalftone_;
    return whole ? std::move(pipeline) : nullptr;
}

void ColorPipeline::ResetBandPipeline(const PDEV& pdev)
{
    matrix_ = BuildThresholdMatrix(pdev);
    gammaInverse_(LoadGammaTable(pdev.devmode.dmPrintQuality).data(), &matrix_);
    matrixColumn_ = matrixRow_ = 0;

    const TuningOptions& tuning = pdev.bands.tuning;
    const auto open = [&](BandDump& dump, const wchar_t* name, WORD bitsPerPixel) {
        dump.Open(Format(L"%s:\\%s_%u.BMP", tuning.dumpDrive, name, pdev.document.sideTracking.side),
                  pdev.bands.pageSize, bitsPerPixel);
    };
    if (tuning.dumpBands24) open(colorDump_, L"Na24", 24);
    if (tuning.dumpBands8) open(grayDump_, L"N24to8", 8);
    if (tuning.dumpBands1) open(monoDump_, L"N8to1", 1);
}

const SURFOBJ* ColorPipeline::ConvertBandForOutput(const SURFOBJ& band, LONG rows)
{
    if (!grayBand_) grayBand_ = EngineBitmap(band.sizlBitmap, BMF_8BPP);
    if (!monoBand_) monoBand_ = EngineBitmap(band.sizlBitmap, BMF_1BPP);
    if (!grayBand_ || !monoBand_) return nullptr;

    const IC_IMAGE color = Describe(band, ImageKind::Color, rows);
    IC_IMAGE gray = Describe(*grayBand_, ImageKind::Gray, rows);
    IC_IMAGE mono = Describe(*monoBand_, ImageKind::Mono, rows);
    std::ranges::fill(BitsOf(*monoBand_), 0xFF);

    // A white band is converted like any other, which keeps the place in the matrix in step with the page.
    allWhiteCheck_(&color);
    if (!toGray_(0, &color, &gray) || !toHalftone_(&matrixColumn_, &matrixRow_, &matrix_, &gray, &mono)) return nullptr;

    colorDump_.Append(band, rows);
    grayDump_.Append(*grayBand_, rows);
    monoDump_.Append(*monoBand_, rows);
    return monoBand_.get();
}

void ColorPipeline::EndBandPipelinePage()
{
    colorDump_.Close();
    grayDump_.Close();
    monoDump_.Close();
    grayBand_ = {};
    monoBand_ = {};
}

} // namespace kt::render
