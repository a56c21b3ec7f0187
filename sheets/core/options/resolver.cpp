// Resolving a DEVMODE: each pass applies the rules of the settings that have changed and then replaces the values that
// have become forbidden, until a pass replaces nothing.

#include "sheets/core/options/option_model.h"

#include "common/model/model_query.h"
#include "sheets/core/layout_limits.h"
#include "sheets/core/options/devmode_fields.h"
#include "sheets/core/papers.h"
#include "sheets/core/resolutions.h"

#include <algorithm>
#include <cstring>

namespace kt::sheets {
namespace {

/// Sound rules settle in a handful of passes. Rules that chase each other must not hang the application.
constexpr int kMaxPasses = 64;

/// The option that the record of a paper, media type or source names for another feature.
struct Suggestion {
    Setting setting;
    Feature feature;
    std::optional<int> option;
};

template <class Record>
std::optional<int> Named(const std::optional<Record>& record, int16_t Record::*field)
{
    return record ? std::optional<int>((*record).*field) : std::nullopt;
}

std::optional<PAPER_FEEDING> FeedingOf(const std::optional<PAPER_RECORD>& paper)
{
    return paper ? std::optional(paper->feeding) : std::nullopt;
}

std::optional<SOURCE_RECORD> GetSourceRecord(const MODEL_BINDING& binding, int16_t source)
{
    const auto standard = QueryOne<SOURCE_RECORD>(binding, ModelInfo::Sources, source);
    return standard ? standard : QueryOne<SOURCE_RECORD>(binding, ModelInfo::OptionalTrays, source);
}

template <class Id>
Id Next(Id id)
{
    return static_cast<Id>(Raw(id) + 1);
}

} // namespace

/// One call of `Resolve`.
class COptionModel::Resolver {
public:
    Resolver(COptionModel& model, DRIVER_DEVMODE& dm) : model_(model), binding_(model.binding_), dm_(dm) {}

    void Run()
    {
        for (int pass = 0; pass < kMaxPasses; ++pass) {
            if (model_.resolved_ && std::memcmp(&*model_.resolved_, &dm_, sizeof dm_) == 0) return;
            ApplyChangedSettings(pass == 0);
            model_.resolved_ = dm_;
            for (Feature feature = kFirstFeature; feature <= kLastFeature; feature = Next(feature))
                Check(feature);
        }
        model_.resolved_.reset();
    }

private:
    void ApplyChangedSettings(bool firstPass)
    {
        const auto& before = model_.resolved_;
        const int paper = model_.GetEffectivePaperId(dm_);
        const int paperBefore = before ? model_.GetEffectivePaperId(*before) : 0;
        for (Setting setting = kFirstSetting; setting <= kLastSetting; setting = Next(setting)) {
            const int value = GetSettingValue(dm_, paper, setting);
            if (before && value == GetSettingValue(*before, paperBefore, setting)) continue;
            if (firstPass) edited_.insert(setting);
            model_.PropagateSetting(setting, value);
        }
    }

    void Check(Feature id)
    {
        if (id == Feature::Poster) ClampPosterTiles();
        const COptionFeature* feature = model_.FindFeature(id);
        const auto value = GetFeatureValue(dm_, id);
        if (!feature || !value) return;

        if (id == Feature::BindingMargin) {
            // The flag is not chosen: it says whether the margin that has been entered is in force.
            SetFeatureValue(dm_, id, feature->IsForbidden(kOn) ? feature->ChooseDefault() : dm_.pdBindingMargin != 0);
            return;
        }
        if (!feature->IsForbidden(*value)) return;
        const auto replacement = ChooseReplacement(id, *feature, *value);
        if (!replacement) return;
        SetFeatureValue(dm_, id, *replacement);
        replaced_.insert(id);
        FollowReplacement(id);
    }

    /// Nothing when the forbidden value has to stay.
    std::optional<int> ChooseReplacement(Feature id, const COptionFeature& feature, int value) const
    {
        switch (id) {
        case Feature::PaperSize:
            // A size that is given outright is not ours to change.
            if (dm_.dmFields & (DM_PAPERLENGTH | DM_PAPERWIDTH)) return std::nullopt;
            return ChoosePaper();
        case Feature::MediaType: return ChooseMedia();
        case Feature::PaperSource: return ChooseSource(id, Setting::MediaType, Feature::MediaType);
        case Feature::Cover1Source: return ChooseSource(id, Setting::Cover1PrintAndMedia, Feature::Cover1Media);
        case Feature::Cover2Source: return ChooseSource(id, Setting::Cover2PrintAndMedia, Feature::Cover2Media);
        case Feature::OutputOrder:
            // The plain order that is collated, or not, like the forbidden one.
            if (value < kOutputOrderCount && !feature.IsForbidden(value % 2)) return value % 2;
            break;
        case Feature::Duplex:
            if (feature.GetBlockers(value) == std::vector{Setting::Staple})
                return feature.ChooseDefault(Setting::Staple, dm_.pdStapleCode);
            break;
        case Feature::HostCollate:
            if (feature.IsForbidden(feature.ChooseDefault())) return std::nullopt;
            break;
        default: break;
        }
        return feature.ChooseDefault();
    }

