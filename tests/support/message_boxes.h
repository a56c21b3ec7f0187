// Scripted message boxes: what the driver would have shown, and what the user answers.
#pragma once

#include "host/system/message_boxes.h"

#include <deque>
#include <vector>

namespace kt::test {

/// While it lives, no hosted module shows a message box.
struct MessageBoxes {
    std::vector<host::Message> shown;
    std::deque<int> answers; ///< Used up from the front; after them each box gets its default button.

private:
    int Answer(const host::Message& message);

    host::MessageBoxHandler handler_{[this](const host::Message& message) { return Answer(message); }};
};

} // namespace kt::test
