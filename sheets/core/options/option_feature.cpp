/*
 * Holds the options of one feature together with the rules by which settings limit them. Writing a
 * rule changes no option by itself; ApplyRule compares the rule for the current setting value with
 * each option and updates that option's list of blocking settings. An option is allowed while this
 * list is empty, and the default choice relies on that.
 */
#include "sheets/core/options/option_feature.h"

#include <algorithm>

namespace kt::sheets {

bool COptionRule::Allows(int option) const
{
    return allowAll || std::ranges::find(allowed, option) != allowed.end();
}

void COptionRule::Allow(int option)
{
    // Skips duplicates, and adds nothing while allowAll is set.
    if (!Allows(option)) allowed.push_back(option);
}

bool COptionFeature::SettingRules::Allows(int option, int settingValue) const
{
    const auto rule = byValue.find(settingValue);
    // A rule for the value replaces the catch-all instead of adding to it, so an empty rule can
    // forbid what the catch-all allows.
    return (rule != byValue.end() ? rule->second : catchAll).Allows(option);
}

void COptionFeature::AddOption(AnyValue value, unsigned stringId, unsigned iconId)
{
    // A known option gets new texts and icons but keeps its place and blockers.
    const auto option = std::ranges::find(options_, value.number, &COptionEntry::value);
    if (option == options_.end()) {
        options_.push_back({value.number, stringId, iconId, {}});
        return;
    }
    option->stringId = stringId;
    option->iconId = iconId;
}

void COptionFeature::RemoveOption(AnyValue value)
{
    std::erase_if(options_, [&](const COptionEntry& option) { return option.value == value; });
}

OptionList COptionFeature::GetNodes() const
{
    OptionList nodes;
    nodes.reserve(options_.size());
    for (const COptionEntry& option : options_)
        nodes.push_back({option.value, option.stringId, option.iconId, !option.blockers.empty()});
    return nodes;
}

COptionRule& COptionFeature::GetRule(Setting setting, AnyValue settingValue)
{
    // Creates an empty rule if there is none, which takes the value away from the catch-all. Use
    // FindRule just to look.
    return rules_[setting].byValue[settingValue.number];
}

COptionRule& COptionFeature::GetCatchAllRule(Setting setting)
{
    return rules_[setting].catchAll;
}

// Ignores the catch-all: null means only that the value has no rule of its own.
const COptionRule* COptionFeature::FindRule(Setting setting, AnyValue settingValue) const
{
    const auto rules = rules_.find(setting);
    if (rules == rules_.end()) return nullptr;
    const auto rule = rules->second.byValue.find(settingValue.number);
    return rule != rules->second.byValue.end() ? &rule->second : nullptr;
}

void COptionFeature::RemoveSetting(Setting setting)
{
    rules_.erase(setting);
    // Without this the blocks would stay for good, as ApplyRule does nothing for a setting without
    // rules.
    for (COptionEntry& option : options_)
        std::erase(option.blockers, setting);
}

bool COptionFeature::ApplyRule(Setting setting, AnyValue settingValue)
{
    const auto rules = rules_.find(setting);
    if (rules == rules_.end()) return false;

    bool changed = false;
    for (COptionEntry& option : options_) {
        // A setting is added only when absent, so it appears at most once per option.
        const bool wasAllowed = std::ranges::count(option.blockers, setting) == 0;
        if (rules->second.Allows(option.value, settingValue.number) == wasAllowed) continue;
        if (wasAllowed)
            option.blockers.push_back(setting);
        else
            std::erase(option.blockers, setting);
        changed = true;
    }
    return changed;
}

bool COptionFeature::IsForbidden(AnyValue value) const
{
    const COptionEntry* option = FindOption(value.number);
    // An unknown option counts as forbidden, whereas IsBlockedBy reports it as not blocked.
    return !option || !option->blockers.empty();
}

bool COptionFeature::IsBlockedBy(AnyValue value, Setting setting) const
{
    const COptionEntry* option = FindOption(value.number);
    return option && std::ranges::count(option->blockers, setting) != 0;
}

std::vector<Setting> COptionFeature::GetBlockers(AnyValue value) const
{
    const COptionEntry* option = FindOption(value.number);
    return option ? option->blockers : std::vector<Setting>{};
}

// Tries out a setting value without touching the blockers.
bool COptionFeature::IsForbiddenByRule(AnyValue value, Setting setting, AnyValue settingValue) const
{
    const auto rules = rules_.find(setting);
    return rules != rules_.end() && !rules->second.Allows(value.number, settingValue.number);
}

int COptionFeature::ChooseDefault() const
{
    return ChooseAllowed(default_);
}

int COptionFeature::ChooseDefault(Setting setting, AnyValue settingValue) const
{
    const COptionRule* rule = FindRule(setting, settingValue);
    // Tests whether a default is set, so a rule default of 0 counts.
    return ChooseAllowed(rule && rule->defaultOption ? rule->defaultOption : default_);
}

const COptionEntry* COptionFeature::FindOption(int value) const
{
    const auto option = std::ranges::find(options_, value, &COptionEntry::value);
    return option != options_.end() ? &*option : nullptr;
}

// With options 0, 1 and 2, where 0 is preferred but blocked, the result is 1. If all are blocked,
// the preferred value is returned regardless, or 0 without one.
int COptionFeature::ChooseAllowed(std::optional<int> preferred) const
{
    if (preferred && !IsForbidden(*preferred)) return *preferred;
    const auto allowed = std::ranges::find_if(options_, [](const COptionEntry& o) { return o.blockers.empty(); });
    return allowed != options_.end() ? allowed->value : preferred.value_or(0);
}

} // namespace kt::sheets
