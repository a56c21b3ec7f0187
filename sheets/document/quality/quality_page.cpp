#include "sheets/document/quality/quality_page.h"

#include "common/resources/icons.h"
#include "sheets/core/color_mode.h"
#include "sheets/core/resolutions.h"
#include "sheets/document/quality/color_adjust.h"
#include "sheets/document/quality/font_dialogs.h"

namespace kt::sheets {
namespace {

constexpr COMBO_ITEM kColorModes[] = {{IDS_COLOR, ColorMode::Color, IDI_COLOR},
                                      {IDS_AUTO_COLOR, ColorMode::Automatic, IDI_AUTO_COLOR},
                                      {IDS_MONOCHROME, ColorMode::Monochrome, IDI_MONOCHROME}};

constexpr COMBO_ITEM kMonochromeMatching[] = {{IDS_MATCHING_GRAY, kOn}};
constexpr COMBO_ITEM kAutomaticMatching[] = {{IDS_MATCHING_DRIVER, ColorMatching::Driver}};
constexpr COMBO_ITEM kColorMatching[] = {{IDS_MATCHING_DRIVER, ColorMatching::Driver},
                                         {IDS_MATCHING_SYSTEM, ColorMatching::System}};

// In pixels.
constexpr int kIconRowHeight = 36;
constexpr int kRowGap = 10;

/// Controls that the model offers, or does not offer, together.
struct Row {
    std::vector<int> ids;
    bool shown;
    std::optional<int> height = {};
    /// Whether the row, under colour rows, asks for the line between them.
    bool separated = true;
};

std::vector<Row> ColorRows(const DRIVER_DEVMODE& dm)
{
    const bool matching = Has(dm.pdCapsB, CapsB::ColorMatching);
    return {{{IDC_COLOR_MODE_LABEL, IDC_COLOR_MODE}, Has(dm.pdCapsB, CapsB::ColorMode), kIconRowHeight},
            {{IDC_COLOR_MATCHING_LABEL, IDC_COLOR_MATCHING}, matching},
            {{IDC_OPEN_COLOR_ADJUST}, matching}};
}

std::vector<Row> QualityRows(const MODEL_BINDING& binding, const DRIVER_DEVMODE& dm)
{
    const auto offers = [&](CapsB setting) { return Has(dm.pdCapsB, setting); };
    const ModelFlags flags = QueryOrZero<MODEL_FLAGS_RECORD>(binding).flags;
    const bool anyResolution = QueryOne<RESOLUTION_RECORD>(binding).has_value();
    const bool resolution = anyResolution && Has(flags, ModelFlags::ResolutionRow);
    const bool quality = anyResolution && !resolution && Has(flags, ModelFlags::AlternativeResolutionRow);
    const bool bothModes =
        Has(QueryOrZero<OUTPUT_MODES_RECORD>(binding).modes, OutputModes::Vector | OutputModes::Raster);
    return {
        {{IDC_RESOLUTION_LABEL, IDC_RESOLUTION}, resolution, kIconRowHeight},
        // The other form of the resolution row calls for no line under the colours of its own.
        {{IDC_PRINT_QUALITY_LABEL, IDC_PRINT_QUALITY}, quality, kIconRowHeight, false},
        {{IDC_RASTER_MODE_LABEL, IDC_RASTER_MODE}, offers(CapsB::RasterMode) && bothModes, kIconRowHeight},
        {{IDC_RENDER_MODE_LABEL, IDC_RENDER_MODE}, offers(CapsB::RenderMode), kIconRowHeight},
        {{IDC_THRESHOLD_GROUP, IDC_THRESHOLD, IDC_THRESHOLD_LOW, IDC_THRESHOLD_HIGH}, offers(CapsB::QualitySlider2)},
        {{IDC_DENSITY_GROUP, IDC_DENSITY, IDC_DENSITY_LOW, IDC_DENSITY_HIGH}, offers(CapsB::QualitySlider1)},
        {{IDC_SAVE_TONER}, offers(CapsB::Thinning)},
        {{IDC_BLACK_TEXT}, offers(CapsB::BlackText)},
        {{IDC_SMOOTH_EDGES}, Has(dm.pdCapsA, CapsA::Option370)},
        {{IDC_FINE_PATTERNS}, offers(CapsB::FinePatterns)},
    };
}

/// From top to bottom.
std::vector<Row> AllRows(const MODEL_BINDING& binding, const DRIVER_DEVMODE& dm)
{
    std::vector<Row> rows = ColorRows(dm);
    const std::vector<Row> quality = QualityRows(binding, dm);
    const bool separated = std::ranges::any_of(rows, &Row::shown) &&
                           std::ranges::any_of(quality, [](const Row& row) { return row.shown && row.separated; });
    rows.push_back({{IDC_COLOR_SEPARATOR}, separated});
    rows.insert(rows.end(), quality.begin(), quality.end());
    return rows;
}

RECT BoundsOf(const ui::Dialog& page, const Row& row)
{
    RECT whole{};
    for (const int id : row.ids) {
        const RECT bounds = page.Item(id).Bounds();
        UnionRect(&whole, &whole, &bounds);
    }
    return whole;
}

/// Closes the gaps that missing rows leave. A row that lies wholly to the right of the one before shares its line,
/// without which a model that offers everything would overflow the page.
void StackRows(const ui::Dialog& page, std::span<const Row> rows)
{
    int nextTop = BoundsOf(page, rows.front()).top;
    int lineTop = nextTop;
    int lineRight = INT_MAX;
    for (const Row& row : rows) {
        for (const int id : row.ids)
            page.Item(id).Offer(row.shown);
        if (!row.shown) continue;

        const RECT bounds = BoundsOf(page, row);
        if (bounds.left < lineRight) lineTop = nextTop;
        lineRight = bounds.right;
        nextTop = std::max(nextTop, lineTop + row.height.value_or(ui::Height(bounds)) + kRowGap);
        for (const int id : row.ids)
            page.Item(id).MoveBy(0, lineTop - bounds.top);
    }
}

void SetScale(const ui::Slider& slider, ui::Range range)
{
    slider.SetRange(range);
    slider.SetTickFrequency((range.highest - range.lowest) / 2);
}

} // namespace

void CQualityColorPage::OnInitDialog()
{
    StackRows(*this, AllRows(context_.binding, dm_));
    SetUpColor();
    SetUpSliders();

    for (CIconComboBox* list : {&resolution_, &printQuality_})
        list->OnChoose<uint16_t>([this](uint16_t option) { OnResolutionChosen(option); });
    Bind(rasterMode_, dm_.pdRasterMode);
    Bind(renderMode_, dm_.pdRenderMode);
    BindUnconstrained(saveToner_, dm_.pdFeature35);
    BindUnconstrained(blackText_, dm_.pdFeature41);
    BindUnconstrained(smoothEdges_, dm_.pdOption370);
    BindUnconstrained(finePatterns_, dm_.pdOption376);

    fonts_.Offer(Has(dm_.pdCapsB, CapsB::TrueType));
    fonts_.OnClick([this] { AfterDialog(CTrueTypeFontDialog(context_, *this).DoModal()); });
}

void CQualityColorPage::SetUpColor()
{
    colorMode_.SetItems(kColorModes);
    colorMode_.OnChoose<ColorMode>([this](ColorMode mode) {
        SetColorMode(dm_, mode);
        OnEdited();
    });
    colorMatching_.OnChoose<uint16_t>([this](uint16_t matching) { OnColorMatchingChosen(matching); });
    OnClick(IDC_OPEN_COLOR_ADJUST, [this] {
        if (AdjustColors(*this, context_)) SetModified();
    });
}

void CQualityColorPage::SetUpSliders()
{
    if (const auto scale = QueryOne<QUALITY_SLIDER2>(context_.binding)) {
        SetScale(threshold_, {scale->minimum, scale->maximum});
        threshold_.SetPageSize(scale->pageSize);
    }
    if (const auto scale = QueryOne<QUALITY_SLIDER1>(context_.binding))
        SetScale(density_, {scale->minimum, scale->maximum});

    // Nothing depends on a slider, so dragging one has nothing to resolve or refresh.
    const auto storeIn = [this](uint16_t& field) {
        return [this, &field](int position) {
            field = position;
            SetModified();
        };
    };
    threshold_.OnMove(storeIn(dm_.pdQualitySlider2));
    density_.OnMove(storeIn(dm_.pdQualitySlider1));
}

void CQualityColorPage::RefreshControls()
{
    colorMode_.SelectData(dm_.pdColorMode);
    RefreshColorMatching();

    const COptionModel& options = *context_.pOptionModel;
    for (CIconComboBox* list : {&resolution_, &printQuality_}) {
        list->SetItemsFromOptionList(options.GetOptionNodes(Feature::Resolution));
        list->SelectData(dm_.pdResolutionKind);
    }
    rasterMode_.SetItemsFromOptionList(options.GetOptionNodes(Feature::RasterMode));
    renderMode_.SetItemsFromOptionList(options.GetOptionNodes(Feature::RenderMode));
    threshold_.SetPosition(dm_.pdQualitySlider2);
    density_.SetPosition(dm_.pdQualitySlider1);

    EnableItems({IDC_THRESHOLD_GROUP, IDC_THRESHOLD, IDC_THRESHOLD_LOW, IDC_THRESHOLD_HIGH},
                threshold_.IsShown() && IsAllowed(Feature::QualitySlider2, kOn));
    saveToner_.Enable(saveToner_.IsShown() && IsAllowed(Feature::Thinning, kOn));
    blackText_.Enable(blackText_.IsShown() && IsAllowed(Feature::BlackText, kOn) &&
                      IsAllowed(Feature::BlackText, kOff));
    fonts_.Enable(fonts_.IsShown() && IsAllowed(Feature::FontOptions, kOn));
    ShowBoundValues();
}

void CQualityColorPage::RefreshColorMatching()
{
    using Items = std::span<const COMBO_ITEM>;
    const Items inColor = dm_.pdColorMode == ColorMode::Automatic ? Items(kAutomaticMatching) : kColorMatching;
    FillComboFromIdTable(colorMatching_, IsMonochrome(dm_) ? kMonochromeMatching : inColor);
    colorMatching_.SelectData(IsMonochrome(dm_) ? dm_.pdColorFlag302 : Raw(dm_.pdColorMatching));
}

void CQualityColorPage::OnColorMatchingChosen(uint16_t matching)
{
    if (IsMonochrome(dm_))
        dm_.pdColorFlag302 = matching;
    else
        dm_.pdColorMatching = ColorMatching{matching};
    UpdateIcmMethod(dm_);
    OnEdited();
}

void CQualityColorPage::OnResolutionChosen(uint16_t option)
{
    dm_.pdResolutionKind = option;
    if (const auto record = GetResolutionRecord(context_.binding, ResolutionOptionToRecordId(option))) {
        dm_.dmPrintQuality = record->x;
        dm_.dmYResolution = record->y;
    }
    OnEdited();
}

} // namespace kt::sheets
