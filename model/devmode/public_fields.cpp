// The defaults and the revision of the DEVMODE's public part.
#include "model/devmode/revision.h"

namespace kt::model {
namespace {

constexpr int16_t kDefaultDpi = 600;
// In percent, so up to ten times the original size.
constexpr int16_t kMaxScale = 1000;

/// Windows 95 does not know the absolute colorimetric intent.
DWORD LastIcmIntent()
{
    // GetVersionExA needs the structure's size filled in beforehand and fails without it.
    OSVERSIONINFOA os{.dwOSVersionInfoSize = sizeof os};
    // Windows 98 reports 4.10 and NT 4.0 another platform, so neither matches. If the call fails,
    // the system counts as a newer one.
    const bool isWindows95 = GetVersionExA(&os) && os.dwPlatformId == VER_PLATFORM_WIN32_WINDOWS &&
                             os.dwMajorVersion == 4 && os.dwMinorVersion == 0;
    return isWindows95 ? DMICM_COLORIMETRIC : DMICM_ABS_COLORIMETRIC;
}

void SetPaperSize(DEVMODEA& dm, PAPER_EXTENT size)
{
    dm.dmPaperWidth = size.width;
    dm.dmPaperLength = size.length;
}

/// Takes the id, x and y of any of the model's resolution records.
void SetResolution(ANSI_DEVMODE& dm, const auto& resolution)
{
    dm.pdResolutionKind = InRangeOr<uint16_t>(resolution.id, 1, kLastResolutionKind, kStandardResolutionKind);
    dm.dmPrintQuality = int16_t(resolution.x);
    dm.dmYResolution = int16_t(resolution.y);
    dm.dmFields |= DM_YRESOLUTION;
    // In the older layout a square resolution is told by dmPrintQuality alone: 600 x 600 drops the
    // flag, while 1200 x 600 keeps it. dmYResolution is filled in both cases.
    if (IsOlderLayout(dm) && resolution.x == resolution.y) dm.dmFields &= ~DM_YRESOLUTION;
}

// Tries the row of the model's default resolution, then the default fallback record, and at last a
// fixed 600 dpi.
void FillResolution(OwnModel model, ANSI_DEVMODE& dm)
{
    const auto chosen = QueryOne<DEFAULT_ITEM>(model, ModelInfo::Resolutions);
    // A default item with id 0 names no row, so row 1 is taken.
    const auto resolution = chosen ? QueryOne<RESOLUTION_RECORD>(model, chosen->id ? chosen->id : 1) : std::nullopt;
    if (resolution) {
        SetResolution(dm, *resolution);
    } else if (const auto fallback = QueryOne<DEFAULT_FALLBACK_RESOLUTION>(model)) {
        SetResolution(dm, *fallback);
    } else {
        dm.dmPrintQuality = dm.dmYResolution = kDefaultDpi;
        dm.pdResolutionKind = kStandardResolutionKind;
    }
    dm.dmLogPixels = dm.dmPrintQuality;
}

void FillColor(OwnModel model, DEVMODEA& dm)
{
    const bool isColorDevice = QueryOrZero<FEATURE_SUPPORT>(model, ModelInfo::ColorDevice).flags != Support::None;
    dm.dmColor = isColorDevice ? DMCOLOR_COLOR : DMCOLOR_MONOCHROME;

    const auto color = QueryOrZero<COLOR_DEFAULTS>(model);
    // The system does the matching by default only if the model both supports that and has it as
    // its preset.
    const bool systemMatches =
        Has(color.matchingFlags, MatchingSupport::System) && color.matching == Raw(ColorMatching::System);
    dm.dmICMMethod = systemMatches ? DMICMMETHOD_SYSTEM : DMICMMETHOD_NONE;
    // A missing record gives intent 0, which lies below DMICM_SATURATE (1) and so becomes
    // DMICM_CONTRAST.
    dm.dmICMIntent = InRangeOr<DWORD>(color.icmIntent, DMICM_SATURATE, LastIcmIntent(), DMICM_CONTRAST);
    dm.dmDitherType = DMDITHER_NONE;
}

void FillMedia(OwnModel model, DEVMODEA& dm)
{
    const auto media = QueryOne<DEFAULT_ITEM>(model, ModelInfo::MediaTypes);
    // Without a default media type, both the field and its flag stay as they were.
    if (!media) return;

    dm.dmMediaType = media->id;
    // A hidden media type is still filled in, but not announced in dmFields.
    if (!Has(QueryOrZero<MEDIA_OPTIONS>(model).flags, MediaFlags::Hidden)) dm.dmFields |= DM_MEDIATYPE;
}

// A complete, positive size is used together with the id even if DM_PAPERSIZE is not set.
// Otherwise the id must be announced. A standard id is looked up in the model's list whatever the
// size says.
PaperClass ClassifyGivenPaper(OwnModel model, const DEVMODEA& in)
{
    const PAPER_EXTENT size{in.dmPaperWidth, in.dmPaperLength};
    if ((in.dmFields & DM_PAPERWIDTH) && (in.dmFields & DM_PAPERLENGTH) && size.width > 0 && size.length > 0)
        return ClassifyPaper(model, in.dmPaperSize, size);
    if (!(in.dmFields & DM_PAPERSIZE)) return PaperClass::Unknown;

    const PaperClass byId = ClassifyPaper(model, in.dmPaperSize, {});
    // A custom id needs a size to be recognised, so the second attempt uses the size fields even
    // though their flags do not announce both of them.
    return byId != PaperClass::Unknown ? byId : ClassifyPaper(model, in.dmPaperSize, size);
}

void RevisePaper(OwnModel model, const DEVMODEA& in, const DEVMODEA& defaults, DEVMODEA& out)
{
    const PaperClass paper = ClassifyGivenPaper(model, in);
    // A form name is not looked up: an input that carries nothing but DM_FORMNAME comes out as
    // unknown and gets the default paper.
    out.dmPaperSize = paper == PaperClass::Unknown ? defaults.dmPaperSize : in.dmPaperSize;
    // The size flags are cleared first and come back for a custom paper alone, since
    // ReviseOutputPaper reads DM_PAPERLENGTH as the mark of one.
    out.dmFields = (out.dmFields | DM_PAPERSIZE) & ~(DM_PAPERWIDTH | DM_PAPERLENGTH | DM_FORMNAME);
    if (paper == PaperClass::Custom) {
        out.dmFields |= DM_PAPERWIDTH | DM_PAPERLENGTH;
        SetPaperSize(out, {in.dmPaperWidth, in.dmPaperLength});
    } else {
        SetPaperSize(out, GetPaperDimensions(model, out.dmPaperSize).value_or(PAPER_EXTENT{}));
    }
}

/// The resolution is chosen by its kind alone; the dots per inch that an application asks for do not count.
void ReviseResolution(OwnModel model, const ANSI_DEVMODE& in, const ANSI_DEVMODE& defaults, ANSI_DEVMODE& out)
{
    // The kind is looked up among the resolutions first and then among the fallback ones. A kind
    // that is out of range or in neither table gets the default's kind and both its values.
    if (InRange(in.pdResolutionKind, 1, kLastResolutionKind)) {
        if (const auto row = QueryOne<RESOLUTION_RECORD>(model, in.pdResolutionKind)) return SetResolution(out, *row);
        if (const auto row = QueryOne<FALLBACK_RESOLUTION>(model, in.pdResolutionKind)) return SetResolution(out, *row);
    }
    out.dmPrintQuality = defaults.dmPrintQuality;
    out.dmYResolution = defaults.dmYResolution;
    out.pdResolutionKind = defaults.pdResolutionKind;
}

bool IsKnownDitherType(DWORD type)
{
    // The named types are not consecutive: 1 to 5, then 10, then 256 and up for drivers. A value
    // such as 7 or 100 is refused.
    return InRange(type, DMDITHER_NONE, DMDITHER_ERRORDIFFUSION) || type == DMDITHER_GRAYSCALE || type >= DMDITHER_USER;
}

/// The flags of `in`, less those of the later fields that its size does not reach.
DWORD CarriedFields(const DEVMODEA& in)
{
    constexpr std::pair<DWORD, size_t> kLaterFields[] = {
        {DM_ICMMETHOD, offsetof(DEVMODEA, dmICMMethod)},
        {DM_ICMINTENT, offsetof(DEVMODEA, dmICMIntent)},
        {DM_MEDIATYPE, offsetof(DEVMODEA, dmMediaType)},
        {DM_DITHERTYPE, offsetof(DEVMODEA, dmDitherType)},
    };
    DWORD fields = in.dmFields;
    // A flag counts only if its field lies wholly within dmSize; otherwise the zero that Load left
    // there would pass for the caller's value. With a dmSize of 132 the ICM method and intent
    // stay, while the media type and dither type are dropped.
    for (const auto& [flag, offset] : kLaterFields)
        if (in.dmSize < offset + sizeof(DWORD)) fields &= ~flag;
    return fields;
}

} // namespace

DWORD FillPublicDevmodeDefaults(OwnModel model, ANSI_DEVMODE& dm)
{
    std::vector<DEFAULT_PAPERS> papers;
    std::vector<DEFAULT_ITEM> source;
    // Papers and sources are the two lists that must exist. Both are read before `dm` is touched,
    // and the calls to front() below rely on these checks.
    if (const DWORD error = QueryInto(papers, model, ModelInfo::Papers)) return error;
    if (const DWORD error = QueryInto(source, model, ModelInfo::Sources)) return error;

    // This assigns the flags, so it must come before the steps that add their own: collation,
    // resolution and media type.
    dm.dmFields = DM_ORIENTATION | DM_PAPERSIZE | DM_COPIES | DM_DEFAULTSOURCE | DM_PRINTQUALITY | DM_COLOR |
                  DM_DUPLEX | DM_TTOPTION | DM_ICMMETHOD | DM_ICMINTENT;
    if (QueryOrZero<COLLATE_RECORD>(model).flags != CollateFlags::None) dm.dmFields |= DM_COLLATE;

    dm.dmOrientation = DMORIENT_PORTRAIT;
    dm.dmPaperSize = papers.front().For(IsMetricCountry());
    SetPaperSize(dm, GetPaperDimensions(model, dm.dmPaperSize).value_or(PAPER_EXTENT{}));
    // The scale is filled, but DM_SCALE is not announced here.
    dm.dmScale = 100;
    dm.dmCopies = 1;
    dm.dmDefaultSource = source.front().id;
    dm.dmDuplex = DMDUP_SIMPLEX;
    dm.dmTTOption = DMTT_DOWNLOAD;
    dm.dmCollate = DMCOLLATE_TRUE;
    FillResolution(model, dm);
    FillColor(model, dm);
    FillMedia(model, dm);
    return ERROR_SUCCESS;
}

// `out` comes in complete, and a field is replaced where `in` carries it. A carried value that
// fails its test gives way to the model's default, not to what `out` held before.
void RevisePublicFields(OwnModel model, const ANSI_DEVMODE& in, const ANSI_DEVMODE& defaults, ANSI_DEVMODE& out)
{
    const DWORD carried = CarriedFields(in);
    // Also announces the field in `out`, so a call has an effect even when the value is then
    // replaced by the default.
    const auto takes = [&](DWORD field) {
        out.dmFields |= carried & field;
        return (carried & field) != 0;
    };

    if (takes(DM_ORIENTATION))
        out.dmOrientation = InRangeOr(in.dmOrientation, DMORIENT_PORTRAIT, DMORIENT_LANDSCAPE, defaults.dmOrientation);
    // This does not go through takes(), which would leave DM_FORMNAME set; RevisePaper manages the
    // paper flags itself.
    if (carried & (DM_PAPERSIZE | DM_FORMNAME)) RevisePaper(model, in, defaults, out);
    if (takes(DM_SCALE)) out.dmScale = InRangeOr(in.dmScale, 1, kMaxScale, defaults.dmScale);
    if (takes(DM_COPIES)) {
        // If the model states no maximum, `most` is 0, the range is empty and the default number
        // of copies is used.
        const uint32_t most = QueryOrZero<MODEL_VALUE>(model, ModelInfo::MaxCopies).value;
        out.dmCopies = InRangeOr(in.dmCopies, 1, most, defaults.dmCopies);
    }
    if (takes(DM_DEFAULTSOURCE))
        out.dmDefaultSource = (IsPaperSourceSupported(model, in.dmDefaultSource) ? in : defaults).dmDefaultSource;
    if (takes(DM_PRINTQUALITY)) ReviseResolution(model, in, defaults, out);
    if (takes(DM_COLOR)) out.dmColor = InRangeOr(in.dmColor, DMCOLOR_MONOCHROME, DMCOLOR_COLOR, defaults.dmColor);
    if (takes(DM_DUPLEX)) out.dmDuplex = InRangeOr(in.dmDuplex, DMDUP_SIMPLEX, DMDUP_HORIZONTAL, defaults.dmDuplex);
    if (takes(DM_TTOPTION)) out.dmTTOption = in.dmTTOption;
    if (takes(DM_COLLATE)) out.dmCollate = InRangeOr(in.dmCollate, DMCOLLATE_FALSE, DMCOLLATE_TRUE, defaults.dmCollate);

    // The caller's own figure is not used. This must follow the revision of the resolution, which
    // settles dmPrintQuality.
    if (takes(DM_LOGPIXELS)) out.dmLogPixels = out.dmPrintQuality;
    if (takes(DM_BITSPERPEL)) out.dmBitsPerPel = in.dmBitsPerPel;
    if (takes(DM_PELSWIDTH)) out.dmPelsWidth = in.dmPelsWidth;
    if (takes(DM_PELSHEIGHT)) out.dmPelsHeight = in.dmPelsHeight;
    if (takes(DM_DISPLAYFLAGS)) out.dmDisplayFlags = in.dmDisplayFlags;
    if (takes(DM_DISPLAYFREQUENCY)) out.dmDisplayFrequency = in.dmDisplayFrequency;

    if (takes(DM_ICMMETHOD))
        out.dmICMMethod = InRangeOr(in.dmICMMethod, DMICMMETHOD_NONE, DMICMMETHOD_SYSTEM, defaults.dmICMMethod);
    if (takes(DM_ICMINTENT))
        out.dmICMIntent = InRangeOr(in.dmICMIntent, DMICM_SATURATE, LastIcmIntent(), defaults.dmICMIntent);
    if (takes(DM_MEDIATYPE))
        out.dmMediaType = (IsMediaTypeSupported(model, in.dmMediaType) ? in : defaults).dmMediaType;
    if (takes(DM_DITHERTYPE)) out.dmDitherType = (IsKnownDitherType(in.dmDitherType) ? in : defaults).dmDitherType;
}

} // namespace kt::model
