// The revision of the DEVMODE's private part. A value is tested only where the input's own capability words offer it.
#include "model/devmode/revision.h"

#include "common/settings/finishing_codes.h"

namespace kt::model {
namespace {

// The mode is tested by membership in this list, so the enumerators need not be consecutive. A
// mode that is missing here is reset to the default.
constexpr LayoutMode kLayoutModes[] = {LayoutMode::None,   LayoutMode::Nup,        LayoutMode::Booklet,
                                       LayoutMode::Poster, LayoutMode::FitToPaper, LayoutMode::Zoom};

/// Puts the model's default in place of each value that fails a test.
struct Corrector {
    const PRIVATE_DEVMODE& defaults;
    PRIVATE_DEVMODE& out;

    // The field is a pointer to member applied to both structures, so the value and its
    // replacement cannot come from different fields.
    void ResetIf(bool wrong, auto field) const
    {
        if (wrong) out.*field = defaults.*field;
    }

    // Both ends are inclusive. A value outside is replaced by the default, not clamped to the
    // nearer end.
    void Range(bool offered, auto field, int lowest, int highest) const
    {
        ResetIf(offered && !InRange(out.*field, lowest, highest), field);
    }

    void OneOf(bool offered, auto field, const auto& values) const
    {
        ResetIf(offered && std::ranges::count(values, out.*field) == 0, field);
    }
};

using Private = PRIVATE_DEVMODE;

// Keeps the flag, the id and the size in step: the size is zero unless the paper is custom. The
// flag lives in pdCapsA, so this must run after that word has been copied from the defaults.
void SetOutputPaper(PRIVATE_DEVMODE& dm, int16_t id, bool isCustom, PAPER_EXTENT size)
{
    Set(dm.pdCapsA, CapsA::CustomOutputPaper, isCustom);
    dm.pdOutputPaperSize = id;
    dm.pdOutputPaperWidth = isCustom ? size.width : 0;
    dm.pdOutputPaperLength = isCustom ? size.length : 0;
}

void ReviseOutputPaper(OwnModel model, ANSI_DEVMODE& dm)
{
    // Without a layout, a chosen output paper follows the page's own paper. DM_PAPERLENGTH serves
    // as the mark of a custom size, since RevisePaper sets it for custom papers and clears it for
    // the others.
    if (dm.pdOutputPaperSize != 0 && dm.pdLayoutMode == LayoutMode::None)
        return SetOutputPaper(dm, dm.dmPaperSize, dm.dmFields & DM_PAPERLENGTH, {dm.dmPaperWidth, dm.dmPaperLength});

    const PAPER_EXTENT size{dm.pdOutputPaperWidth, dm.pdOutputPaperLength};
    const PaperClass paper = ClassifyPaper(model, dm.pdOutputPaperSize, size);
    // An unknown paper ends as id 0 with no size, and a standard one keeps its id without a size.
    SetOutputPaper(dm, paper == PaperClass::Unknown ? 0 : dm.pdOutputPaperSize, paper == PaperClass::Custom, size);
}

void CorrectPaperHandling(OwnModel model, const PRIVATE_DEVMODE& in, Corrector correct)
{
    // The words must come from `in`, because those in `out` have already been replaced by the
    // model's.
    const CapsA caps = in.pdCapsA;
    correct.ResetIf(Has(caps, CapsA::FirstPageSource) && !IsPaperSourceSupported(model, in.pdFeature26Source),
                    &Private::pdFeature26Source);
    correct.ResetIf(Has(caps, CapsA::FirstPageMedia) && !IsMediaTypeSupported(model, in.pdFeature25Media),
                    &Private::pdFeature25Media);
    correct.Range(Has(caps, CapsA::Option74), &Private::pdOption74, 0, 1);
    correct.Range(Has(caps, CapsA::DuplexKind), &Private::pdFeature21, 0, 1);
    correct.Range(Has(caps, CapsA::ReverseOrder), &Private::pdFeature15, 0, 1);
    correct.Range(Has(caps, CapsA::Mirror), &Private::pdFeature16, 0, Raw(Mirror::TopBottom));
    correct.Range(Has(caps, CapsA::Staple), &Private::pdStapleCode, 0, kLastStapleCode);
    correct.OneOf(Has(caps, CapsA::Finishing), &Private::pdFinishingCode, kAcceptedFinishingCodes);
    correct.Range(Has(caps, CapsA::Punch), &Private::pdPunchCode, 0, kLastPunchCode);
    correct.Range(Has(caps, CapsA::OutputOrder), &Private::pdTwoSidedMode, 0, 5);
    correct.Range(Has(in.pdCapsC, CapsC::Option840), &Private::pdOption840, 0, 3);
    // This range starts at 1, so a zero is reset as well.
    correct.Range(Has(in.pdCapsC, CapsC::Option842), &Private::pdOption842, 1, 3);
}

// A zeroed record fails here, and so does a range of a single value such as 100 to 100.
bool IsUsableRange(Support flags, const auto& range)
{
    return Has(flags, Support::Offered) && range.minimum > 0 && range.maximum > range.minimum;
}

void CorrectLayout(OwnModel model, const PRIVATE_DEVMODE& in, Corrector correct)
{
    const CapsB caps = in.pdCapsB;
    // No capability guards the layout mode, so it is tested for every input.
    correct.OneOf(true, &Private::pdLayoutMode, kLayoutModes);
    correct.Range(Has(caps, CapsB::Nup), &Private::pdNupOrder, 0, 3);
    correct.Range(Has(caps, CapsB::Nup), &Private::pdNupOption264, 0, 2);
    correct.Range(Has(caps, CapsB::Booklet), &Private::pdBookletMode, 0, Raw(BookletBinding::Right));

    auto zoom = QueryOrZero<ZOOM_RECORD>(model);
    // Without a usable range from the model, 25 to 400 applies: a zoom of 500 then goes back to
    // the default.
    if (!IsUsableRange(zoom.flags, zoom)) zoom = {.minimum = 25, .maximum = 400};
    correct.Range(Has(caps, CapsB::Zoom), &Private::pdZoomPercent, zoom.minimum, zoom.maximum);
    // The cell number alone is compared, but a bad one resets the whole field, its other bits
    // included.
    correct.ResetIf(Has(caps, CapsB::Zoom) && (in.pdZoomAnchor & kZoomAnchorBits) > kLastZoomAnchor,
                    &Private::pdZoomAnchor);
}

void CorrectQuality(OwnModel model, const ANSI_DEVMODE& in, Corrector correct)
{
    const CapsB caps = in.pdCapsB;
    correct.Range(Has(caps, CapsB::ColorMatching), &Private::pdColorMatching, 0, Raw(ColorMatching::System));
    correct.Range(Has(caps, CapsB::BlackText), &Private::pdFeature41, 0, 1);
    correct.Range(Has(caps, CapsB::Option368), &Private::pdOption368, 0, 2);
    correct.Range(Has(caps, CapsB::RasterMode), &Private::pdRasterMode, 0, 1);
    // Here a missing capability is itself a reason to reset, unlike in the tests above.
    correct.ResetIf(!Has(caps, CapsB::FinePatterns) || in.pdOption376 > 1, &Private::pdOption376);

    auto first = QueryOrZero<QUALITY_SLIDER1>(model);
    // The support flag and the limits come from two different records, and both must be good, or 1
    // to 5 applies.
    if (!IsUsableRange(QueryOrZero<FEATURE_SUPPORT>(model, ModelInfo::QualitySlider1).flags, first))
        first = {.minimum = 1, .maximum = 5};
    correct.Range(Has(caps, CapsB::QualitySlider1), &Private::pdQualitySlider1, first.minimum, first.maximum);

    const auto second = QueryOrZero<QUALITY_SLIDER2>(model);
    // There are no substitute limits here: if the model does not offer the slider, or the input
    // has the older layout, the value stays. The casts make the limits unsigned, so FFFF counts as
    // 65535 and not as -1.
    correct.Range(Has(caps, CapsB::QualitySlider2) && Has(second.flags, Support::Offered) && !IsOlderLayout(in),
                  &Private::pdQualitySlider2, uint16_t(second.minimum), uint16_t(second.maximum));
}

} // namespace

void RevisePrivateFields(OwnModel model, const ANSI_DEVMODE& in, const ANSI_DEVMODE& defaults, ANSI_DEVMODE& out)
{
    out.pdCapsA = defaults.pdCapsA;
    out.pdCapsB = defaults.pdCapsB;
    out.pdCapsC = defaults.pdCapsC;
    out.pdCapsReserved = defaults.pdCapsReserved;
    out.pdCapsD = defaults.pdCapsD;
    out.pdUnitFlags = defaults.pdUnitFlags;
    // The print quality has been revised by now, so a zero resolution takes a value that suits the
    // model.
    if (in.pdBaseResolution == 0) out.pdBaseResolution = out.dmPrintQuality;
    if (in.pdLayoutResolution == 0) out.pdLayoutResolution = out.dmPrintQuality;
    ReviseOutputPaper(model, out);

    const Corrector correct{defaults, out};
    CorrectPaperHandling(model, in, correct);
    CorrectLayout(model, in, correct);
    CorrectQuality(model, in, correct);

    // This reads the corrected colour matching and so must follow CorrectQuality. Where the system
    // does not do the matching, the public ICM method must not ask for it.
    const bool driverMatches = Has(in.pdCapsB, CapsB::ColorMatching) && out.pdColorMatching != ColorMatching::System;
    if (driverMatches && (out.dmFields & DM_ICMMETHOD)) out.dmICMMethod = DMICMMETHOD_NONE;
}

} // namespace kt::model
