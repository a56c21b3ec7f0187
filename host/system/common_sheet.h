// The common property-sheet UI, as far as the driver uses it. Wine's shows the pages but never passes their result on.
#pragma once

#include "common/system/printer_ui.h"

namespace kt::host {

/// Not PFNPROPSHEETUI, which the toolchain declares with the wrong calling convention.
using SheetEntry = decltype(DrvDocumentPropertySheets);

/// Shows the pages that `driver` adds for `header`, and answers whether the user has accepted them. Throws `Error`.
bool ShowCommonSheet(SheetEntry* driver, void* header);

} // namespace kt::host
