// Settings under an option model, as a property sheet holds them.
#pragma once

#include "sheets/core/options/build_model.h"
#include "sheets/core/options/devmode_fields.h"
#include "sheets/core/options/installed_rules.h"
#include "sheets/core/revision/revise.h"
#include "tests/sheets/core/printer_in_memory.h"

#include <doctest.h>

namespace kt::test {

using Values = std::vector<int>;

/// Starts from the model's defaults on A4, resolved.
struct ResolvedSettings : PrinterInMemory {
    // The order matters: the defaults fill dm, A4 replaces their paper, and only then is the
    // option model built from dm and everything resolved once.
    explicit ResolvedSettings(const models::Model& description = models::SampleModel()) : PrinterInMemory(description)
    {
        REQUIRE(sheets::CallModelReviseDevmode(binding, nullptr, dm, ReviseType::Defaults) == ERROR_SUCCESS);
        dm.dmPaperSize = DMPAPER_A4;
        model = sheets::BuildOptionModel(availability, nullptr, dm);
        model->Resolve(dm, true);
    }

    // Writes the one field and lets the model repair the rest, so dm may differ afterwards in more
    // than this feature.
    void Choose(Feature feature, sheets::AnyValue value)
    {
        SetFeatureValue(dm, feature, value);
        model->Resolve(dm);
    }

    void FollowInstalledOptions()
    {
        // The rules are rebuilt before resolving. The true asks for a full pass, because the rules
        // have changed although dm has not.
        BuildOptionRules(availability, *model);
        model->Resolve(dm, true);
    }

    /// With a punch unit and a stapler, if it takes them.
    void InstallFinisher(int16_t finisher)
    {
        // Clearing the class first keeps a previously installed finisher from adding its options
        // to those of the new one.
        options.ClearClass(OptionClass::Finishers);
        availability.MarkFinisherInstalled(finisher, true, true);
        FollowInstalledOptions();
    }

    // Keeps the order of the model's nodes, so tests can compare the order as well as the content.
    // The result is empty when every option is forbidden.
    Values Allowed(Feature feature) const
    {
        Values values;
        for (const sheets::OPTION_NODE& node : model->GetOptionNodes(feature))
            if (!node.forbidden) values.push_back(node.value);
        return values;
    }

    /// What the setting alone would allow if it had that value.
    Values AllowedBy(Setting setting, sheets::AnyValue value, Feature feature) const
    {
        // Asks the rules about a supposed value, so dm neither matters nor changes.
        Values values;
        for (const sheets::OPTION_NODE& node : model->GetOptionNodes(feature))
            if (!model->IsForbiddenByRule(feature, node.value, setting, value)) values.push_back(node.value);
        return values;
    }

    DRIVER_DEVMODE dm = BlankDevmode();
    std::unique_ptr<sheets::COptionModel> model;
};

inline void Declare(models::Model& model, Setting setting, Feature feature)
{
    model.dependencies.push_back({Raw(setting), {static_cast<int16_t>(feature)}});
}

template <class Rows>
auto& RowOf(Rows& rows, int id)
{
    // The id has to be in rows, because the result of the search is dereferenced directly. The
    // reference lets tests edit the row in place.
    return *std::ranges::find(rows, id, &Rows::value_type::id);
}

} // namespace kt::test
