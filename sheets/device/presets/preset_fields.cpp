/*
 * Copies the settings of a preset from one DEVMODE to another, and adapts a preset's DEVMODE to
 * the printer and to the class of system that wrote it. CopyPresetFields hands one copier through
 * a helper for each group of settings. The modes and flags of the source mostly decide which
 * details are copied, and the target keeps its own values for the rest. AdaptPresetDevmode changes
 * a single DEVMODE in place.
 */
#include "sheets/device/presets/preset_fields.h"

#include "common/model/model_query.h"
#include "sheets/core/jobs/job_types.h"
#include "sheets/core/options/option_ids.h"
#include "sheets/device/presets/preset_file.h"

#include <cstring>

namespace kt::sheets {
namespace {

using Dm = DRIVER_DEVMODE;

/// Copies the members that it is given.
struct FieldCopier {
    const Dm& source;
    Dm& target;

    // Takes pointers to members and copies raw bytes, which also works for arrays, where
    // assignment would not. It can be const because `target` is a reference.
    void operator()(auto... fields) const
    {
        (std::memcpy(&(target.*fields), &(source.*fields), sizeof(source.*fields)), ...);
    }
};

void CopyOutputPaper(const FieldCopier& copy)
{
    // With a layout mode the output paper is a setting of its own and comes from the source.
    if (copy.source.pdLayoutMode != LayoutMode::None)
        return copy(&Dm::pdOutputPaperSize, &Dm::pdOutputPaperWidth, &Dm::pdOutputPaperLength);
    // Without one the output paper follows the document's. The dimensions are read from the
    // target, not the source, so they are also right when the target has kept its own paper.
    // CopyPaperFields must therefore have run before, if it runs at all.
    Dm& target = copy.target;
    target.pdOutputPaperSize = 0;
    target.pdOutputPaperWidth = target.dmPaperWidth;
    target.pdOutputPaperLength = target.dmPaperLength;
    Set(target.pdCapsA, CapsA::CustomOutputPaper, target.dmFields & kPaperDimensions);
}

void CopySidesAndFinishing(const FieldCopier& copy)
{
    copy(&Dm::dmCopies, &Dm::dmCollate, &Dm::pdHostCollate, &Dm::dmDuplex, &Dm::pdFeature21, &Dm::pdOption846,
         &Dm::pdMarginFlags, &Dm::pdBindingMargin, &Dm::pdOption80, &Dm::pdFeature15, &Dm::pdFeature16,
         &Dm::pdFeature31, &Dm::pdStapleCode, &Dm::pdFinishingCode, &Dm::pdPunchCode, &Dm::pdTwoSidedMode,
         &Dm::pdCoverFlags);
    // A cover that the source does not have leaves the target's details for it unchanged.
    if (Has(copy.source.pdCoverFlags, CoverFlags::Cover1))
        copy(&Dm::pdCover1Print, &Dm::pdCover1Source, &Dm::pdCover1Media);
    if (Has(copy.source.pdCoverFlags, CoverFlags::Cover2))
        copy(&Dm::pdCover2Print, &Dm::pdCover2Source, &Dm::pdCover2Media);
}

void CopyJobSettings(const FieldCopier& copy)
{
    const Dm& source = copy.source;
    copy(&Dm::pdJobType, &Dm::pdJobTypeFlags, &Dm::pdJobInfoFlags, &Dm::pdUserName, &Dm::pdComputerName,
         &Dm::pdInstalledTime);
    if (source.pdJobType == JobType::Proof || source.pdJobType == JobType::Mailbox) copy(&Dm::pdMailbox);
    if (source.pdJobType == JobType::SecureBox) copy(&Dm::pdBoxName);
    if (Has(source.pdJobInfoFlags, JobInfoFlags::UserNameInUse)) copy(&Dm::pdJobUserName);
    if (Has(source.pdJobInfoFlags, JobInfoFlags::JobNameInUse)) copy(&Dm::pdJobName);

    // Whether department codes are in use is the printer's affair, not the preset's.
    const bool codesInUse = Has(copy.target.pdDeptFlags, DeptFlags::InUse);
    // This overwrites the whole flag word, so the target's InUse bit has to be read before it and
    // put back after it. The code itself is copied only if the target uses codes.
    copy(&Dm::pdDeptFlags);
    Set(copy.target.pdDeptFlags, DeptFlags::InUse, codesInUse);
    if (codesInUse) copy(&Dm::pdDeptCode);
}

void CopyLayout(const FieldCopier& copy)
{
    copy(&Dm::pdLayoutMode, &Dm::pdLayoutResolution, &Dm::dmScale);
    // Only the fields of the source's mode are copied; those of the other modes stay as the target
    // had them.
    switch (copy.source.pdLayoutMode) {
    case LayoutMode::Nup:
        return copy(&Dm::pdNupPages, &Dm::pdNupOrder, &Dm::pdNupOption264, &Dm::pdNupOption266, &Dm::pdNupOption286);
    case LayoutMode::Booklet:
        return copy(&Dm::pdBookletMode, &Dm::pdFeature39, &Dm::pdBookletGutter, &Dm::pdBookletOption288);
    case LayoutMode::Zoom: return copy(&Dm::pdZoomPercent, &Dm::pdZoomAnchor);
    case LayoutMode::FitToPaper: return copy(&Dm::pdFitOption);
    case LayoutMode::Poster: return copy(&Dm::pdPosterColumns, &Dm::pdPosterRows, &Dm::pdPosterOverlap);
    default: return;
    }
}

// Copied without conditions, unlike the layout and the overlay.
void CopyQuality(const FieldCopier& copy)
{
    copy(&Dm::dmPrintQuality, &Dm::dmYResolution, &Dm::dmLogPixels, &Dm::pdBaseResolution, &Dm::pdResolutionKind,
         &Dm::dmColor, &Dm::dmICMMethod, &Dm::dmICMIntent, &Dm::pdColorMode, &Dm::pdColorOption298,
         &Dm::pdColorMatching, &Dm::pdColorFlag302, &Dm::pdColorAdjust, &Dm::pdQualitySlider1, &Dm::pdQualitySlider2,
         &Dm::pdFeature41, &Dm::pdFeature35, &Dm::pdOption370, &Dm::pdOption376, &Dm::pdRasterMode, &Dm::pdRenderMode,
         &Dm::dmTTOption, &Dm::pdTrueTypeFlags);
}

void CopyOverlayAndWatermark(const FieldCopier& copy)
{
    const Dm& source = copy.source;
    // The flags are copied even when they are clear, so a preset can switch an overlay or a
    // watermark off. The names and the watermark record then stay in the target.
    copy(&Dm::pdOverlayFlags, &Dm::pdWatermarkFlags);
    if (Has(source.pdOverlayFlags, OverlayFlags::Make)) copy(&Dm::pdOverlayMakeName);
    if (Has(source.pdOverlayFlags, OverlayFlags::Print))
        copy(&Dm::pdOverlayPages, &Dm::pdOverlaySides, &Dm::pdOverlayFileName);
    if (Has(source.pdWatermarkFlags, WatermarkFlags::Print)) copy(&Dm::pdWatermark);
}

// The class is tested bit by bit, so both adjustments apply to a writer that has both bits. The
// first resets the two page-turn options; the second derives the ICM method from the colour
// matching and sets a fixed intent.
void AdaptToWriter(Dm& dm, OsClass writer)
{
    if (Raw(writer) & Raw(OsClass::Windows9x)) dm.pdNupOption286 = dm.pdBookletOption288 = PageTurn::Left;
    if (Raw(writer) & Raw(OsClass::WindowsNt4)) {
        dm.dmICMMethod = dm.pdColorMatching == ColorMatching::System ? DMICMMETHOD_SYSTEM : DMICMMETHOD_NONE;
        dm.dmICMIntent = DMICM_CONTRAST;
    }
}

/// Changes the way of 2-sided printing only when the duplex unit has come or gone since the preset was saved.
void AdaptDuplexKind(Dm& dm, const CFeatureAvailability& printer)
{
    const bool hadUnit = dm.pdDuplexUnitCount > 0;
    const bool hasUnit = printer.Options().CountInstalled(OptionClass::Duplex) > 0;
    // Also gives up when the availability of duplex contradicts the installed units. With 0 units
    // saved and 1 now installed and available, the first kind is chosen. With 1 saved and none
    // now, the first kind becomes the second, and any other kind stays.
    if (hadUnit == hasUnit || printer.IsDuplexAvailable() != hasUnit) return;
    if (hasUnit)
        dm.pdFeature21 = kFirstDuplexKind;
    else if (dm.pdFeature21 == kFirstDuplexKind)
        dm.pdFeature21 = kSecondDuplexKind;
}

void AdaptToPrinter(Dm& dm, const CFeatureAvailability& printer)
{
    if (Has(dm.pdCapsA, CapsA::DuplexKind)) AdaptDuplexKind(dm, printer);
    const bool userChooses = Has(QueryOrZero<COLLATE_RECORD>(printer.Binding()).flags, CollateFlags::MethodChoice);
    // Unless the user may choose the method, the host collates exactly when the printer cannot.
    if (Has(dm.pdCapsA, CapsA::HostCollate) && !userChooses) dm.pdHostCollate = !printer.IsCollateAvailable();
}

} // namespace

void CopyPaperFields(const DRIVER_DEVMODE& source, DRIVER_DEVMODE& target)
{
    FieldCopier{source, target}(&Dm::dmPaperSize, &Dm::dmPaperLength, &Dm::dmPaperWidth, &Dm::dmFormName,
                                &Dm::dmOrientation, &Dm::pdFeature7);
}

void CopyPresetFields(const DRIVER_DEVMODE& source, DRIVER_DEVMODE& target, bool keepPaper)
{
    // Must stay ahead of CopyOutputPaper, which takes the paper dimensions from the target.
    if (!keepPaper) CopyPaperFields(source, target);
    const FieldCopier copy{source, target};
    copy(&Dm::pdPresetName, &Dm::dmDefaultSource, &Dm::dmMediaType, &Dm::pdJobFlags, &Dm::pdOption842,
         &Dm::pdPortOption, &Dm::pdOption848);
    CopyOutputPaper(copy);
    CopySidesAndFinishing(copy);
    CopyJobSettings(copy);
    CopyLayout(copy);
    CopyQuality(copy);
    CopyOverlayAndWatermark(copy);
}

// A null `printer` skips the adaptation to the printer. A preset from this driver's own writer
// class returns early, so neither the writer's adjustments nor the job flag rules are applied to
// it.
void AdaptPresetDevmode(DRIVER_DEVMODE& dm, OsClass writer, const CFeatureAvailability* printer)
{
    if (printer) AdaptToPrinter(dm, *printer);
    if (writer == kOwnWriterClass) return;
    AdaptToWriter(dm, writer);
    ApplyJobFlagRules(dm);
}

} // namespace kt::sheets
