// A model and its option list without an installed printer, for tests of the settings core's own classes.
#pragma once

#include "sheets/core/feature_availability.h"
#include "tests/support/loaded_model.h"

#include <vector>

namespace kt::test {

struct PrinterInMemory : Pinned {
    explicit PrinterInMemory(const models::Model& description, const std::wstring& folder = DriverFile(L""))
        : binding(description, folder)
    {}

    sheets::OptionValue& Option(OptionClass optionClass, int16_t key) { return options.Find(optionClass, key)->value; }

    /// The keys of the installed options of a class.
    std::vector<int> Installed(OptionClass optionClass) const
    {
        std::vector<int> keys;
        for (const sheets::INSTALLED_OPTION& row : options.GetRecords())
            if (row.optionClass == optionClass && row.IsInstalled()) keys.push_back(row.key);
        return keys;
    }

    LoadedModel binding;
    sheets::CInstalledOptions options{nullptr, binding};
    sheets::CFeatureAvailability availability{binding, options};
};

} // namespace kt::test
