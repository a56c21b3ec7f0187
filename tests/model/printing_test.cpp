/*
 * Installs a printer from each of two written model files and prints one page with a black square,
 * so the smallest model and format 0x101 pass through a whole job.
 */
#include "models/sample.h"
#include "tests/support/installed_printer.h"
#include "tests/support/printing.h"

#include <doctest.h>

namespace kt::test {

TEST_CASE("the minimal model prints, and so does the sample model in the oldest format")
{
    for (const Bytes& file : {WriteModel(models::MinimalModel()), WriteModel(models::SampleModel(), 0x101)}) {
        InstalledPrinter printer(file);
        const auto job = Print(printer, Settings(printer, {}), {[](HDC dc) { PatBlt(dc, 0, 0, 50, 50, BLACKNESS); }});
        CHECK(job.pages.size() == 1);
    }
}

} // namespace kt::test
