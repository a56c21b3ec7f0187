/*
 * Fills the model with the options of each feature and their defaults. Features that are the same
 * on every model come from a constant table; papers, feeds, sides, render modes and resolutions
 * come from queries on the model's binding. LoadFeatureOptions runs the table first, because later
 * loaders replace some of its defaults with those of the model. The rule loaders rely on the
 * result, since some of them walk the options found here.
 */
#include "sheets/core/options/loaders.h"

#include "common/model/model_query.h"
#include "common/resources/icons.h"
#include "common/resources/options.h"
#include "sheets/core/display_names.h"
#include "sheets/core/options/rule_writer.h"
#include "sheets/core/papers.h"
#include "sheets/core/resolutions.h"

#include <algorithm>

namespace kt::sheets {
namespace {

// The default resolution where the model's data names none.
constexpr int kStandardResolution = 2;

struct FixedOption {
    AnyValue value;
    // Stays 0 for options that the table gives no name of their own.
    unsigned stringId = 0;
};

/// A feature whose options are the same on every model.
struct FixedFeature {
    Feature feature;
    // Empty where no default is to be set from the table.
    std::optional<int> defaultOption;
    std::initializer_list<FixedOption> options;
};

// Options are added in the order listed. The features that share a word of the DEVMODE use their
// own bit as the option for on, because that is the number GetFeatureValue reads back. HostCollate
// has just the printer's option here; the host's is added by LoadFeatureOptions on request.
const FixedFeature kFixedFeatures[] = {
    {Feature::Rotate180, kOff, {{kOff}, {kOn}}},
    {Feature::Collate, DMCOLLATE_TRUE, {{DMCOLLATE_TRUE}, {DMCOLLATE_FALSE}}},
    {Feature::Booklet, kOff, {{LayoutMode::Booklet}, {kOff}}},
    {Feature::Nup, kOff, {{LayoutMode::Nup}, {kOff}}},
    {Feature::FitToPaper, kOff, {{LayoutMode::FitToPaper}, {kOff}}},
    {Feature::Zoom, kOff, {{LayoutMode::Zoom}, {kOff}}},
    {Feature::Poster, kOff, {{LayoutMode::Poster}, {kOff}}},
    {Feature::ReverseOrder, kOff, {{kOn}, {kOff}}},
    {Feature::Mirror, kOff, {{kOff}, {Mirror::LeftRight}}},
    {Feature::Cover1, kOff, {{kOff}, {CoverFlags::Cover1}}},
    {Feature::Cover2, kOff, {{kOff}, {CoverFlags::Cover2}}},
    {Feature::Cover1Print, kOff, {{kOff, IDS_COVER_BLANK}, {kOn, IDS_COVER_PRINTED}}},
    {Feature::Cover2Print, kOff, {{kOff, IDS_COVER_BLANK}, {kOn, IDS_COVER_PRINTED}}},
    {Feature::DuplexKind,
     kFirstDuplexKind,
     {{kFirstDuplexKind, IDS_DUPLEX_KIND_1}, {kSecondDuplexKind, IDS_DUPLEX_KIND_2}}},
    {Feature::HostCollate, kOff, {{kOff, IDS_COLLATE_IN_PRINTER}}},
    {Feature::SkipWhitePages, kOff, {{kOff}, {kOn}}},
    {Feature::Thinning, kOff, {{kOff}, {kOn}}},
    {Feature::FontOptions, std::nullopt, {{kOn}}},
    {Feature::Watermark, kOff, {{kOff}, {kOn}}},
    {Feature::Overlay, kOff, {{kOff}, {kOn}}},
    {Feature::BookletGroup,
     std::nullopt,
     {{0, IDS_BOOKLET_GROUP_ALL},
      {1, IDS_BOOKLET_GROUP_1},
      {2, IDS_BOOKLET_GROUP_2},
      {4, IDS_BOOKLET_GROUP_4},
      {8, IDS_BOOKLET_GROUP_8}}},
    {Feature::DuplexOption, kOff, {{kOff}, {kOn}}},
    {Feature::BlackText, kOff, {{kOff}, {kOn}}},
    {Feature::QualitySlider2, std::nullopt, {{kOn}}},
    {Feature::BindingMargin, kOff, {{kOff}, {kOn}}},
};

void LoadFixedOptions(COptionModel& model)
{
    for (const FixedFeature& fixed : kFixedFeatures) {
        for (const FixedOption& option : fixed.options)
            AddOption(model, fixed.feature, option.value, option.stringId);
        if (fixed.defaultOption) SetDefault(model, fixed.feature, *fixed.defaultOption);
    }
}

void LoadPapers(COptionModel& model, bool allPapers)
{
    const MODEL_BINDING& binding = model.Binding();
    for (const NAMED_ITEM& paper : QueryAll<NAMED_ITEM>(binding, ModelInfo::Papers)) {
        // The size limit is checked only when the caller wants the feedable papers, so a full
        // model keeps the oversized ones.
        if (allPapers || !PaperExceedsMaximum(binding, paper.id))
            AddOption(model, Feature::PaperSize, paper.id, paper.nameId);
    }
    // The default depends on whether the model is metric. Without a record no default is set.
    if (const auto defaults = QueryOne<DEFAULT_PAPERS>(binding))
        SetDefault(model, Feature::PaperSize, defaults->For(model.IsMetric()));
}

/// Media types or sources: the document may use them all, the covers only those that are fit for it.
template <class Record>
void LoadFeeds(COptionModel& model, ModelInfo info, const std::vector<Record>& feeds, Feature document, Feature cover1,
               Feature cover2)
{
    // One default serves the document and both covers, so it is queried once before the loop.
    const auto defaultFeed = QueryOne<DEFAULT_ITEM>(model.Binding(), info);
    for (const Feature feature : {document, cover1, cover2}) {
        for (const Record& feed : feeds) {
            // Covers skip a feed without the Covers use; the document takes each one.
            if (feature == document || Has(feed.traits.uses, FeedUses::Covers))
                AddOption(model, feature, feed.id, feed.nameId);
        }
        if (defaultFeed) SetDefault(model, feature, defaultFeed->id);
    }
}

/// Automatic selection, then manual feed, then the trays in the model's order.
std::vector<SOURCE_RECORD> SourcesInDisplayOrder(const MODEL_BINDING& binding)
{
    auto sources = QueryAllSources(binding);
    // Being stable, the sort keeps the model's order among the trays: tray A, manual, tray B,
    // automatic becomes automatic, manual, tray A, tray B.
    std::ranges::stable_sort(sources, {}, [](const SOURCE_RECORD& source) {
        return source.id == DMBIN_AUTO ? 0 : source.id == DMBIN_MANUAL ? 1 : 2;
    });
    return sources;
}

// The sides, the output order, the render mode and the resolution exist even on a model that offers none of them, so
// that a value which the printer cannot have is reset to the default.

void LoadSidesAndOrder(COptionModel& model)
{
    const MODEL_BINDING& binding = model.Binding();
    for (const DUPLEX_CHOICE& choice : QueryAll<DUPLEX_CHOICE>(binding))
        AddOption(model, Feature::Duplex, choice.id, choice.nameId);
    SetDefault(model, Feature::Duplex, DMDUP_SIMPLEX);

    // Created before the query, so the feature is there even when the model has no record and adds
    // no order to it.
    model.GetOrCreateFeature(Feature::OutputOrder);
    if (const auto orders = QueryOne<TWO_SIDED_RECORD>(binding)) {
        for (const int order : OutputOrdersOf(orders->modes))
            AddOption(model, Feature::OutputOrder, order);
        SetDefault(model, Feature::OutputOrder, orders->defaultMode);
    }

    // Replaces the default from the fixed table, so it has to run after that. A missing record
    // counts as 0.
    SetDefault(model, Feature::ReverseOrder, QueryOrZero<WIDE_FEATURE_DEFAULT>(binding, ModelInfo::ReverseOrder).value);
    // Of the model's word for white pages the option model reads only the lowest bit, which keeps them.
    constexpr int16_t kKeepsWhitePages = 0x1;
    const int16_t whitePages = QueryOrZero<FEATURE_DEFAULT>(binding, ModelInfo::SkipWhitePages).value;
    // The bit means keep, the option means skip, hence the reversal: 3 has the lowest bit and
    // gives off, while 2 or a missing record gives on.
    SetDefault(model, Feature::SkipWhitePages, (whitePages & kKeepsWhitePages) ? kOff : kOn);
}

void LoadRenderModes(COptionModel& model)
{
    const MODEL_BINDING& binding = model.Binding();
    model.GetOrCreateFeature(Feature::RenderMode);
    const auto modes = QueryAll<RENDER_MODE_RECORD>(binding);
    // The feature then exists without options. Leaving here also makes front() below valid.
    if (modes.empty()) return;
    for (const RENDER_MODE_RECORD& mode : modes)
        AddOption(model, Feature::RenderMode, mode.id, GetRenderModeNameId(binding, mode.id),
                  GetRenderModeIconId(mode.id));
    const auto defaults = QueryOne<DEFAULT_RENDER_MODES>(binding);
    // Falls back to the first mode in the model's list when no default is recorded.
    SetDefault(model, Feature::RenderMode, defaults ? defaults->id : modes.front().id);
}

void LoadRasterModes(COptionModel& model)
{
    // With no record both tests fail and neither mode is added.
    const OutputModes modes = QueryOrZero<OUTPUT_MODES_RECORD>(model.Binding()).modes;
    if (Has(modes, OutputModes::Vector)) AddOption(model, Feature::RasterMode, kOff, IDS_VECTOR_MODE, IDI_VECTOR_MODE);
    if (Has(modes, OutputModes::Raster)) AddOption(model, Feature::RasterMode, kOn, IDS_RASTER_MODE, IDI_RASTER_MODE);
    SetDefault(model, Feature::RasterMode, kOff);
}

void LoadResolutions(COptionModel& model)
{
    for (const RESOLUTION_RECORD& resolution : QueryAll<RESOLUTION_RECORD>(model.Binding())) {
        // Records and options number the resolutions differently. The rules for excluded
        // resolutions use the same conversion, so both sides compare in option values.
        const int16_t option = ResolutionRecordToOptionValue(resolution.id);
        AddOption(model, Feature::Resolution, option, resolution.nameId, GetResolutionIconId(option));
    }
    const auto defaultResolution = QueryOne<DEFAULT_ITEM>(model.Binding(), ModelInfo::Resolutions);
    SetDefault(model, Feature::Resolution, defaultResolution ? defaultResolution->id : kStandardResolution);
}

} // namespace

// The fixed table has to come first, as LoadSidesAndOrder overrides two of its defaults; the steps
// after it fill features of their own. All of it belongs before the rules, because the resolution
// rules go through the options loaded here.
void LoadFeatureOptions(COptionModel& model, bool allPapers)
{
    const MODEL_BINDING& binding = model.Binding();
    LoadFixedOptions(model);
    // Collation by the host goes with the full model; the reduced one keeps the printer's option
    // alone.
    if (allPapers) AddOption(model, Feature::HostCollate, kOn, IDS_COLLATE_IN_HOST);
    LoadPapers(model, allPapers);
    LoadFeeds(model, ModelInfo::MediaTypes, QueryAll<MEDIA_RECORD>(binding), Feature::MediaType, Feature::Cover1Media,
              Feature::Cover2Media);
    LoadFeeds(model, ModelInfo::Sources, SourcesInDisplayOrder(binding), Feature::PaperSource, Feature::Cover1Source,
              Feature::Cover2Source);
    LoadSidesAndOrder(model);
    LoadRenderModes(model);
    LoadRasterModes(model);
    LoadResolutions(model);
}

} // namespace kt::sheets
