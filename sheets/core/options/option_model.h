// The option model: which values each print setting may take on one printer, and which other settings forbid a value.
#pragma once

#include "common/model/model_data.h"
#include "common/settings/devmode.h"
#include "sheets/core/options/option_feature.h"
#include "sheets/core/user_papers.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace kt::sheets {

/// The most tiles that keep a poster within 16-bit coordinates, along each side of the paper as it stands upright.
struct PosterTileLimits {
    int alongWidth;
    int alongLength;

    /// Play-back turns the sheets so that the longer run of tiles lies along the paper's width, whichever way the page
    /// is turned.
    bool Allow(int columns, int rows) const
    {
        return std::max(columns, rows) <= alongWidth && std::min(columns, rows) <= alongLength;
    }
};

/// Starts empty; `BuildOptionModel` makes one that is ready for use. What is forbidden is what the last `Resolve`
/// found.
class COptionModel {
public:
    /// The capability words and dmFields of `dm` decide for good which features and settings are available.
    COptionModel(const MODEL_BINDING& binding, const DRIVER_DEVMODE& dm) : binding_(binding), offer_(dm) {}

    const MODEL_BINDING& Binding() const { return binding_; }
    bool IsMetric() const { return Has(offer_.pdUnitFlags, UnitFlags::Millimetres); }

    /// Replaces forbidden values until none is left. Only the settings that changed since the last call are looked at
    /// anew, unless `reset` is given, as it must be after the rules have changed.
    void Resolve(DRIVER_DEVMODE& dm, bool reset = false);

    /// Makes the user papers among the paper options those of the list. Call it whenever the list has changed.
    void RefreshCustomPaperOptions(const CUserPaperList& userPapers);

    // What pages ask. A feature that the model lacks has no options and forbids nothing.

    const COptionFeature* FindFeature(Feature feature) const;
    COptionFeature* FindFeature(Feature feature);
    /// Every option in display order, with its present state.
    OptionList GetOptionNodes(Feature feature) const;
    bool IsValueForbidden(Feature feature, AnyValue value) const;
    bool IsValueAllowed(Feature feature, AnyValue value) const { return !IsValueForbidden(feature, value); }
    bool IsBlockedBy(Feature feature, AnyValue value, Setting setting) const;
    std::vector<Setting> GetBlockingSettings(Feature feature, AnyValue value) const;
    /// Whether the setting would forbid the option if it had that value.
    bool IsForbiddenByRule(Feature feature, AnyValue value, Setting setting, AnyValue settingValue) const;
    /// Whether any setting can change which options are allowed.
    bool IsConstrained(Feature feature) const;
    /// Nothing when the paper is unknown or leaves no room for a tile.
    std::optional<PosterTileLimits> GetPosterTileLimits(const DRIVER_DEVMODE& dm) const;

    // What the rule loaders use. Ids come from the data file: one that means nothing is simply not available.

    bool IsAvailable(Feature feature) const;
    bool IsAvailable(Setting setting) const;
    /// Null when the feature is not available.
    COptionFeature* GetOrCreateFeature(Feature feature);
    void DeleteFeature(Feature feature);

    /// Declares that the setting constrains the feature. False when either is not available.
    bool AddDependency(Setting setting, Feature feature);
    bool IsDependent(Setting setting, Feature feature) const;
    /// Null unless the feature exists and the setting is declared to constrain it.
    COptionFeature* GetDependentFeature(Feature feature, Setting setting);
    void RemoveDependency(Setting setting, Feature feature);
    /// Drops every dependency, rule and blocker of the setting.
    void RemoveSetting(Setting setting);
    /// Applies the rules for this value to every feature that the setting constrains.
    void PropagateSetting(Setting setting, AnyValue value);

    /// The id by which rules know the paper that the job comes out on: its own if the model lists it, else one of the
    /// two custom classes.
    int GetEffectivePaperId(const DRIVER_DEVMODE& dm) const;
    /// The record of that paper, made up from the custom range for one that the model does not list.
    std::optional<PAPER_RECORD> GetPaperRecordOf(const DRIVER_DEVMODE& dm) const;

private:
    class Resolver;

    MODEL_BINDING binding_;
    DRIVER_DEVMODE offer_;
    CUserPaperList userPapers_;
    std::map<Feature, COptionFeature> features_;
    std::map<Setting, std::set<Feature>> dependencies_;
    /// The settings that the blockers stand for; nothing while the model is unresolved.
    std::optional<DRIVER_DEVMODE> resolved_;
};

} // namespace kt::sheets
