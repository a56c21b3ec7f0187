// A printer whose sheets show the sample pages.
#pragma once

#include "tests/doubles/sample_pages/sample_pages.h"
#include "tests/support/open_sheet.h"
#include "tests/support/paths.h"

#include <doctest.h>

namespace kt::test {

struct SampleSheet {
    SampleSheet()
    {
        InstalledPrinter::AddDouble(L"SAMPLEPG.DLL");
        REQUIRE(CopyFileW(TestFile(L"SAMPLEPG.DLL").c_str(), InstalledPrinter::File(L"KTRES.DLL").c_str(), FALSE));
    }

    OpenSheet Open(SheetOptions options = {}) const
    {
        options.library = L"SAMPLEPG.DLL";
        return OpenSheet(printer, options);
    }

    InstalledPrinter printer;
};

} // namespace kt::test
