#include "pclscript/render/pdev_setup.h"

#include "common/settings/devmode_copy.h"
#include "common/system/spooler.h"
#include "pclscript/render/units.h"

#include <climits>

namespace kt::render {
namespace {

/// The resolution without a model, and the one at which we measure papers.
constexpr int kStandardDpi = 600;
constexpr int kSmallestScale = 25;
constexpr int kLargestScale = 400;

void TakeDeviceName(PDEV& pdev, const wchar_t* deviceName)
{
    const auto printer = GetPrinterInfo<PRINTER_INFO_2W>(pdev.printer);
    if (printer && printer->pPrinterName) deviceName = printer->pPrinterName;
    if (deviceName) SetField(pdev.devmode.dmDeviceName, deviceName);
}

/// The model's resolution for the settings, unless the application has asked for a number of its own.
void ChooseResolution(PDEV& pdev)
{
    DRIVER_DEVMODE& dm = pdev.devmode;
    const short asked = (dm.dmFields & DM_PRINTQUALITY) ? dm.dmPrintQuality : 0;
    const auto row = QueryOrZero<RESOLUTION_RECORD>(pdev.modules, ResolutionKindOrStandard(dm));
    const bool known = static_cast<short>(row.x) > 0;
    dm.dmPrintQuality = known ? row.x : kStandardDpi;
    dm.dmYResolution = known ? row.y : kStandardDpi;
    if (asked > 0 && asked != dm.dmPrintQuality) dm.dmPrintQuality = dm.dmYResolution = asked;
}

void ClampPublicDevmode(DRIVER_DEVMODE& dm)
{
    const auto keepWithin = [](short& field, short least, short most, short fallback) {
        if (field < least || field > most) field = fallback;
    };
    keepWithin(dm.dmOrientation, DMORIENT_PORTRAIT, DMORIENT_LANDSCAPE, DMORIENT_PORTRAIT);
    keepWithin(dm.dmScale, kSmallestScale, kLargestScale, 100);
    keepWithin(dm.dmCopies, 1, SHRT_MAX, 1);
    keepWithin(dm.dmColor, DMCOLOR_MONOCHROME, DMCOLOR_COLOR, DMCOLOR_COLOR);
    keepWithin(dm.dmDuplex, DMDUP_SIMPLEX, DMDUP_HORIZONTAL, DMDUP_SIMPLEX);
    keepWithin(dm.dmCollate, DMCOLLATE_FALSE, DMCOLLATE_TRUE, DMCOLLATE_TRUE);
}

/// Notes whether the job type's box name and password are to be asked for at print time.
void ApplyJobTypeRule(PDEV& pdev)
{
    DRIVER_DEVMODE& dm = pdev.devmode;
    const size_t index = Raw(dm.pdJobType) - Raw(JobType::Proof);
    if (index >= std::size(kJobTypeInfos)) return;

    const JobTypeRules rules = QueryOrZero<JOB_TYPE_SUPPORT>(pdev.modules, kJobTypeInfos[index]).rules;
    if (!HasAny(rules, JobTypeRules::FirstField | JobTypeRules::SecondField) || !Has(rules, JobTypeRules::Prompt))
        return;
    if (!Has(rules, JobTypeRules::PromptOptional) || Has(dm.pdJobTypeFlags, JobTypeFlags::AskAtPrintTime))
        Set(pdev.jobFlags, JobState::JobPrompt);
    if (Has(rules, JobTypeRules::ClearFields)) {
        SetField(dm.pdMailbox, "");
        SetField(dm.pdBoxName, "");
        SetField(dm.pdPassword, "");
    }
}

void ComputePrintableArea(PDEV& pdev)
{
    const DRIVER_DEVMODE& dm = pdev.devmode;
    const PAPER_METRICS paper = GetPaperMetrics(pdev, dm.dmPaperSize, dm.dmOrientation, kStandardDpi);
    const auto microns = [&](LONG dots) { return DotsToMicrons(dots, kStandardDpi) * dm.dmScale / 100; };
    pdev.printableArea = {microns(paper.leftMargin), microns(paper.topMargin),
                          microns(paper.paperWidth - paper.leftMargin), microns(paper.paperHeight - paper.topMargin)};
    pdev.paperSize = {microns(paper.paperWidth), microns(paper.paperHeight)};
    pdev.devicePaper = GetPaperMetrics(pdev, dm.dmPaperSize, dm.dmOrientation, dm.dmPrintQuality);
}

/// After ResetDC a job that has pages keeps its way; one that has only started may still turn to recording.
bool IsRecordingWanted(const DRIVER_DEVMODE& dm)
{
    const bool needed = Has(dm.pdJobFlags, JobFlags::NeedsComposition);
    if (!Has(dm.pdRuntimeFlags, RuntimeFlags::JobStarted)) return needed;
    return Has(dm.pdRuntimeFlags, RuntimeFlags::EmfMode) ||
           (needed && !Has(dm.pdRuntimeFlags, RuntimeFlags::PagesPrinted));
}

OutputMode ChooseOutputMode(const PDEV& pdev)
{
    // Recording what is being played back would never end.
    const bool mayRecord = !IsPlayBack(pdev);
    if (mayRecord && IsRecordingWanted(pdev.devmode)) return OutputMode::EmfRecord;
    if (!IsRasterWished(pdev)) return OutputMode::Vector;

    const auto model = QueryOne<OUTPUT_MODES_RECORD>(pdev.modules);
    if (!model || Has(model->modes, OutputModes::Raster)) return OutputMode::Raster;
    return mayRecord ? OutputMode::EmfRecord : OutputMode::Vector;
}

void LoadStreamOptions(PDEV& pdev)
{
    const auto version = static_cast<StreamVersion>(QueryOrZero<STREAM_CLASS>(pdev.modules).version);
    if (version == StreamVersion::V2_0 || version == StreamVersion::V2_1 || version == StreamVersion::V3_0)
        pdev.streamVersion = version;
    pdev.keepWhite = QueryOrZero<STREAM_RECORD>(pdev.modules).keepWhite == 1;
    pdev.emfFlagFromModel = Has(QueryOrZero<OVERLAY_SUPPORT>(pdev.modules).flags, OverlaySupport::AskBeforeReplace);
}

void LoadFontTables(PDEV& pdev)
{
    pdev.deviceFontFlags = QueryOrZero<DEVICE_FONT_SUPPORT>(pdev.modules).flags;
    Set(pdev.deviceFontFlags, DeviceFontFlags::GlyphMetrics, Has(ResolutionOf(pdev).flags, RenderFlags::GlyphMetrics));
    if (!Has(pdev.devmode.pdTrueTypeFlags, TrueTypeFlags::NoResidentFonts))
        pdev.residentFonts = QueryAll<DEVICE_FONT_RECORD>(pdev.modules);
    pdev.fontSubstitutions = ReadDeviceFontTable(GetFontSubstitutionPath(pdev.modules.Binding()));
}

} // namespace

void InitPdevFromDevmode(PDEV& pdev, const DEVMODEW& source, const wchar_t* deviceName)
{
    pdev.devmode = AdaptDevmode(source);
    TakeDeviceName(pdev, deviceName);
    ChooseResolution(pdev);
    ClampPublicDevmode(pdev.devmode);
    ApplyJobTypeRule(pdev);
    ComputePrintableArea(pdev);

    pdev.outputMode = ChooseOutputMode(pdev);
    Clear(pdev.devmode.pdRuntimeFlags, RuntimeFlags::JobStarted | RuntimeFlags::PagesPrinted | RuntimeFlags::EmfMode);

    LoadRenderParams(pdev);
    LoadStreamOptions(pdev);
    LoadFontTables(pdev);
}

} // namespace kt::render
