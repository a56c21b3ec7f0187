// What the outside web-link tool is called with.
#pragma once

#include "sheets/framework/pages.h"

namespace kt::sheets {

struct URL_JUMP_REQUEST {
    uint32_t size = sizeof(URL_JUMP_REQUEST);
    WebLinks kind{};
    char dataFile[MAX_PATH] = {};
};
static_assert(sizeof(URL_JUMP_REQUEST) == 268);

} // namespace kt::sheets
