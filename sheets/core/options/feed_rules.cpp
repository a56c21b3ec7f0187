/*
 * Turns the feeding data of papers, media types and sources into rules between settings and
 * features. Each loader walks one kind of record and writes, for its id, which values of other
 * features may go with it; traits common to all three go through LoadTraitRules. Covers get rules
 * of their own, since their media and source are features separate from those of the document. The
 * features and their options have to be loaded before, as the resolution rules are built from the
 * options present.
 */
#include "sheets/core/options/loaders.h"

#include "common/model/model_query.h"
#include "sheets/core/options/rule_writer.h"
#include "sheets/core/resolutions.h"

#include <algorithm>

namespace kt::sheets {
namespace {

/// The features and settings of one cover.
struct Cover {
    Feature media;
    Feature source;
    Setting printAndMedia;
    Setting sourceSetting;
};

// The loaders go through this table, so both covers get the same rules under their own features
// and settings.
constexpr Cover kCovers[] = {
    {Feature::Cover1Media, Feature::Cover1Source, Setting::Cover1PrintAndMedia, Setting::Cover1Source},
    {Feature::Cover2Media, Feature::Cover2Source, Setting::Cover2PrintAndMedia, Setting::Cover2Source},
};

/// The layouts and ways of two-sided printing that one paper, media type or source allows.
void LoadTraitRules(COptionModel& model, Setting setting, int id, const FEED_TRAITS& traits)
{
    const auto on = [&](Feature feature) { return RuleWriter(model, setting, feature); };
    // This flag forbids while the booklet's permits: a feed with no use flags at all may be used
    // for N-up but not for booklets.
    on(Feature::Nup).AllowAllOr(!Has(traits.uses, FeedUses::NoNup), id, kOff);
    on(Feature::Booklet).AllowAllOr(Has(traits.uses, FeedUses::Booklet), id, kOff);
    // Either method is enough for two-sided printing; with neither, simplex remains. Which of the
    // two kinds may be chosen is settled separately by the next two rules.
    on(Feature::Duplex).AllowAllOr(HasAny(traits.duplexMethods, DuplexMethods::Both), id, DMDUP_SIMPLEX);
    on(Feature::DuplexKind).AllowIf(Has(traits.duplexMethods, DuplexMethods::First), id, kFirstDuplexKind);
    on(Feature::DuplexKind).AllowIf(Has(traits.duplexMethods, DuplexMethods::Second), id, kSecondDuplexKind);
    on(Feature::OutputOrder).AllowEach(id, OutputOrdersOf(traits.twoSidedModes));
}

/// A list that names no resolution, or all of them, makes no rule.
void ExcludeResolutions(COptionModel& model, Setting setting, int id, std::span<const int16_t> excluded)
{
    const RuleWriter rules(model, setting, Feature::Resolution);
    // Without a usable writer there is nothing to do, and the feature looked up below is not
    // touched.
    if (!rules) return;
    // Comes before the check for an empty list, so an id that excludes nothing still finds all
    // resolutions allowed.
    rules.OtherwiseAllowAll();
    if (excluded.empty()) return;
    // Rules state what is allowed, so the list is inverted: with options 0, 1 and 2 and an
    // excluded record that converts to 1, the id gets 0 and 2.
    for (const COptionEntry& option : model.FindFeature(Feature::Resolution)->Options())
        rules.AllowIf(std::ranges::count(excluded, option.value, ResolutionRecordToOptionValue) == 0, id, option.value);
}

void LoadResolutionRules(COptionModel& model, Setting setting, ModelInfo info)
{
    for (const EXCLUDED_RESOLUTIONS& row : QueryAll<EXCLUDED_RESOLUTIONS>(model.Binding(), info))
        ExcludeResolutions(model, setting, row.id, row.Resolutions());
}

/// Keeps a cover from a media type or source that cannot be printed on both sides in the chosen way.
void LoadCoverDuplexRules(COptionModel& model, Feature feature, int id, DuplexMethods methods)
{
    // Here the duplex setting is the key and the feed is the value, the reverse of LoadTraitRules.
    // One writer goes by the duplex mode alone, the other by mode and kind together.
    const RuleWriter byDuplex(model, Setting::Duplex, feature);
    const RuleWriter byKind(model, Setting::DuplexAndKind, feature);
    // One-sided printing asks nothing of the feed, so it is allowed with both kinds.
    byDuplex.Allow(DMDUP_SIMPLEX, id);
    byKind.Allow(Packed(DMDUP_SIMPLEX, kFirstDuplexKind), id);
    byKind.Allow(Packed(DMDUP_SIMPLEX, kSecondDuplexKind), id);
    // A feed with the first method alone passes by mode for both edges, but by mode and kind just
    // together with kFirstDuplexKind.
    for (const int duplex : {DMDUP_VERTICAL, DMDUP_HORIZONTAL}) {
        byDuplex.AllowIf(HasAny(methods, DuplexMethods::Both), duplex, id);
        byKind.AllowIf(Has(methods, DuplexMethods::First), Packed(duplex, kFirstDuplexKind), id);
        byKind.AllowIf(Has(methods, DuplexMethods::Second), Packed(duplex, kSecondDuplexKind), id);
    }
}

/// The media or sources of one paper. The covers of a custom paper are only limited where the document is.
void LimitByPaper(COptionModel& model, int paper, std::span<const int16_t> allowed, Feature document,
                  Feature Cover::*ofCover)
{
    // The pointer to member `ofCover` picks media or source, so one function serves both and has
    // to be called with the matching document feature.
    const RuleWriter documentRules(model, Setting::Paper, document);
    documentRules.AllowEach(paper, allowed);
    // Ordinary papers go on to the covers whatever the document's writer says; ids from
    // kCustomPaper on stop here when it tests false.
    if (paper >= kCustomPaper && !documentRules) return;
    for (const Cover& cover : kCovers)
        RuleWriter(model, Setting::Paper, cover.*ofCover).AllowEach(paper, allowed);
}

void LoadRulesOfPaper(COptionModel& model, int id, const PAPER_FEEDING& paper)
{
    LimitByPaper(model, id, paper.Media(), Feature::MediaType, &Cover::media);
    LimitByPaper(model, id, paper.Sources(), Feature::PaperSource, &Cover::source);
    LoadTraitRules(model, Setting::Paper, id, paper.traits);
}

void LoadPaperRules(COptionModel& model)
{
    for (const PAPER_RECORD& paper : QueryAll<PAPER_RECORD>(model.Binding()))
        LoadRulesOfPaper(model, paper.id, paper.feeding);
    // The excluded resolutions of papers are stored apart from their feeding, so they are loaded
    // in a pass of their own.
    LoadResolutionRules(model, Setting::Paper, ModelInfo::Papers);
}

void LoadCustomPaperRules(COptionModel& model, int id, ModelInfo info)
{
    const auto range = QueryOne<CUSTOM_PAPER_RECORD>(model.Binding(), info);
    // A model without this custom range gets no rules for its id, not even for resolutions.
    if (!range) return;
    LoadRulesOfPaper(model, id, range->feeding);
    if (const auto excluded = QueryOne<CUSTOM_EXCLUDED_RESOLUTIONS>(model.Binding(), info))
        ExcludeResolutions(model, Setting::Paper, id, excluded->Resolutions());
}

void LoadMediaRules(COptionModel& model)
{
    for (const MEDIA_RECORD& media : QueryAll<MEDIA_RECORD>(model.Binding())) {
        RuleWriter(model, Setting::MediaType, Feature::PaperSize).AllowEach(media.id, media.Papers());
        RuleWriter(model, Setting::MediaType, Feature::PaperSource).AllowEach(media.id, media.Sources());
        LoadTraitRules(model, Setting::MediaType, media.id, media.traits);
        for (const Cover& cover : kCovers) {
            // The media of a cover counts only while the cover is printed on.
            const RuleWriter sources(model, cover.printAndMedia, cover.source);
            // The same order as in GetSettingValue: print switch, then media.
            sources.AllowEach(Packed(kOn, media.id), media.Sources());
            // A blank cover has kOff in the first part, matches no listed key and so may take any
            // source.
            sources.OtherwiseAllowAll();
            LoadCoverDuplexRules(model, cover.media, media.id, media.traits.duplexMethods);
        }
    }
    LoadResolutionRules(model, Setting::MediaType, ModelInfo::MediaTypes);
}

void LoadSourceRules(COptionModel& model)
{
    for (const SOURCE_RECORD& source : QueryAllSources(model.Binding())) {
        const auto on = [&](Feature feature) { return RuleWriter(model, Setting::PaperSource, feature); };
        on(Feature::PaperSize).AllowEach(source.id, source.Papers());
        on(Feature::MediaType).AllowEach(source.id, source.Media());
        // Without the Rotation use the source allows just the unrotated option.
        on(Feature::Rotate180).AllowAllOr(Has(source.traits.uses, FeedUses::Rotation), source.id, kOff);
        LoadTraitRules(model, Setting::PaperSource, source.id, source.traits);
        for (const Cover& cover : kCovers) {
            // Tied to the cover's own source, so the document's source has no say in the cover's
            // media.
            RuleWriter(model, cover.sourceSetting, cover.media).AllowEach(source.id, source.Media());
            LoadCoverDuplexRules(model, cover.source, source.id, source.traits.duplexMethods);
        }
    }
    LoadResolutionRules(model, Setting::PaperSource, ModelInfo::Sources);
    // Optional trays have their own table of excluded resolutions, but they are chosen as paper
    // sources too, so both tables go under the same setting.
    LoadResolutionRules(model, Setting::PaperSource, ModelInfo::OptionalTrays);
}

} // namespace

// The two custom ranges are loaded under their own paper ids, since the paper table doesn't supply
// their feeding data. Media and sources then add their own view of the same pairs, so a
// combination can be limited from either side.
void LoadFeedRules(COptionModel& model)
{
    LoadPaperRules(model);
    LoadCustomPaperRules(model, kCustomPaper, ModelInfo::CustomPaper);
    LoadCustomPaperRules(model, kExtendedCustomPaper, ModelInfo::ExtendedCustomPaper);
    LoadMediaRules(model);
    LoadSourceRules(model);
}

} // namespace kt::sheets
