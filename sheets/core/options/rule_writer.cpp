#include "sheets/core/options/rule_writer.h"

#include "common/model/model_query.h"

namespace kt::sheets {

void RuleWriter::Allow(AnyValue settingValue, AnyValue option) const
{
    if (feature_) feature_->GetRule(setting_, settingValue).Allow(option.number);
}

void RuleWriter::AllowIf(bool condition, AnyValue settingValue, AnyValue option) const
{
    if (condition) Allow(settingValue, option);
}

void RuleWriter::AllowAll(AnyValue settingValue) const
{
    if (feature_) feature_->GetRule(setting_, settingValue).allowAll = true;
}

void RuleWriter::AllowAllOr(bool unlimited, AnyValue settingValue, AnyValue onlyOption) const
{
    if (unlimited)
        AllowAll(settingValue);
    else
        Allow(settingValue, onlyOption);
}

void RuleWriter::Force(AnyValue settingValue, AnyValue option) const
{
    Allow(settingValue, option);
    OtherwiseAllowAll();
}

void RuleWriter::SetRuleDefault(AnyValue settingValue, AnyValue option) const
{
    if (feature_) feature_->GetRule(setting_, settingValue).defaultOption = option.number;
}

void RuleWriter::OtherwiseAllowAll(bool all) const
{
    if (feature_) feature_->GetCatchAllRule(setting_).allowAll = all;
}

void RuleWriter::OtherwiseAllow(AnyValue option) const
{
    if (feature_) feature_->GetCatchAllRule(setting_).Allow(option.number);
}

void AddOption(COptionModel& model, Feature feature, AnyValue value, unsigned stringId, unsigned iconId)
{
    if (COptionFeature* created = model.GetOrCreateFeature(feature)) created->AddOption(value, stringId, iconId);
}

void SetDefault(COptionModel& model, Feature feature, AnyValue value)
{
    if (COptionFeature* created = model.GetOrCreateFeature(feature)) created->SetDefault(value);
}

std::vector<int> OutputOrdersOf(TwoSidedModes mask)
{
    constexpr std::pair<TwoSidedModes, int> kOrders[] = {
        {TwoSidedModes::Mode0, 0}, {TwoSidedModes::Mode1, 1}, {TwoSidedModes::Mode4, 4},
        {TwoSidedModes::Mode5, 5}, {TwoSidedModes::Mode2, 2}, {TwoSidedModes::Mode3, 3},
    };
    std::vector<int> orders;
    orders.reserve(kOutputOrderCount);
    for (const auto& [bit, order] : kOrders)
        if (Has(mask, bit)) orders.push_back(order);
    return orders;
}

std::vector<SOURCE_RECORD> QueryAllSources(const MODEL_BINDING& binding)
{
    auto sources = QueryAll<SOURCE_RECORD>(binding, ModelInfo::Sources);
    const auto trays = QueryAll<SOURCE_RECORD>(binding, ModelInfo::OptionalTrays);
    sources.insert(sources.end(), trays.begin(), trays.end());
    return sources;
}

} // namespace kt::sheets
