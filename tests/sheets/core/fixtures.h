// What the tests of the settings core set up again and again.
#pragma once

#include "common/base/strings.h"
#include "sheets/core/installed_options.h"
#include "sheets/core/user_papers.h"
#include "tests/support/settings_printer.h"

#include <doctest.h>

namespace kt::sheets {

/// The size is in 0.1 mm.
inline USER_PAPER MetricPaper(std::string_view name, uint16_t width, uint16_t length)
{
    // Fills in the size in hundredths of an inch as well, rounded down: 1000, which is 100 mm,
    // becomes 393. Multiplying before dividing keeps the precision.
    USER_PAPER paper{{}, 0, 1, width, uint16_t(width * 100 / 254), length, uint16_t(length * 100 / 254)};
    SetField(paper.name, name);
    return paper;
}

inline void SaveUserPapers(const test::SettingsPrinter& printer, std::initializer_list<USER_PAPER> papers)
{
    // The list is not loaded first, so it holds just these papers when it is saved.
    CUserPaperList list;
    list.SetFolderFromModel(printer.Binding());
    for (const USER_PAPER& paper : papers)
        list.Add(paper);
    REQUIRE(list.Save());
}

inline void Fit(const test::SettingsPrinter& printer, OptionClass optionClass, int16_t key,
                OptionValue value = OptionValue::Installed)
{
    CInstalledOptions options(printer.Handle(), printer.Binding());
    // The key must be one that the model lists in this class, because the result of Find is used
    // directly.
    options.Find(optionClass, key)->value = value;
    REQUIRE(options.Save());
}

} // namespace kt::sheets
