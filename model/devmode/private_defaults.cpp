// The defaults of the DEVMODE's private part, and the capability words that say which of its settings the model offers.
// Every field starts as zero, and a record that the model lacks reads as zeros, which offer nothing.
#include "model/devmode/revision.h"

#include <bit>

namespace kt::model {
namespace {

template <class Flags>
bool Offered(Flags flags)
{
    return Has(flags, Flags::Offered);
}

bool Offers(OwnModel model, ModelInfo feature)
{
    return Offered(QueryOrZero<FEATURE_SUPPORT>(model, feature).flags);
}

void FillPaper(OwnModel model, ANSI_DEVMODE& dm)
{
    const FirstPageSupport firstPage = QueryOrZero<FIRST_PAGE_SUPPORT>(model).flags;
    Set(dm.pdCapsD, CapsD::FirstPage, Offered(firstPage));
    Set(dm.pdCapsA, CapsA::FirstPageMedia, Has(firstPage, FirstPageSupport::Media));
    Set(dm.pdCapsA, CapsA::FirstPageSource, Has(firstPage, FirstPageSupport::Source));
    dm.pdFeature25Media = dm.dmMediaType;
    dm.pdFeature26Source = dm.dmDefaultSource;

    const bool rotates = IsOlderLayout(dm) ? Offered(QueryOrZero<PAPER_ROTATION>(model).flags)
                                           : Has(QueryOrZero<ROTATION_SUPPORT>(model).flags, RotationSupport::HalfTurn);
    Set(dm.pdCapsA, CapsA::Rotate180, rotates);
    Set(dm.pdCapsD, CapsD::Rotate180, rotates);

    Set(dm.pdUnitFlags, UnitFlags::MetricCountry | UnitFlags::Millimetres, IsMetricCountry());
    dm.pdBaseResolution = dm.dmPrintQuality;
}

void FillDuplex(OwnModel model, ANSI_DEVMODE& dm)
{
    const DuplexFlags duplex = QueryOrZero<DUPLEX_RECORD>(model).flags;
    Set(dm.pdCapsA, CapsA::DuplexKind, HasAny(duplex, DuplexFlags::Method1) && HasAny(duplex, DuplexFlags::Method2));
    Set(dm.pdCapsC, CapsC::DuplexOption, Has(duplex, DuplexFlags::DuplexOption));

    const bool hasUnit = HasAny(duplex, DuplexFlags::Method1Standard | DuplexFlags::FittedByDefault);
    dm.pdDuplexUnitCount = hasUnit;
    dm.pdFeature21 = !hasUnit;
}

void FillOutputOrder(OwnModel model, ANSI_DEVMODE& dm)
{
    if (Offers(model, ModelInfo::ReverseOrder)) {
        dm.pdCapsA |= CapsA::ReverseOrder;
        dm.pdFeature15 = QueryOrZero<WIDE_FEATURE_DEFAULT>(model, ModelInfo::ReverseOrder).value == 1;
    }
    if (Offered(QueryOrZero<WIDE_FEATURE_DEFAULT>(model, ModelInfo::Mirror).flags)) {
        dm.pdCapsA |= CapsA::Mirror;
        dm.pdCapsD |= CapsD::Mirror;
    }
    if (const auto skip = QueryOrZero<FEATURE_DEFAULT>(model, ModelInfo::SkipWhitePages); Offered(skip.flags)) {
        constexpr int16_t kSkippedByDefault = 2;
        dm.pdCapsA |= CapsA::SkipWhitePages;
        dm.pdFeature31 = skip.value == kSkippedByDefault;
    }
    if (const auto order = QueryOrZero<TWO_SIDED_RECORD>(model); order.modes != TwoSidedModes::None) {
        dm.pdCapsA |= CapsA::OutputOrder;
        dm.pdTwoSidedMode = uint16_t(order.defaultMode);
    }
}

void FillFinishing(OwnModel model, ANSI_DEVMODE& dm)
{
    const bool hasFinisher = QueryOne<FINISHER_SUMMARY>(model).has_value();
    const bool hasPunchUnit = QueryOne<FINISHING_UNIT_RECORD>(model, ModelInfo::PunchUnits).has_value();
    Set(dm.pdCapsB, CapsB::Finisher, hasFinisher);
    Set(dm.pdCapsB, CapsB::PunchUnit, hasPunchUnit);
    Set(dm.pdCapsA, CapsA::Staple, hasFinisher || QueryOne<FINISHING_UNIT_RECORD>(model, ModelInfo::Staplers));
    Set(dm.pdCapsA, CapsA::Finishing, hasFinisher || QueryOne<DEFAULT_ITEM>(model, ModelInfo::OutputBins));
    Set(dm.pdCapsA, CapsA::Punch | CapsA::PunchPosition, hasFinisher || hasPunchUnit);

    if (const auto support = QueryOne<COVER_SUPPORT>(model)) {
        dm.pdCapsA |= CapsA::Covers;
        Set(dm.pdCapsA, CapsA::Cover1, Has(support->covers, OfferedCovers::Front));
        Set(dm.pdCapsA, CapsA::Cover2, Has(support->covers, OfferedCovers::Back));
    }
}

/// `unit` if the model lists the class as installable, or describes it with a `Record`.
template <class Record>
RequiredUnits IfPossible(OwnModel model, OptionClass optionClass, RequiredUnits unit)
{
    const bool possible = QueryOne<OPTION_CLASS_RECORD>(model, ModelInfo::InstallableOptions, optionClass) ||
                          QueryOne<Record>(model, optionClass);
    return possible ? unit : RequiredUnits::None;
}

/// The kinds of hardware that a printer of this model can have at all.
RequiredUnits PossibleUnits(OwnModel model)
{
    return IfPossible<MODEL_VALUE>(model, ModelInfo::HardDisk, RequiredUnits::HardDisk) |
           IfPossible<MEMORY_RECORD>(model, ModelInfo::Memory, RequiredUnits::Memory) |
           IfPossible<DUPLEX_RECORD>(model, ModelInfo::Duplex, RequiredUnits::DuplexUnit) |
           IfPossible<FINISHER_SUMMARY>(model, ModelInfo::Finishers, RequiredUnits::Finisher);
}

void FillJobTypes(OwnModel model, ANSI_DEVMODE& dm)
{
    struct JobTypeCaps {
        ModelInfo info;
        CapsA current;
        CapsA older;
        bool needsUnits = true;
    };
    constexpr JobTypeCaps kJobTypes[] = {
        {ModelInfo::ProofJobs, CapsA::ProofJobs, CapsA::ProofJobs, false},
        {ModelInfo::MailboxJobs, CapsA::MailboxJobs, CapsA::MailboxJobs},
        {ModelInfo::SecureBoxJobs, CapsA::SecureBoxJobs, CapsA::SecureBoxJobs},
        {ModelInfo::StoredJobs, CapsA::StoredJobs, CapsA::MailboxJobs},
        {ModelInfo::PrivateJobs, CapsA::PrivateJobs, CapsA::SecureBoxJobs},
    };
    const RequiredUnits units = PossibleUnits(model);
    for (const JobTypeCaps& type : kJobTypes) {
        const auto support = QueryOrZero<JOB_TYPE_SUPPORT>(model, type.info);
        const bool equipped =
            !type.needsUnits || support.requiredUnits == RequiredUnits::None || HasAny(units, support.requiredUnits);
        if (Offered(support.rules) && equipped) dm.pdCapsA |= IsOlderLayout(dm) ? type.older : type.current;
    }

    const DeptCodeRules department = QueryOrZero<DEPT_CODE_SUPPORT>(model).rules;
    Set(dm.pdCapsA, CapsA::DeptCode, Offered(department));
    Set(dm.pdDeptFlags, DeptFlags::InUse, Has(department, DeptCodeRules::OnByDefault));
}

PageTurn TurnOf(PageTurning turning)
{
    switch (turning) {
    case PageTurning::Left: return PageTurn::Left;
    case PageTurning::Right: return PageTurn::Right;
    default: return PageTurn::None;
    }
}

int16_t HundredthsToDots(int hundredthsOfInch, const ANSI_DEVMODE& dm)
{
    return int16_t(hundredthsOfInch * dm.pdLayoutResolution / 100);
}

/// The gutter or overlap of a model that offers it but names no default.
constexpr int kHalfInch = 50;

int16_t DefaultDots(const LENGTH_LIMITS& limits, const ANSI_DEVMODE& dm)
{
    if (!Has(dm.pdUnitFlags, UnitFlags::MetricCountry)) return HundredthsToDots(limits.defaultInch, dm);

    constexpr int64_t kTwipsPerCm = 567;
    constexpr int64_t kTwipsPerInch = 1440;
    return int16_t(limits.defaultMetric * dm.pdLayoutResolution * kTwipsPerCm / kTwipsPerInch / 100);
}

void FillNup(OwnModel model, ANSI_DEVMODE& dm)
{
    constexpr int kLastFrameStyle = 5;
    dm.pdNupPages = 2;
    dm.pdNupOption264 = dm.pdNupOption266 = 1;
    Set(dm.pdCapsB, CapsB::Nup, Offered(QueryOrZero<LAYOUT_SUPPORT>(model, ModelInfo::Nup).flags));
    if (const auto nup = QueryOrZero<NUP_DEFAULTS>(model); Offered(nup.flags)) {
        if (InRange(nup.frameStyle, 0, kLastFrameStyle)) dm.pdNupOption264 = nup.frameStyle;
        if (nup.frameWidth >= 1) dm.pdNupOption266 = nup.frameWidth;
    }
    if (const auto nup = QueryOrZero<NUP_RECORD>(model); Offered(nup.flags) && !IsOlderLayout(dm))
        dm.pdNupOption286 = TurnOf(nup.turning);
}

void FillBooklet(OwnModel model, ANSI_DEVMODE& dm)
{
    dm.pdBookletMode = BookletBinding::Left;
    if (!Offered(QueryOrZero<BOOKLET_RECORD>(model).flags)) return;

    dm.pdCapsB |= CapsB::Booklet;
    const auto gutter = QueryOne<BOOKLET_GUTTER>(model);
    dm.pdBookletGutter = HundredthsToDots(gutter && gutter->defaultInch >= 0 ? gutter->defaultInch : kHalfInch, dm);
    if (const auto limits = QueryOne<BOOKLET_LIMITS>(model)) {
        dm.pdBookletGutter = DefaultDots(limits->gutter, dm);
        if (!IsOlderLayout(dm)) dm.pdBookletOption288 = TurnOf(limits->turning);
    }
}

void FillPoster(OwnModel model, ANSI_DEVMODE& dm)
{
    dm.pdPosterColumns = dm.pdPosterRows = 2;
    if (!Offered(QueryOrZero<LAYOUT_SUPPORT>(model, ModelInfo::Poster).flags)) return;

    dm.pdCapsB |= CapsB::Poster;
    const auto overlap = QueryOne<POSTER_OVERLAP>(model);
    dm.pdPosterOverlap = HundredthsToDots(overlap && overlap->defaultInch >= 0 ? overlap->defaultInch : kHalfInch, dm);
    if (const auto limits = QueryOne<POSTER_LIMITS>(model)) dm.pdPosterOverlap = DefaultDots(limits->overlap, dm);
}

void FillLayouts(OwnModel model, ANSI_DEVMODE& dm)
{
    dm.pdLayoutResolution = dm.dmPrintQuality;
    FillNup(model, dm);
    FillBooklet(model, dm);
    FillPoster(model, dm);
    Set(dm.pdCapsB, CapsB::FitToPaper, Offers(model, ModelInfo::FitToPaper));

    constexpr int16_t kCentre = 4;
    const auto zoom = QueryOrZero<ZOOM_ANCHOR>(model);
    Set(dm.pdCapsB, CapsB::Zoom, Offered(QueryOrZero<ZOOM_RECORD>(model).flags));
    dm.pdZoomPercent = 100;
    dm.pdZoomAnchor = Offered(zoom.flags) ? InRangeOr(zoom.anchor, 0, kLastZoomAnchor, kCentre) : kCentre;

    Set(dm.pdCapsB, CapsB::Overlay, QueryOrZero<OVERLAY_SUPPORT>(model).flags != OverlaySupport::None);
    Set(dm.pdCapsB, CapsB::Watermark, QueryOrZero<WATERMARK_SUPPORT>(model).flags != WatermarkSupport::None);
}

/// Half a COLOR_ADJUST. The older layout has two such sets, where the current one has a set and some switches.
struct AdjustSet {
    int16_t kind;
    int16_t firstValue;
    int16_t secondValue;
    int16_t values[8];
    int16_t lastValue;
};

AdjustSet AdjustSetOf(const COLOR_ADJUST_DEFAULTS& defaults, int16_t lastValue)
{
    AdjustSet set{.kind = InRangeOr(defaults.kind, 1, 3, 1), .firstValue = defaults.firstValue, .lastValue = lastValue};
    std::ranges::copy(defaults.values, set.values);
    return set;
}

void FillColor(OwnModel model, ANSI_DEVMODE& dm)
{
    const auto color = QueryOne<COLOR_DEFAULTS>(model);
    if (!color) return;

    dm.pdCapsB |= CapsB::ColorSettings | CapsB::ColorAdjust;
    Set(dm.pdCapsB, CapsB::ColorMode, HasAny(color->flags, ColorSupport::ModeChoice));
    Set(dm.pdCapsB, CapsB::ColorMatching, color->matchingFlags != MatchingSupport::None);
    dm.pdColorMode =
        InRangeOr(ColorMode(color->colorMode), Raw(ColorMode::Monochrome), Raw(ColorMode::Automatic), ColorMode::Color);
    dm.pdColorMatching =
        InRangeOr(ColorMatching(color->matching), 0, Raw(ColorMatching::System), ColorMatching::Driver);
    dm.pdColorFlag302 = color->monochromeMatching != 0;

    AdjustSet sets[2] = {AdjustSetOf(color->adjust, 0)};
    if (IsOlderLayout(dm)) sets[1] = AdjustSetOf(color->secondAdjust, color->secondAdjustExtra);
    dm.pdColorAdjust = std::bit_cast<COLOR_ADJUST>(sets);
}

TrueTypeFlags DefaultFontForm(DeviceFontFlags forms)
{
    using enum DeviceFontFlags;
    if (Has(forms, DownloadOutlines | PreferOutlines)) return TrueTypeFlags::DownloadOutlines;
    if (Has(forms, DownloadBitmaps)) return TrueTypeFlags::DownloadBitmaps;
    if (Has(forms, DownloadOutlines)) return TrueTypeFlags::DownloadOutlines;
    return Has(forms, GlyphImages) ? TrueTypeFlags::GlyphImages : TrueTypeFlags::DownloadBitmaps;
}

void FillFonts(OwnModel model, ANSI_DEVMODE& dm)
{
    const auto found = QueryOne<DEVICE_FONT_SUPPORT>(model);
    const auto fonts = found.value_or(DEVICE_FONT_SUPPORT{});
    Set(dm.pdCapsB, CapsB::TrueType, found.has_value());
    dm.pdTrueTypeFlags = DefaultFontForm(fonts.flags);
    Set(dm.pdTrueTypeFlags, TrueTypeFlags::NoResidentFonts,
        fonts.fontCount <= 0 || Has(fonts.flags, DeviceFontFlags::ResidentFontsOff));
}

void FillQuality(OwnModel model, ANSI_DEVMODE& dm)
{
    Set(dm.pdCapsB, CapsB::QualitySlider1, Offers(model, ModelInfo::QualitySlider1));
    dm.pdQualitySlider1 = QueryOrZero<QUALITY_SLIDER1>(model).initial;
    if (const auto slider = QueryOrZero<QUALITY_SLIDER2>(model); Offered(slider.flags)) {
        dm.pdCapsB |= CapsB::QualitySlider2;
        if (!IsOlderLayout(dm)) dm.pdQualitySlider2 = slider.initial;
    }

    Set(dm.pdCapsB, CapsB::BlackText, Offered(QueryOrZero<BLACK_TEXT_SUPPORT>(model).flags));
    Set(dm.pdCapsB, CapsB::Thinning, QueryOrZero<FEATURE_SUPPORT>(model, ModelInfo::Thinning).flags != Support::None);
    Set(dm.pdCapsB, CapsB::Option368, Offered(QueryOrZero<OPTION368_SUPPORT>(model).flags));
    if (const auto option = QueryOrZero<FEATURE_DEFAULT>(model, ModelInfo::Option370); Offered(option.flags)) {
        dm.pdCapsA |= CapsA::Option370;
        dm.pdCapsD |= CapsD::Option370;
        dm.pdOption370 = option.value;
    }

    if (const auto output = QueryOne<OUTPUT_MODES_RECORD>(model)) {
        dm.pdCapsB |= CapsB::RasterMode;
        dm.pdRasterMode = Has(output->modes, OutputModes::RasterByDefault);
    }
    if (const auto mode = QueryOne<DEFAULT_ITEM>(model, ModelInfo::RenderModes)) {
        dm.pdCapsB |= CapsB::RenderMode;
        dm.pdRenderMode = mode->id;
    }
}

void FillHardware(OwnModel model, ANSI_DEVMODE& dm)
{
    dm.pdDiskCapacity = std::max(QueryOrZero<MODEL_VALUE>(model, ModelInfo::HardDisk).value, 0);
    dm.pdMemorySize = QueryOrZero<MEMORY_RECORD>(model).base;
    Set(dm.pdCapsB, CapsB::HardDisk, dm.pdDiskCapacity > 0);
    Set(dm.pdCapsB, CapsB::Memory, dm.pdMemorySize > 0);
    if (QueryOne<TRAY_UNIT_RECORD>(model, TrayUnit::Special)) dm.pdCapsB |= CapsB::FeederUnit5;
}

void FillJobOptions(OwnModel model, ANSI_DEVMODE& dm)
{
    const ModelFlags flags = QueryOrZero<MODEL_FLAGS_RECORD>(model).flags;
    Set(dm.pdCapsA, CapsA::Option74, Has(flags, ModelFlags::Option74));
    Set(dm.pdCapsB, CapsB::FinePatterns, Has(flags, ModelFlags::FinePatterns));
    Set(dm.pdCapsB, CapsB::ChangePaperTray, Has(flags, ModelFlags::ChangePaperTray));
    dm.pdChangePaperTray = Has(flags, ModelFlags::ChangePaperTray);

    const auto jobData = QueryOrZero<FEATURE_DEFAULT>(model, ModelInfo::JobData);
    Set(dm.pdCapsC, CapsC::Option842, Offered(jobData.flags));
    dm.pdOption842 = Offered(jobData.flags) ? jobData.value : 1;
    Set(dm.pdCapsC, CapsC::PreCheck, QueryOrZero<PRECHECK_RECORD>(model).Offered());
    if (IsOlderLayout(dm)) return;

    Set(dm.pdJobInfoFlags, JobInfoFlags::JobNameInUse, Has(flags, ModelFlags::JobName));
    Set(dm.pdJobInfoFlags, JobInfoFlags::UserNameInUse, Has(flags, ModelFlags::JobUserName));
    Set(dm.pdCapsC, CapsC::Option1060, QueryAll<PJL_FORMAT_RECORD>(model, PjlItem::Option1060).size() == 1);
}

} // namespace

void FillPrivateDevmodeDefaults(OwnModel model, ANSI_DEVMODE& dm)
{
    dm.pdSignature = kDevmodeSignature;
    dm.pdVersion = kDriverVersion;
    dm.pdCapsA = CapsA::BindingMargin | CapsA::Copies | CapsA::Collate | CapsA::HostCollate;
    dm.pdCapsB = CapsB::Resolution | CapsB::InstalledOptions | CapsB::Trays;
    dm.pdCapsC = CapsC::Presets | CapsC::Option840;
    dm.pdOption80 = 1;
    dm.pdOption364 = -1;

    for (const auto fill : {FillPaper, FillDuplex, FillOutputOrder, FillFinishing, FillJobTypes, FillLayouts, FillColor,
                            FillFonts, FillQuality, FillHardware, FillJobOptions})
        fill(model, dm);
}

} // namespace kt::model
