#include "sheets/core/options/option_model.h"

#include "sheets/core/options/devmode_fields.h"

#include <algorithm>

namespace kt::sheets {

void COptionModel::RefreshCustomPaperOptions(const CUserPaperList& userPapers)
{
    userPapers_ = userPapers;
    COptionFeature* papers = FindFeature(Feature::PaperSize);
    if (!papers) return;
    for (const OPTION_NODE& paper : papers->GetNodes()) {
        if (paper.value < 0 || paper.value >= kFirstUserPaper) papers->RemoveOption(paper.value);
    }
    for (const USER_PAPER& paper : userPapers.Papers())
        papers->AddOption(paper.id);
}

const COptionFeature* COptionModel::FindFeature(Feature feature) const
{
    const auto found = features_.find(feature);
    return found != features_.end() ? &found->second : nullptr;
}

COptionFeature* COptionModel::FindFeature(Feature feature)
{
    return const_cast<COptionFeature*>(std::as_const(*this).FindFeature(feature));
}

OptionList COptionModel::GetOptionNodes(Feature feature) const
{
    const COptionFeature* found = FindFeature(feature);
    return found ? found->GetNodes() : OptionList{};
}

bool COptionModel::IsValueForbidden(Feature feature, AnyValue value) const
{
    const COptionFeature* found = FindFeature(feature);
    return found && found->IsForbidden(value);
}

bool COptionModel::IsBlockedBy(Feature feature, AnyValue value, Setting setting) const
{
    const COptionFeature* found = FindFeature(feature);
    return found && found->IsBlockedBy(value, setting);
}

std::vector<Setting> COptionModel::GetBlockingSettings(Feature feature, AnyValue value) const
{
    const COptionFeature* found = FindFeature(feature);
    return found ? found->GetBlockers(value) : std::vector<Setting>{};
}

bool COptionModel::IsForbiddenByRule(Feature feature, AnyValue value, Setting setting, AnyValue settingValue) const
{
    const COptionFeature* found = FindFeature(feature);
    return found && found->IsForbiddenByRule(value, setting, settingValue);
}

bool COptionModel::IsConstrained(Feature feature) const
{
    return std::ranges::any_of(dependencies_, [&](const auto& entry) { return entry.second.contains(feature); });
}

bool COptionModel::IsAvailable(Feature feature) const
{
    return IsOffered(offer_, feature);
}

bool COptionModel::IsAvailable(Setting setting) const
{
    return IsOffered(offer_, setting);
}

COptionFeature* COptionModel::GetOrCreateFeature(Feature feature)
{
    return IsAvailable(feature) ? &features_[feature] : nullptr;
}

void COptionModel::DeleteFeature(Feature feature)
{
    features_.erase(feature);
}

bool COptionModel::AddDependency(Setting setting, Feature feature)
{
    if (!IsAvailable(setting) || !IsAvailable(feature)) return false;
    dependencies_[setting].insert(feature);
    return true;
}

bool COptionModel::IsDependent(Setting setting, Feature feature) const
{
    const auto dependents = dependencies_.find(setting);
    return dependents != dependencies_.end() && dependents->second.contains(feature);
}

COptionFeature* COptionModel::GetDependentFeature(Feature feature, Setting setting)
{
    return IsDependent(setting, feature) ? FindFeature(feature) : nullptr;
}

void COptionModel::RemoveDependency(Setting setting, Feature feature)
{
    dependencies_[setting].erase(feature);
}

void COptionModel::RemoveSetting(Setting setting)
{
    dependencies_.erase(setting);
    for (auto& [id, feature] : features_)
        feature.RemoveSetting(setting);
}

void COptionModel::PropagateSetting(Setting setting, AnyValue value)
{
    for (const Feature dependent : dependencies_[setting]) {
        if (COptionFeature* feature = FindFeature(dependent)) feature->ApplyRule(setting, value);
    }
}

} // namespace kt::sheets
