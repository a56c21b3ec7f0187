/*
 * Lists the settings in which two DEVMODEs differ, from the point of view of the first.
 * FindDifferences makes a Comparison for a single run, whose steps each handle one group of
 * settings and append to a shared list. The modes and flags of the first DEVMODE, together with
 * what the printer and its options allow, select the fields that are looked at, so swapping the
 * two arguments can change the result. Nothing is written to either DEVMODE.
 */
#include "sheets/device/presets/comparison.h"

#include "common/base/strings.h"

namespace kt::sheets {
namespace {

using Dm = DRIVER_DEVMODE;

// Character arrays are compared as text through FieldText, all other fields byte by byte.
template <class Field>
bool Equal(const Field& first, const Field& second)
{
    using Element = std::remove_extent_t<Field>;
    if constexpr (std::is_same_v<Element, char> || std::is_same_v<Element, wchar_t>)
        return FieldText(first) == FieldText(second);
    else
        return std::ranges::equal(BytesOf(first), BytesOf(second));
}

// `fields` are pointers to members of Record. The fold stops at the first pair that is unequal.
template <class Record>
bool Differ(const Record& first, const Record& second, auto... fields)
{
    return (!Equal(first.*fields, second.*fields) || ...);
}

/// The values that the first DEVMODE's way of matching colours uses.
bool ColorAdjustmentsDiffer(const Dm& first, const Dm& second)
{
    const auto differ = [&](auto... fields) { return Differ(first.pdColorAdjust, second.pdColorAdjust, fields...); };
    // This comes before the test of the matching method, so in monochrome a different method does
    // not count.
    if (first.pdColorMode == ColorMode::Monochrome) return differ(&COLOR_ADJUST::monochromeValue);
    if (first.pdColorMatching != second.pdColorMatching) return true;
    if (first.pdColorMatching == ColorMatching::System) return differ(&COLOR_ADJUST::systemMatchingValue);
    // With any other method no adjustment value is in use, and the methods are already known to be
    // equal.
    if (first.pdColorMatching != ColorMatching::Driver) return false;

    // Each kind has values of its own. With kind 2, `kind2Values` count while `kind1Value` and
    // `kind3Values` are ignored. Taking the kind from the first DEVMODE is enough, since a
    // different kind in the second is itself a difference.
    const int16_t kind = first.pdColorAdjust.kind;
    return differ(&COLOR_ADJUST::kind, &COLOR_ADJUST::brightness, &COLOR_ADJUST::contrast,
                  &COLOR_ADJUST::anyKindValue) ||
           (kind == 1 && differ(&COLOR_ADJUST::kind1Value)) || (kind == 2 && differ(&COLOR_ADJUST::kind2Values)) ||
           (kind == 3 && differ(&COLOR_ADJUST::kind3Values)) ||
           (first.pdColorMode == ColorMode::Color && differ(&COLOR_ADJUST::colorSwitches));
}

// Keeps references to both DEVMODEs and to the objects behind the context, so it must not outlive
// them.
class Comparison {
public:
    // Both pointers in the context are dereferenced here and must not be null.
    Comparison(const Dm& first, const Dm& second, const SHEET_CONTEXT& context)
        : first_(first), second_(second), printer_(*context.pAvailability), options_(*context.pOptionModel)
    {}

    // Callable only on an rvalue, because it moves the list out and leaves the object of no
    // further use.
    std::vector<Difference> Run() &&
    {
        ComparePaper();
        CompareCovers();
        CompareLayout();
        CompareOverlayAndWatermark();
        CompareColor();
        CompareQuality();
        CompareSidesAndFinishing();
        CompareJobSettings();
        CompareOtherOptions();
        return std::move(found_);
    }

private:
    // Adds at most one entry per call, however many of the fields differ. Calls that name the same
    // setting add one each.
    void Compare(Difference setting, auto... fields)
    {
        if (Differ(first_, second_, fields...)) found_.push_back(setting);
    }

