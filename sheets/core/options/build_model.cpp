#include "sheets/core/options/build_model.h"

#include "common/model/model_query.h"
#include "sheets/core/options/installed_rules.h"
#include "sheets/core/options/loaders.h"

namespace kt::sheets {

std::unique_ptr<COptionModel> BuildOptionModel(CFeatureAvailability& availability, const CUserPaperList* userPapers,
                                               const DRIVER_DEVMODE& dm)
{
    auto model = std::make_unique<COptionModel>(availability.Binding(), dm);
    LoadDependencyPairs(*model);
    LoadConstraintRules(*model);
    if (userPapers) model->RefreshCustomPaperOptions(*userPapers);
    BuildOptionRules(availability, *model);
    return model;
}

void LoadDependencyPairs(COptionModel& model)
{
    for (const DEPENDENCY_PAIR& pair : QueryAll<DEPENDENCY_PAIR>(model.Binding()))
        model.AddDependency(Setting{pair.setting}, Feature{pair.feature});
}

void LoadConstraintRules(COptionModel& model, bool allPapers)
{
    LoadFeatureOptions(model, allPapers);
    LoadFeedRules(model);
    LoadSettingRules(model);
}

} // namespace kt::sheets
