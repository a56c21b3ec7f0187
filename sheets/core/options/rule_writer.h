// The vocabulary in which the loaders write rules.
#pragma once

#include "common/model/model_info.h"
#include "sheets/core/options/option_model.h"

#include <initializer_list>
#include <vector>

namespace kt::sheets {

/// Writes the rules that one setting imposes on one feature. Without a feature it writes nothing, so a loader need not
/// ask what the model has.
class RuleWriter {
public:
    RuleWriter(COptionFeature* feature, Setting setting) : feature_(feature), setting_(setting) {}

    /// Writes only when the setting is declared to constrain the feature.
    RuleWriter(COptionModel& model, Setting setting, Feature feature)
        : RuleWriter(model.GetDependentFeature(feature, setting), setting)
    {}

    explicit operator bool() const { return feature_ != nullptr; }

    /// Lets this value of the setting allow one more option. Options that it never gets to allow, it forbids.
    void Allow(AnyValue settingValue, AnyValue option) const;
    void AllowIf(bool condition, AnyValue settingValue, AnyValue option) const;
    /// With no options the value allows nothing.
    template <class Options = std::initializer_list<int>>
    void AllowEach(AnyValue settingValue, const Options& options) const
    {
        if (!feature_) return;
        COptionRule& rule = feature_->GetRule(setting_, settingValue);
        for (const int option : options)
            rule.Allow(option);
    }
    void AllowAll(AnyValue settingValue) const;
    /// Every option when `unlimited`, else only the one.
    void AllowAllOr(bool unlimited, AnyValue settingValue, AnyValue onlyOption) const;
    /// This value of the setting leaves only the option; the values without a rule allow everything.
    void Force(AnyValue settingValue, AnyValue option) const;
    void SetRuleDefault(AnyValue settingValue, AnyValue option) const;

    // For the values of the setting that have no rule of their own.
    void OtherwiseAllowAll(bool all = true) const;
    void OtherwiseAllow(AnyValue option) const;

private:
    COptionFeature* feature_;
    Setting setting_;
};

/// Creates the feature, if the model has it available, and appends an option.
void AddOption(COptionModel& model, Feature feature, AnyValue value, unsigned stringId = 0, unsigned iconId = 0);
/// Creates the feature likewise.
void SetDefault(COptionModel& model, Feature feature, AnyValue value);

/// The options of `Feature::OutputOrder` that a mask of the data file stands for, in the order of its bits.
std::vector<int> OutputOrdersOf(TwoSidedModes mask);

/// The sources of the base printer, followed by the trays of every optional unit.
std::vector<SOURCE_RECORD> QueryAllSources(const MODEL_BINDING& binding);

} // namespace kt::sheets
