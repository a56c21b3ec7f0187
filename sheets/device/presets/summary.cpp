/*
 * Turns the differences between two sets of driver settings into lines of text for a list.
 * DescribeDifferences passes each setting that FindDifferences reports to Summary::AddSettingLine,
 * which looks in the table of simply named settings first and then in a switch for those that need
 * more work. The value ids found on the way become text, and every line ends up in Summary::Add,
 * which drops empty values and repeated lines. The lookups rely on that: an unknown value gives
 * the id 0, then an empty text, and so no line.
 */
#include "sheets/device/presets/summary.h"

#include "common/base/format.h"
#include "common/model/model_query.h"
#include "common/resources/copies.h"
#include "common/resources/framework.h"
#include "common/resources/job_type.h"
#include "common/resources/layouts.h"
#include "common/resources/marks.h"
#include "common/resources/options.h"
#include "common/resources/paper_layout.h"
#include "common/resources/preset_summary.h"
#include "common/resources/quality.h"
#include "common/resources/settings.h"
#include "common/settings/finishing_codes.h"
#include "sheets/core/display_names.h"
#include "sheets/core/jobs/job_types.h"
#include "sheets/core/measure_value.h"
#include "sheets/device/marks/watermark_editor_dialog.h"
#include "sheets/device/presets/comparison.h"
#include "sheets/document/jobs/job_inputs.h"
#include "sheets/framework/setting_lookups.h"

