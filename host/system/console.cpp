/*
 * Writes lines to the standard output and error streams, and turns message boxes into problem
 * lines with a default answer.
 */
#include "host/system/console.h"

#include "common/system/files.h"
#include "host/system/error.h"

namespace kt::host {

void PrintLine(std::string_view line)
{
    WriteAll(GetStdHandle(STD_OUTPUT_HANDLE), TextBytes(std::string(line) + '\n'));
}

void PrintProblem(std::string_view text)
{
    std::string line = "kt: " + std::string(text);
    // Goes before the replacement, so that a CR LF becomes just one space.
    std::erase(line, '\r');
    std::ranges::replace(line, '\n', ' ');
    WriteAll(GetStdHandle(STD_ERROR_HANDLE), TextBytes(line + '\n'));
}

int ReportMessage(const Message& message)
{
    PrintProblem("the driver says: " + ToUtf8(message.text));
    return DefaultAnswer(message.style);
}

} // namespace kt::host