    // Asks the first DEVMODE alone; the capabilities of the second are not consulted.
    bool Offers(CapsB setting) const { return Has(first_.pdCapsB, setting); }

    // Compares one bit of a flag word, for places where the other bits must not count.
    template <FlagWord Flags>
    bool FlagDiffers(Flags PRIVATE_DEVMODE::*word, Flags flag) const
    {
        return Has(first_.*word, flag) != Has(second_.*word, flag);
    }

    void ComparePaper();
    void CompareCovers();
    void CompareLayout();
    void CompareOverlayAndWatermark();
    void CompareColor();
    void CompareQuality();
    void CompareSidesAndFinishing();
    void CompareJobSettings();
    void CompareOtherOptions();

    const Dm& first_;
    const Dm& second_;
    const CFeatureAvailability& printer_;
    const COptionModel& options_;
    std::vector<Difference> found_;
};

void Comparison::ComparePaper()
{
    Compare(Difference::Paper, &Dm::dmPaperSize);
    Compare(Difference::Unnamed, &Dm::dmPaperLength, &Dm::dmPaperWidth, &Dm::dmFormName);
    // Without a layout mode the output paper is not compared at all.
    if (first_.pdLayoutMode != LayoutMode::None) {
        Compare(Difference::OutputPaper, &Dm::pdOutputPaperSize);
        // Testing the second size is enough: if only the first were a user paper, the sizes would
        // differ and the line above would have reported it.
        if (second_.pdOutputPaperSize >= kFirstUserPaper)
            Compare(Difference::OutputPaper, &Dm::pdOutputPaperWidth, &Dm::pdOutputPaperLength);
    }
    Compare(Difference::Orientation, &Dm::dmOrientation, &Dm::pdFeature7);
    if (printer_.LacksMediaFlag1()) Compare(Difference::Media, &Dm::dmMediaType);
    Compare(Difference::Source, &Dm::dmDefaultSource);
}

// The details of a cover count only if the first DEVMODE has that cover and the printer's mask for
// it includes the item: mask A for cover 1, mask B for cover 2.
void Comparison::CompareCovers()
{
    Compare(Difference::Covers, &Dm::pdCoverFlags);
    if (Has(first_.pdCoverFlags, CoverFlags::Cover1)) {
        if (printer_.TestModelInfo57MaskA(CoverItems::Printing)) Compare(Difference::Covers, &Dm::pdCover1Print);
        if (printer_.TestModelInfo57MaskA(CoverItems::Source)) Compare(Difference::Covers, &Dm::pdCover1Source);
        if (printer_.TestModelInfo57MaskA(CoverItems::Media)) Compare(Difference::Covers, &Dm::pdCover1Media);
    }
    if (Has(first_.pdCoverFlags, CoverFlags::Cover2)) {
        if (printer_.TestModelInfo57MaskB(CoverItems::Printing)) Compare(Difference::Covers, &Dm::pdCover2Print);
        if (printer_.TestModelInfo57MaskB(CoverItems::Source)) Compare(Difference::Covers, &Dm::pdCover2Source);
        if (printer_.TestModelInfo57MaskB(CoverItems::Media)) Compare(Difference::Covers, &Dm::pdCover2Media);
    }
}

void Comparison::CompareLayout()
{
    const auto compare = [this](auto... fields) { Compare(Difference::Layout, fields...); };
    compare(&Dm::pdLayoutMode);
    Compare(Difference::Unnamed, &Dm::pdLayoutResolution);
    // Only the details of the first DEVMODE's mode are compared. If it zooms and the second prints
    // N-up, Layout is listed for the mode, and once more if the zoom fields differ as well.
    switch (first_.pdLayoutMode) {
    case LayoutMode::Nup:
        return compare(&Dm::pdNupPages, &Dm::pdNupOrder, &Dm::pdNupOption264, &Dm::pdNupOption266, &Dm::pdNupOption286);
    case LayoutMode::Booklet:
        return compare(&Dm::pdBookletMode, &Dm::pdFeature39, &Dm::pdBookletGutter, &Dm::pdBookletOption288);
    case LayoutMode::Zoom: return compare(&Dm::pdZoomPercent, &Dm::pdZoomAnchor);
    case LayoutMode::FitToPaper: return compare(&Dm::pdFitOption);
    case LayoutMode::Poster: return compare(&Dm::pdPosterColumns, &Dm::pdPosterRows, &Dm::pdPosterOverlap);
    default: return;
    }
}

void Comparison::CompareOverlayAndWatermark()
{
    Compare(Difference::Mirror, &Dm::pdFeature16);
    Compare(Difference::Overlay, &Dm::pdOverlayFlags);
    // Print and Make are tested separately, so the fields of both are compared when both flags are
    // set.
    if (Has(first_.pdOverlayFlags, OverlayFlags::Print))
        Compare(Difference::Overlay, &Dm::pdOverlayPages, &Dm::pdOverlaySides, &Dm::pdOverlayFileName);
    if (Has(first_.pdOverlayFlags, OverlayFlags::Make)) Compare(Difference::Overlay, &Dm::pdOverlayMakeName);
    if (Has(first_.pdWatermarkFlags, WatermarkFlags::Print))
        Compare(Difference::Watermark, &Dm::pdWatermarkFlags, &Dm::pdWatermark);
}

void Comparison::CompareColor()
{
    if (Offers(CapsB::ColorMode)) Compare(Difference::ColorMode, &Dm::pdColorMode);
    if (Offers(CapsB::ColorMatching) && ColorAdjustmentsDiffer(first_, second_))
        found_.push_back(Difference::ColorMatching);
    // The ICM method and intent matter only when the system matches colours in a colour job. This
    // can list ColorMatching a second time.
    if (first_.pdColorMode == ColorMode::Color && first_.pdColorMatching == ColorMatching::System)
        Compare(Difference::ColorMatching, &Dm::dmICMMethod, &Dm::dmICMIntent);
    if (Offers(CapsB::ColorMode)) Compare(Difference::Unnamed, &Dm::dmColor);
}

void Comparison::CompareQuality()
{
    if (Offers(CapsB::RasterMode)) Compare(Difference::RasterMode, &Dm::pdRasterMode);
    if (Offers(CapsB::RenderMode)) Compare(Difference::RenderMode, &Dm::pdRenderMode);
    Compare(Difference::Resolution, &Dm::dmPrintQuality, &Dm::dmYResolution, &Dm::pdResolutionKind);
    // The capability alone is not enough here: the option model must also allow the slider to be
    // on.
    if (Offers(CapsB::QualitySlider2) && options_.IsValueAllowed(Feature::QualitySlider2, kOn))
        Compare(Difference::QualitySlider2, &Dm::pdQualitySlider2);
    if (Offers(CapsB::QualitySlider1)) Compare(Difference::QualitySlider1, &Dm::pdQualitySlider1);
    if (Offers(CapsB::Thinning)) Compare(Difference::TonerSaving, &Dm::pdFeature35);
    Compare(Difference::FinePatterns, &Dm::pdOption376);
    // With only one of the two values allowed there is no choice to compare.
    if (Offers(CapsB::BlackText) && options_.IsValueAllowed(Feature::BlackText, kOff) &&
        options_.IsValueAllowed(Feature::BlackText, kOn))
        Compare(Difference::BlackText, &Dm::pdFeature41);
    if (Has(first_.pdCapsA, CapsA::Option370)) Compare(Difference::Smoothing, &Dm::pdOption370);
}

// The kind of duplex counts only if the first DEVMODE prints on two sides. For the output order
// `pdTwoSidedMode` is halved as an integer, so 4 and 5 are the same pair, while 5 and 6 are not.
void Comparison::CompareSidesAndFinishing()
{
    if (printer_.HasAnyDuplexMode()) {
        Compare(Difference::Duplex, &Dm::dmDuplex);
        if (first_.dmDuplex != DMDUP_SIMPLEX && printer_.IsDuplexMode2Available()) {
            Compare(Difference::DuplexKind, &Dm::pdFeature21);
            if (FlagDiffers(&Dm::pdMarginFlags, MarginFlags::BindingMargin))
                Compare(Difference::BindingMargin, &Dm::pdBindingMargin);
        }
    }
    Compare(Difference::Copies, &Dm::dmCopies);
    Compare(Difference::Collate, &Dm::dmCollate);
    Compare(Difference::HostCollate, &Dm::pdHostCollate);
    // The two orders of a pair differ only in what dmCollate says already.
    if (first_.pdTwoSidedMode / 2 != second_.pdTwoSidedMode / 2) found_.push_back(Difference::OutputOrder);
    Compare(Difference::Bin, &Dm::pdFinishingCode);
    Compare(Difference::ReverseOrder, &Dm::pdFeature15);
    Compare(Difference::Staple, &Dm::pdStapleCode);
    Compare(Difference::Punch, &Dm::pdPunchCode);
}

void Comparison::CompareJobSettings()
{
    Compare(Difference::JobType, &Dm::pdJobType);
    // The job type itself has been compared above; this adds the fields that go with the first
    // DEVMODE's type. Proof and Mailbox share a case because both use the mailbox field.
    switch (first_.pdJobType) {
    case JobType::Proof:
    case JobType::Mailbox: Compare(Difference::JobType, &Dm::pdMailbox, &Dm::pdJobTypeFlags); break;
    case JobType::SecureBox: Compare(Difference::JobType, &Dm::pdBoxName, &Dm::pdJobTypeFlags); break;
    case JobType::Private: Compare(Difference::JobType, &Dm::pdJobTypeFlags); break;
    default: break;
    }
    if (printer_.IsJobInformationSupported()) {
        Compare(Difference::JobInfo, &Dm::pdJobInfoFlags);
        // A name that the first DEVMODE does not use is ignored, even if the stored texts differ.
        if (Has(first_.pdJobInfoFlags, JobInfoFlags::UserNameInUse)) Compare(Difference::UserName, &Dm::pdJobUserName);
        if (Has(first_.pdJobInfoFlags, JobInfoFlags::JobNameInUse)) Compare(Difference::JobName, &Dm::pdJobName);
    }
    // Nothing about departments is compared unless the first DEVMODE uses codes. Of the flag word
    // only the Counter bit then counts.
    if (Has(first_.pdDeptFlags, DeptFlags::InUse)) {
        if (FlagDiffers(&Dm::pdDeptFlags, DeptFlags::Counter)) found_.push_back(Difference::DeptPrompt);
        Compare(Difference::DeptCode, &Dm::pdDeptCode);
    }
}

void Comparison::CompareOtherOptions()
{
    Compare(Difference::WhitePages, &Dm::pdFeature31);
    if (Offers(CapsB::TrueType)) Compare(Difference::TrueType, &Dm::pdTrueTypeFlags);
    Compare(Difference::PreCheck, &Dm::pdPortOption);
    // Reported as one unnamed entry, which is still enough to make CompareDevmodes return false.
    Compare(Difference::Unnamed, &Dm::dmTTOption, &Dm::dmScale, &Dm::dmLogPixels, &Dm::pdBaseResolution,
            &Dm::pdOption80, &Dm::pdOption842);
    if (printer_.HasDuplexFlag10() && options_.IsValueAllowed(Feature::DuplexOption, kOn))
        Compare(Difference::DuplexOption, &Dm::pdOption846);
}

} // namespace

std::vector<Difference> FindDifferences(const DRIVER_DEVMODE& first, const DRIVER_DEVMODE& second,
                                        const SHEET_CONTEXT& context)
{
    return Comparison(first, second, context).Run();
}

} // namespace kt::sheets
