// What Windows users expect of any dialog, checked on the real window with its real font.
#pragma once

#include "platform/ui/window.h"

#include <string>
#include <vector>

namespace kt::test {

/// One line for each fault among the controls that are shown: an access key used twice, a text or a list item that
/// does not fit, a control that leaves the dialog or overlaps another, an input that the Tab key does not reach.
std::vector<std::string> FindConventionFaults(ui::Window dialog);

} // namespace kt::test
