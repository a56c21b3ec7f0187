// What the host says to its user. Texts are UTF-8 and lines end as they do on Linux.
#pragma once

#include "host/system/message_boxes.h"

#include <string_view>

namespace kt::host {

void PrintLine(std::string_view line);

/// One line on the standard error stream, whatever line ends `text` has.
void PrintProblem(std::string_view text);

/// Prints a message box as a problem, and answers it with its default button.
int ReportMessage(const Message& message);

} // namespace kt::host
