// Starting the programs that come with the driver.
#pragma once

#include "common/system/handles.h"

#include <string>

namespace kt::render {

/// Whom a program is started as. Only a service is given the token, and only from Vista on; an application that prints
/// for itself does not need it.
KernelHandle GetConsoleUserToken();

/// Starts the program at `path` and answers its process, or nothing. From Vista on the spooler has no desktop, so the
/// program runs as the user at the console where that is possible, and then with `consoleUserFlags`.
KernelHandle StartProgram(const std::wstring& path, const std::wstring& arguments,
                          STARTUPINFOW startup = {.cb = sizeof(STARTUPINFOW)}, DWORD consoleUserFlags = 0);

} // namespace kt::render