namespace kt::sheets {
namespace {

using Dm = DRIVER_DEVMODE;

// Id 0 stands for "no name" throughout and gives an empty text without a resource being loaded.
std::wstring Text(UINT id)
{
    return id ? LoadText(id) : L"";
}

// One row of a lookup table. AnyValue lets enumerations and plain numbers share the same table
// type and the same search.
struct ValueName {
    AnyValue value;
    UINT textId;
};
using ValueNames = std::span<const ValueName>;

/// 0 for a value that has no name.
UINT NameId(ValueNames names, AnyValue value)
{
    // The first match wins, so a value should stand only once in a table, though several values
    // may share a text.
    const auto name = std::ranges::find(names, value, &ValueName::value);
    return name == names.end() ? 0 : name->textId;
}

constexpr ValueName kSwitch[] = {{kOff, IDS_OFF}, {kOn, IDS_ON}};
constexpr ValueName kDuplexKinds[] = {{kFirstDuplexKind, IDS_SUMMARY_DUPLEX_KIND_1},
                                      {kSecondDuplexKind, IDS_SUMMARY_DUPLEX_KIND_2}};
// Both directions of mirroring read as "on"; the line does not tell them apart.
constexpr ValueName kMirrors[] = {{Mirror::None, IDS_OFF}, {Mirror::LeftRight, IDS_ON}, {Mirror::TopBottom, IDS_ON}};
constexpr ValueName kResolutions[] = {
    {1, IDS_SUMMARY_300_DPI}, {2, IDS_SUMMARY_600_DPI}, {3, IDS_SUMMARY_1200_DPI}, {4, IDS_SUMMARY_BEST_RESOLUTION}};
constexpr ValueName kNupPages[] = {{1, IDS_NONE},  {2, IDS_NUP_2}, {4, IDS_NUP_4},  {6, IDS_NUP_6},
                                   {8, IDS_NUP_8}, {9, IDS_NUP_9}, {16, IDS_NUP_16}};
constexpr ValueName kBindings[] = {{BookletBinding::Left, IDS_BINDING_LEFT},
                                   {BookletBinding::Right, IDS_BINDING_RIGHT}};
// The key is columns first, then rows, in the order in which AddLayout packs them. Two columns and
// one row are looked up as Packed(2, 1).
constexpr ValueName kTiles[] = {{Packed(1, 2), IDS_TILES_1X2},
                                {Packed(2, 1), IDS_TILES_2X1},
                                {Packed(2, 2), IDS_TILES_2X2},
                                {Packed(3, 3), IDS_TILES_3X3},
                                {Packed(4, 4), IDS_TILES_4X4}};
// Neighbouring values share a text: 2 and 3 both give IDS_COPIES_ROTATED.
constexpr ValueName kOutputOrders[] = {{0, IDS_COPIES_STACKED}, {1, IDS_COPIES_STACKED}, {2, IDS_COPIES_ROTATED},
                                       {3, IDS_COPIES_ROTATED}, {4, IDS_COPIES_OFFSET},  {5, IDS_COPIES_OFFSET}};
constexpr ValueName kColorModes[] = {
    {ColorMode::Monochrome, IDS_MONOCHROME}, {ColorMode::Color, IDS_COLOR}, {ColorMode::Automatic, IDS_AUTO_COLOR}};
constexpr ValueName kColorMatchings[] = {{ColorMatching::Driver, IDS_MATCHING_DRIVER},
                                         {1, IDS_SUMMARY_MATCHING_1},
                                         {2, IDS_SUMMARY_MATCHING_2},
                                         {ColorMatching::System, IDS_MATCHING_SYSTEM}};

/// A setting that is one field with a name for each value.
struct NamedSetting {
    Difference setting;
    UINT labelId;
    // A function rather than a pointer to the field, because the fields differ in type and some
    // are reduced to on or off first.
    int (*value)(const Dm&);
    ValueNames names;
};

template <auto Field>
int ValueOf(const Dm& dm)
{
    // AnyValue brings enumerations and integers of different widths to one number, so that every
    // row of the table can use the same signature.
    return AnyValue(dm.*Field).number;
}

template <auto Field>
int IsSet(const Dm& dm)
{
    // Any value but 0 counts as on: a field that holds 5 gives 1 and is found in kSwitch.
    return dm.*Field != 0;
}

template <auto Field>
int IsClear(const Dm& dm)
{
    // For a field whose sense is opposite to its label: 0 in the field gives 1, anything else
    // gives 0.
    return dm.*Field == 0;
}

// AddSettingLine searches this table before its switch, so a setting listed here never reaches a
// case there. Smoothing, DuplexKind and Collate can also be added along with Resolution, Duplex
// and Copies; Add then keeps one line.
constexpr NamedSetting kNamedSettings[] = {
    {Difference::Mirror, IDS_SUMMARY_MIRROR, ValueOf<&Dm::pdFeature16>, kMirrors},
    {Difference::ColorMode, IDS_SUMMARY_COLOR_MODE, ValueOf<&Dm::pdColorMode>, kColorModes},
    {Difference::TonerSaving, IDS_SUMMARY_TONER_SAVING, ValueOf<&Dm::pdFeature35>, kSwitch},
    {Difference::FinePatterns, IDS_SUMMARY_FINE_PATTERNS, ValueOf<&Dm::pdOption376>, kSwitch},
    {Difference::BlackText, IDS_SUMMARY_BLACK_TEXT, IsSet<&Dm::pdFeature41>, kSwitch},
    {Difference::Smoothing, IDS_SUMMARY_SMOOTHING, ValueOf<&Dm::pdOption370>, kSwitch},
    {Difference::DuplexKind, IDS_SUMMARY_DUPLEX_KIND, ValueOf<&Dm::pdFeature21>, kDuplexKinds},
    {Difference::DuplexOption, IDS_SUMMARY_DUPLEX_OPTION, IsSet<&Dm::pdOption846>, kSwitch},
    {Difference::Collate, IDS_SUMMARY_COLLATE, ValueOf<&Dm::dmCollate>, kSwitch},
    {Difference::OutputOrder, IDS_SUMMARY_OUTPUT_ORDER, ValueOf<&Dm::pdTwoSidedMode>, kOutputOrders},
    {Difference::ReverseOrder, IDS_SUMMARY_REVERSE_ORDER, ValueOf<&Dm::pdFeature15>, kSwitch},
    {Difference::WhitePages, IDS_SUMMARY_PRINT_BLANK_PAGES, IsClear<&Dm::pdFeature31>, kSwitch},
    {Difference::PreCheck, IDS_SUMMARY_PRE_CHECK, IsSet<&Dm::pdPortOption>, kSwitch},
};

// Points to the fields of one cover, so that AddCovers can treat front and back in the same loop.
// A new row must take all its members from the same cover, or the lines would mix two of them.
struct CoverLines {
    CoverFlags cover;
    CoverItems COVER_RECORD::*offered;
    uint16_t Dm::*printed;
    uint32_t Dm::*media;
    uint16_t Dm::*source;
    UINT labelId, mediaLabelId, sourceLabelId;
};

constexpr CoverLines kCovers[] = {
    {CoverFlags::Cover1, &COVER_RECORD::front, &Dm::pdCover1Print, &Dm::pdCover1Media, &Dm::pdCover1Source,
     IDS_SUMMARY_FRONT_COVER, IDS_SUMMARY_FRONT_COVER_MEDIA, IDS_SUMMARY_FRONT_COVER_SOURCE},
    {CoverFlags::Cover2, &COVER_RECORD::back, &Dm::pdCover2Print, &Dm::pdCover2Media, &Dm::pdCover2Source,
     IDS_SUMMARY_BACK_COVER, IDS_SUMMARY_BACK_COVER_MEDIA, IDS_SUMMARY_BACK_COVER_SOURCE},
};

// The common form into which the NameOf overloads bring bins, punches and staples. The records
// know types while the settings hold codes, so each overload converts its type before the
// comparison.
struct FinishingName {
    uint16_t code;
    UINT textId;
};

FinishingName NameOf(const FINISHER_BIN_SUMMARY& row)
{
    return {FinishingCodeFromType(row.bin), row.nameId};
}

FinishingName NameOf(const PUNCH_RECORD& row)
{
    return {PunchCodeFromType(row.punch.type), row.punch.nameId};
}

FinishingName NameOf(const STAPLE_RECORD& row)
{
    return {StapleCodeFromType(row.staple.type), row.staple.nameId};
}

/// The name that the settings' own finisher gives to a bin, punch or staple, or else that of any finisher.
template <class Row>
UINT FinishingNameId(const MODEL_BINDING& binding, const Dm& dm, uint16_t code)
{
    // The settings' own finisher comes first because its name takes precedence. A key of 0 means
    // kNoFinisher here, and the second round over kAllItems catches codes that the first did not
    // find.
    for (const int finisher : {dm.pdFinisherKey ? int(dm.pdFinisherKey) : kNoFinisher, int(kAllItems)}) {
        for (const Row& row : QueryAll<Row>(binding, finisher)) {
            if (const FinishingName name = NameOf(row); name.code == code) return name.textId;
        }
    }
    // Reached when no finisher knows the code; the caller's line is then dropped.
    return 0;
}

UINT OrientationNameId(const Dm& dm)
{
    constexpr ValueName kUpright[] = {{DMORIENT_PORTRAIT, IDS_PORTRAIT}, {DMORIENT_LANDSCAPE, IDS_LANDSCAPE}};
    constexpr ValueName kRotated[] = {{DMORIENT_PORTRAIT, IDS_PORTRAIT_ROTATED},
                                      {DMORIENT_LANDSCAPE, IDS_LANDSCAPE_ROTATED}};
    // The same orientation value has two names, and pdFeature7 decides which of the tables is
    // searched.
    return NameId(dm.pdFeature7 ? kRotated : kUpright, dm.dmOrientation);
}

// The sliders are shown as the distance from their middle.

int Slider1Offset(int stored)
{
    // The middle is stored as 3, so 1 is shown as -2 and 5 as 2.
    return stored - 3;
}

int Slider2Offset(int stored)
{
    // Stored values from 2 to 56 become -50 to 50, with the middle at 29. Half is added before the
    // cut to a whole number and 50 taken off after it, so the rounding works on a number that is
    // not negative: 30 gives 51.85, then 52, and is shown as 2.
    return static_cast<int>((stored - 2) * 50 / 27.0 + 0.5) - 50;
}

// Collects the lines for one comparison. It keeps references to both settings and to the context,
// so all three must outlive it. Values are taken from `dm_`; `other_` serves only to find out
// which flags have changed.
class Summary {
public:
    Summary(const Dm& shown, const Dm& other, const SHEET_CONTEXT& context)
        : dm_(shown), other_(other), context_(context), binding_(context.binding)
    {}

