#include "player/printer_model.h"

#include "common/base/format.h"
#include "common/system/library.h"
#include "host/system/install.h"
#include "tests/player/recorded_job.h"
#include "tests/support/paths.h"

#include <doctest.h>

namespace kt::test {

TEST_CASE("sheets are laid out on the model's printable areas, at a resolution that it has")
{
    const ModelImage data = ReadModelData(host::FindDataFile(DriverFile(L"")));
    REQUIRE(data);
    const Library library = LoadLibraryIn(DriverFile(L""), GetModuleFileNameOf(*data, DriverModule::Model));
    const MODEL_BINDING model{library.get(), data.get()};

    const auto area = [&](const player::Paper& paper, int resolution) {
        const auto size = player::PrintableArea(model, paper, resolution);
        return size ? Format("%d x %d", size->cx, size->cy) : "none";
    };
    CHECK(area({DMPAPER_LETTER, 0, 0, DMORIENT_PORTRAIT}, 0) == "4900 x 6400");
    CHECK(area({DMPAPER_LETTER, 0, 0, DMORIENT_LANDSCAPE}, 300) == "3200 x 2450");
    CHECK(area({kFirstUserPaper, 1270, 2540, DMORIENT_LANDSCAPE}, 600) == "5800 x 2800");
    CHECK(area({kFirstUserPaper, 0, 0, DMORIENT_PORTRAIT}, 600) == "none");

    ANSI_DEVMODE dm = LetterPage();
    CHECK(player::LayoutResolution(model, dm) == 300);
    dm.dmPrintQuality = DMRES_HIGH;
    CHECK(player::LayoutResolution(model, dm) == 600);
}

} // namespace kt::test
