// ./kt print [-o NAME[=VALUE]]... [-n COPIES] [-t TITLE] [--to JOB.prn] [PAGE.emf]...
#pragma once

#include "host/system/arguments.h"

namespace kt::host {

/// The printer that the commands of ./kt share.
inline constexpr wchar_t kPrinterName[] = L"KT Printer";

/// Brings the installed driver up to date with the build, and adds the printer if it is not there.
void PreparePrinter();

void RunPrint(Arguments& arguments);

} // namespace kt::host
