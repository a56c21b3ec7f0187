// The driver's other files: whether they are all installed, and how a call is passed on to the interface library.
#pragma once

#include "common/system/library.h"

namespace kt::front {

enum class FileCheck {
    Light, ///< What it takes to give the default settings.
    Full,  ///< What it takes to print.
};

/// When a file is missing, tells the user to install the driver again.
bool CheckDriverFiles(HANDLE printer, FileCheck check);

/// The interface library; empty when it cannot be loaded.
Library LoadUiModuleForPrinter(HANDLE printer);

/// Calls an export of the interface library, which is loaded for the call. Answers `absent` when there is none.
template <class Function, class... Arguments>
int ForwardToUiModule(HANDLE printer, const char* name, int absent, Arguments... arguments)
{
    const Library library = LoadUiModuleForPrinter(printer);
    auto* function = FindExport<Function>(library, name);
    return function ? function(arguments...) : absent;
}

} // namespace kt::front