    void AddSettingLine(Difference setting);
    // Hands the lines over instead of copying them, hence only for an object that is given up.
    std::vector<std::wstring> Lines() && { return std::move(lines_); }

private:
    void Add(UINT labelId, const std::wstring& value);
    void Add(UINT labelId, UINT valueId) { Add(labelId, Text(valueId)); }

    std::wstring PaperName(int16_t paper) const
    {
        return GetPaperName(CurrentRcb(), binding_, context_.pUserPapers.get(), paper);
    }
    /// A text with a length in dots and its unit behind it.
    std::wstring WithLength(std::wstring_view pattern, UINT textId, int dots) const;

    void AddCovers();
    void AddLayout();
    void AddOverlay();
    void AddWatermark();
    void AddResolution();
    void AddSides();
    void AddJobType();
    void AddTrueType();

    const Dm& dm_;
    const Dm& other_;
    const SHEET_CONTEXT& context_;
    const MODEL_BINDING& binding_;
    std::vector<std::wstring> lines_;
};

void Summary::Add(UINT labelId, const std::wstring& value)
{
    // The whole line is compared, not just the label: the same setting reached by two ways appears
    // once, while two different values under one label both stay, as AddJobType needs.
    const std::wstring line = Text(labelId) + L"\t:" + value;
    if (!value.empty() && std::ranges::find(lines_, line) == lines_.end()) lines_.push_back(line);
}

// The pattern receives the text, the number and the unit, in that order. Dots are converted with
// the resolution in the shown settings, whose unit flag also decides between whole millimetres and
// inches with one decimal.
std::wstring Summary::WithLength(std::wstring_view pattern, UINT textId, int dots) const
{
    CMeasureValue length;
    length.SetMillimeterFormat(L"%d");
    length.SetInchFormat(L"%.1f");
    length.SetResolution(dm_.pdLayoutResolution);
    length.SetDots(dots);
    return Has(dm_.pdUnitFlags, UnitFlags::Millimetres)
               ? Format(pattern, Text(textId), length.FormatMillimeters(), Text(IDS_UNIT_MILLIMETER))
               : Format(pattern, Text(textId), length.FormatInches(), Text(IDS_UNIT_INCH));
}

// Describes the covers that the shown settings use. One that is in use only in the other settings
// gets no line.
void Summary::AddCovers()
{
    const auto offered = QueryOrZero<COVER_RECORD>(binding_);
    for (const CoverLines& lines : kCovers) {
        if (!Has(dm_.pdCoverFlags, lines.cover)) continue;
        const bool printed = dm_.*lines.printed != 0;
        Add(lines.labelId, printed ? IDS_SUMMARY_COVER_PRINTED : IDS_SUMMARY_COVER_BLANK);
        // The media line needs both a printed cover and a model that offers media for it. A blank
        // cover still gets the line for its source below.
        if (printed && Has(offered.*lines.offered, CoverItems::Media))
            Add(lines.mediaLabelId, GetMediaTypeNameId(binding_, dm_.*lines.media));
        Add(lines.sourceLabelId, GetPaperSourceNameId(binding_, dm_.*lines.source));
    }
}

// Each layout has its own label and details, and only the layout of the shown settings is
// described. Modes without a case, such as having no layout, add nothing even though they may be
// the difference.
void Summary::AddLayout()
{
    constexpr wchar_t kWithLength[] = L"%s (%s %s)";
    switch (dm_.pdLayoutMode) {
    case LayoutMode::Nup:
        return Add(IDS_LAYOUT_NUP, Format(L"%s ( %s )", Text(NameId(kNupPages, dm_.pdNupPages)),
                                          Text(GetPageOrderTextId(dm_.dmOrientation, dm_.pdNupPages, dm_.pdNupOrder))));
    case LayoutMode::Booklet:
        return Add(IDS_LAYOUT_BOOKLET,
                   WithLength(kWithLength, NameId(kBindings, dm_.pdBookletMode), dm_.pdBookletGutter));
    case LayoutMode::Poster: {
        const UINT tilesId = NameId(kTiles, Packed(dm_.pdPosterColumns, dm_.pdPosterRows));
        return Add(IDS_LAYOUT_POSTER, WithLength(kWithLength, tilesId, dm_.pdPosterOverlap));
    }
    case LayoutMode::FitToPaper: return Add(IDS_LAYOUT_FIT, IDS_ON);
    case LayoutMode::Zoom: {
        // Only the anchor bits count, and a number past the last anchor leaves the parentheses
        // empty. The texts must be numbered in the order of the anchors, as anchor 2 takes
        // IDS_ANCHORS + 2.
        const UINT anchor = dm_.pdZoomAnchor & kZoomAnchorBits;
        return Add(IDS_LAYOUT_ZOOM, Format(L"%d%s(%s)", dm_.pdZoomPercent, Text(IDS_SUMMARY_PERCENT),
                                           Text(anchor < kZoomAnchorCount ? IDS_ANCHORS + anchor : 0)));
    }
    default: return;
    }
}

void Summary::AddOverlay()
{
    // Compares one flag in both settings, so a flag that is set in both brings no line.
    const auto differs = [this](OverlayFlags flag) {
        return Has(dm_.pdOverlayFlags, flag) != Has(other_.pdOverlayFlags, flag);
    };
    // One line at most: when both flags differ, Make goes before Print.
    if (differs(OverlayFlags::Make))
        Add(IDS_SUMMARY_OVERLAY, Format(Text(IDS_SUMMARY_OVERLAY_MAKE), FieldText(dm_.pdOverlayMakeName)));
    else if (differs(OverlayFlags::Print))
        Add(IDS_SUMMARY_OVERLAY, Format(Text(IDS_SUMMARY_OVERLAY_PRINT), FieldText(dm_.pdOverlayFileName)));
}

void Summary::AddWatermark()
{
    const WATERMARK_RECORD& watermark = dm_.pdWatermark;
    // A watermark without a name is called by its own text.
    const std::wstring name = ToWide(watermark.name[0] ? FieldText(watermark.name) : FieldText(watermark.text));
    // One that is not in the list is still named, but inside the wording of
    // IDS_WATERMARK_UNLISTED.
    const bool listed = IsWatermarkListed(context_, watermark);
    Add(IDS_SUMMARY_WATERMARK, listed ? name : Format(LoadText(IDS_WATERMARK_UNLISTED), name));
}

void Summary::AddResolution()
{
    // A model may bring its own label for this line; an id of 0 leaves the general one.
    const UINT modelsLabel = QueryOrZero<RESOURCE_RECORD>(binding_, ResourceKey::ResolutionLabel).resourceId;
    Add(modelsLabel ? modelsLabel : IDS_SUMMARY_RESOLUTION, NameId(kResolutions, dm_.pdResolutionKind));
    // Smoothing goes along with the resolution wherever the model has it, changed or not. If it
    // has changed as well, its own turn yields the same line and Add drops it.
    if (Has(dm_.pdCapsA, CapsA::Option370)) AddSettingLine(Difference::Smoothing);
}

// Sides and binding margin make one line, so both Difference::Duplex and Difference::BindingMargin
// lead here. When both have changed, the second call repeats the first line and Add drops it.
void Summary::AddSides()
{
    // A booklet is always printed on both sides.
    if (dm_.pdLayoutMode == LayoutMode::Booklet) return;
    constexpr ValueName kSides[] = {{DMDUP_SIMPLEX, IDS_SUMMARY_ONE_SIDED},
                                    {DMDUP_VERTICAL, IDS_SUMMARY_LONG_EDGE},
                                    {DMDUP_HORIZONTAL, IDS_SUMMARY_SHORT_EDGE}};
    constexpr ValueName kSidesWithMargin[] = {{DMDUP_VERTICAL, IDS_SUMMARY_LONG_EDGE_MARGIN},
                                              {DMDUP_HORIZONTAL, IDS_SUMMARY_SHORT_EDGE_MARGIN}};
    const UINT sidesId = NameId(kSides, dm_.dmDuplex);
    const UINT withMarginId = NameId(kSidesWithMargin, dm_.dmDuplex);
    // One-sided printing has no row in the second table, so its line never mentions a margin. An
    // unknown duplex value is in neither table and gives no line.
    if (!withMarginId)
        Add(IDS_SUMMARY_SIDES, sidesId);
    else if (context_.pAvailability->IsBindingMarginSupported())
        Add(IDS_SUMMARY_SIDES, dm_.pdBindingMargin ? withMarginId : sidesId);
    else
        Add(IDS_SUMMARY_SIDES, WithLength(Text(IDS_SUMMARY_SIDES_AND_MARGIN), sidesId, dm_.pdBindingMargin));
}

void Summary::AddJobType()
{
    const std::wstring type = Text(JobTypeNameId(dm_.pdJobType, 0));
    if (type.empty()) return;
    // Secure box jobs keep their box in a field of their own; all other types use pdMailbox.
    const std::string_view box = FieldText(dm_.pdJobType == JobType::SecureBox ? dm_.pdBoxName : dm_.pdMailbox);
    // A box name may remain in the settings for a job type that does not use it, so the rules for
    // the type are asked as well.
    const bool hasBox = GetJobSpoolInputRules(binding_, dm_.pdJobType).first.used && !box.empty();
    Add(IDS_JOB_TYPE, hasBox ? Format(Text(IDS_SUMMARY_JOB_TYPE_AND_BOX), type, box) : type);
    // A second line under the same label, added only when the shown settings ask and the others do
    // not. It is never reached for a type without a name.
    if (Has(dm_.pdJobTypeFlags, JobTypeFlags::AskAtPrintTime) &&
        !Has(other_.pdJobTypeFlags, JobTypeFlags::AskAtPrintTime))
        Add(IDS_JOB_TYPE, IDS_SUMMARY_ASK_WHEN_PRINTING);
}

void Summary::AddTrueType()
{
    const TrueTypeFlags flags = dm_.pdTrueTypeFlags;
    // The exclusive or leaves just the bits that differ: 6 and 4 give 2. The changed bits decide
    // whether a line is added, and the shown flags decide what it says.
    const auto changed = TrueTypeFlags(Raw(flags) ^ Raw(other_.pdTrueTypeFlags));
    // Any changed bit other than NoResidentFonts brings this line. Bitmaps go before graphics when
    // both flags are set, and outlines are named when neither is.
    if (HasAny(changed, ~TrueTypeFlags::NoResidentFonts))
        Add(IDS_SUMMARY_TRUETYPE, Has(flags, TrueTypeFlags::DownloadBitmaps) ? IDS_SUMMARY_TRUETYPE_BITMAPS
                                  : Has(flags, TrueTypeFlags::GlyphImages)   ? IDS_SUMMARY_TRUETYPE_GRAPHICS
                                                                             : IDS_SUMMARY_TRUETYPE_OUTLINES);
    if (Has(changed, TrueTypeFlags::NoResidentFonts))
        Add(IDS_SUMMARY_PRINTER_FONTS,
            Has(flags, TrueTypeFlags::NoResidentFonts) ? IDS_SUMMARY_FONTS_NOT_USED : IDS_SUMMARY_FONTS_USED);
}

// Adds what there is to say about one setting, which may be no line, one or several. Some cases
// call it again for a setting that belongs with theirs; those all lead to the table, so the calls
// go no deeper.
void Summary::AddSettingLine(Difference setting)
{
    if (const auto named = std::ranges::find(kNamedSettings, setting, &NamedSetting::setting);
        named != std::end(kNamedSettings))
        return Add(named->labelId, NameId(named->names, named->value(dm_)));

    switch (setting) {
    case Difference::Paper: return Add(IDS_SUMMARY_PAPER, PaperName(dm_.dmPaperSize));
    case Difference::OutputPaper:
        // An output size of 0 means that the paper size is kept, so it gets words instead of a
        // paper's name.
        return Add(IDS_SUMMARY_OUTPUT_PAPER,
                   dm_.pdOutputPaperSize ? PaperName(dm_.pdOutputPaperSize) : Text(IDS_SAME_AS_PAPER_SIZE));
    case Difference::Orientation: return Add(IDS_SUMMARY_ORIENTATION, OrientationNameId(dm_));
    case Difference::Media: return Add(IDS_SUMMARY_MEDIA, GetMediaTypeNameId(binding_, dm_.dmMediaType));
    case Difference::Source: return Add(IDS_SUMMARY_SOURCE, GetPaperSourceNameId(binding_, dm_.dmDefaultSource));
    case Difference::Covers: return AddCovers();
    case Difference::Layout: return AddLayout();
    case Difference::Overlay: return AddOverlay();
    case Difference::Watermark: return AddWatermark();

    case Difference::ColorMatching:
        // Without this capability the setting is not mentioned, even when its stored value
        // differs.
        if (!Has(dm_.pdCapsB, CapsB::ColorMatching)) return;
        // Monochrome goes first: whatever matching is stored, the line then says gray.
        return Add(IDS_SUMMARY_COLOR_MATCHING, dm_.pdColorMode == ColorMode::Monochrome
                                                   ? IDS_MATCHING_GRAY
                                                   : NameId(kColorMatchings, dm_.pdColorMatching));
    case Difference::RasterMode:
        return Add(IDS_SUMMARY_RASTER_MODE, dm_.pdRasterMode == kOn ? IDS_RASTER_MODE : IDS_VECTOR_MODE);
    case Difference::RenderMode: return Add(IDS_SUMMARY_RENDER_MODE, GetRenderModeNameId(binding_, dm_.pdRenderMode));
    case Difference::Resolution: return AddResolution();
    case Difference::QualitySlider1:
        return Add(IDS_SUMMARY_SLIDER_1, Format(L"%d", Slider1Offset(dm_.pdQualitySlider1)));
    case Difference::QualitySlider2:
        return Add(IDS_SUMMARY_SLIDER_2, Format(L"%d", Slider2Offset(dm_.pdQualitySlider2)));
    case Difference::TrueType: return AddTrueType();

    case Difference::Duplex:
        AddSides();
        // The kind of duplex is listed next to the sides wherever the printer has it, even if only
        // the sides have changed.
        if (context_.pAvailability->IsDuplexMode2Available()) AddSettingLine(Difference::DuplexKind);
        return;
    case Difference::BindingMargin: return AddSides();
    case Difference::Copies:
        Add(IDS_SUMMARY_COPIES, Format(L"%d", dm_.dmCopies));
        // Collating is mentioned along with the number only from two copies on.
        if (dm_.dmCopies > 1) AddSettingLine(Difference::Collate);
        return;
    case Difference::HostCollate:
        // Only a model with a choice of methods gets this line.
        if (!Has(QueryOrZero<COLLATE_RECORD>(binding_).flags, CollateFlags::MethodChoice)) return;
        return Add(IDS_SUMMARY_COLLATE_METHOD, dm_.pdHostCollate == kOn ? IDS_COLLATE_IN_HOST : IDS_COLLATE_IN_PRINTER);
    case Difference::Bin:
        return Add(IDS_SUMMARY_BIN, FinishingNameId<FINISHER_BIN_SUMMARY>(binding_, dm_, dm_.pdFinishingCode));
    case Difference::Staple:
        return Add(IDS_SUMMARY_STAPLE, FinishingNameId<STAPLE_RECORD>(binding_, dm_, dm_.pdStapleCode));
    case Difference::Punch:
        return Add(IDS_SUMMARY_PUNCH, FinishingNameId<PUNCH_RECORD>(binding_, dm_, dm_.pdPunchCode));

    case Difference::JobType: return AddJobType();
    case Difference::JobInfo:
        // Prompts are listed when they are on; switching them off is a difference without a line.
        if (!HasAny(dm_.pdJobInfoFlags, JobInfoFlags::AskUserName | JobInfoFlags::AskJobName)) return;
        return Add(IDS_SUMMARY_JOB_INFO, IDS_SUMMARY_ASK_WHEN_PRINTING);
    case Difference::UserName: return Add(IDS_SUMMARY_USER_NAME, ToWide(FieldText(dm_.pdJobUserName)));
    case Difference::JobName: return Add(IDS_SUMMARY_JOB_NAME, ToWide(FieldText(dm_.pdJobName)));
    case Difference::DeptPrompt:
        if (!Has(dm_.pdDeptFlags, DeptFlags::Counter)) return;
        return Add(IDS_SUMMARY_DEPT_PROMPT, IDS_SUMMARY_ASK_WHEN_PRINTING);
    case Difference::DeptCode: return Add(IDS_SUMMARY_DEPT_CODE, ToWide(FieldText(dm_.pdDeptCode)));
    default: return;
    }
}

} // namespace

// The lines come in the order of FindDifferences, except that a setting drawn in by another stands
// right after it.
std::vector<std::wstring> DescribeDifferences(const DRIVER_DEVMODE& shown, const DRIVER_DEVMODE& other,
                                              const SHEET_CONTEXT& context)
{
    Summary summary(shown, other, context);
    for (const Difference setting : FindDifferences(shown, other, context))
        summary.AddSettingLine(setting);
    // Lines() can be called only on an object that is given up, hence the move.
    return std::move(summary).Lines();
}

} // namespace kt::sheets