    /// Keeps the fields that belong with a replaced value in step. A new media type or source also constrains the
    /// features that are still to be checked in this pass.
    void FollowReplacement(Feature id)
    {
        switch (id) {
        case Feature::PaperSize: dm_.dmPaperWidth = dm_.dmPaperLength = 0; return RefreshPaperSize(binding_, dm_);
        case Feature::MediaType: return Propagate(Setting::MediaType);
        case Feature::PaperSource: return Propagate(Setting::PaperSource);
        case Feature::Cover1Media: return Propagate(Setting::Cover1PrintAndMedia);
        case Feature::Cover2Media: return Propagate(Setting::Cover2PrintAndMedia);
        case Feature::Booklet:
        case Feature::Nup:
        case Feature::Zoom:
        case Feature::Poster: return SyncFitToPaperLayout(dm_);
        case Feature::Duplex:
            if (dm_.dmDuplex == DMDUP_SIMPLEX) Clear(dm_.pdMarginFlags, MarginFlags::BindingMargin);
            return;
        case Feature::Resolution:
            if (const auto record = GetResolutionRecord(binding_, ResolutionOptionToRecordId(dm_.pdResolutionKind))) {
                dm_.dmPrintQuality = record->x;
                dm_.dmYResolution = record->y;
            }
            return;
        default: return;
        }
    }

    void Propagate(Setting setting)
    {
        model_.PropagateSetting(setting, GetSettingValue(dm_, model_.GetEffectivePaperId(dm_), setting));
    }

    int ChoosePaper() const
    {
        const auto media = QueryOne<MEDIA_RECORD>(binding_, dm_.dmMediaType);
        const auto source = GetSourceRecord(binding_, dm_.dmDefaultSource);
        return Choose(Feature::PaperSize,
                      {{Setting::MediaType, Feature::MediaType, Named(media, &MEDIA_RECORD::preferredPaper)},
                       {Setting::PaperSource, Feature::PaperSource, Named(source, &SOURCE_RECORD::preferredPaper)}});
    }

    int ChooseMedia() const
    {
        const auto paper = FeedingOf(model_.GetPaperRecordOf(dm_));
        const auto source = GetSourceRecord(binding_, dm_.dmDefaultSource);
        return Choose(Feature::MediaType,
                      {{Setting::Paper, Feature::PaperSize, Named(paper, &PAPER_FEEDING::preferredMedia)},
                       {Setting::PaperSource, Feature::PaperSource, Named(source, &SOURCE_RECORD::preferredMedia)}});
    }

    int ChooseSource(Feature id, Setting mediaSetting, Feature mediaFeature) const
    {
        const auto paper = FeedingOf(model_.GetPaperRecordOf(dm_));
        const auto media = QueryOne<MEDIA_RECORD>(binding_, *GetFeatureValue(dm_, mediaFeature));
        return Choose(id, {{Setting::Paper, Feature::PaperSize, Named(paper, &PAPER_FEEDING::preferredSource)},
                           {mediaSetting, mediaFeature, Named(media, &MEDIA_RECORD::preferredSource)}});
    }

    /// What the caller changed has the first say, what has been replaced here the second, the default the last.
    int Choose(Feature id, std::initializer_list<Suggestion> suggestions) const
    {
        const COptionFeature& feature = *model_.FindFeature(id);
        const auto usable = [&](const Suggestion& suggestion) {
            return suggestion.option && model_.IsDependent(suggestion.setting, id) &&
                   !feature.IsForbidden(*suggestion.option);
        };
        for (const Suggestion& suggestion : suggestions)
            if (edited_.contains(suggestion.setting) && usable(suggestion)) return *suggestion.option;
        for (const Suggestion& suggestion : suggestions)
            if (replaced_.contains(suggestion.feature) && usable(suggestion)) return *suggestion.option;
        return feature.ChooseDefault();
    }

    void ClampPosterTiles()
    {
        const auto limits = model_.GetPosterTileLimits(dm_);
        if (!limits) return;
        const int most = std::min(limits->alongWidth, limits->alongLength);
        if (most > 1 && dm_.pdPosterColumns == 1 && dm_.pdPosterRows == 1) SetPosterTiles2x2(dm_);
        if (!limits->Allow(dm_.pdPosterColumns, dm_.pdPosterRows)) dm_.pdPosterColumns = dm_.pdPosterRows = most;
    }

    COptionModel& model_;
    const MODEL_BINDING& binding_;
    DRIVER_DEVMODE& dm_;
    std::set<Setting> edited_;
    std::set<Feature> replaced_;
};

void COptionModel::Resolve(DRIVER_DEVMODE& dm, bool reset)
{
    if (reset) resolved_.reset();
    Resolver(*this, dm).Run();
}

} // namespace kt::sheets
