// Who is printing, and where. Each name is empty when Windows does not tell it.
#pragma once

#include <string>

namespace kt {

std::wstring CurrentUserName();
std::wstring CurrentComputerName();

} // namespace kt
