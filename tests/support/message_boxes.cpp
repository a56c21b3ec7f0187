/*
 * Records each message, then takes the next scripted answer, or the default one when none is left.
 */
#include "tests/support/message_boxes.h"

namespace kt::test {

int MessageBoxes::Answer(const host::Message& message)
{
    shown.push_back(message);
    if (answers.empty()) return host::DefaultAnswer(message.style);
    const int answer = answers.front();
    answers.pop_front();
    return answer;
}

} // namespace kt::test
