// A printer whose sheets show the sample pages.
#pragma once

#include "models/sample.h"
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

    const DRIVER_DEVMODE& Defaults() const
    {
        static const DRIVER_DEVMODE defaults = Open().Ok();
        return defaults;
    }

    static Bytes ModelWithPortTool()
    {
        models::Model model = models::SampleModel();
        model.files.push_back({ModelFile::PortTool, FileNameKind::Library, "KTPORT.DLL"});
        return models::WriteModel(model);
    }

    InstalledPrinter printer{ModelWithPortTool()};
};

} // namespace kt::test
