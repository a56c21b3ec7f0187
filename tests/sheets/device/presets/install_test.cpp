/*
 * Checks what happens to preset files when a printer is installed: both files are filled first,
 * the initialize event is raised, and the merged list and the printer's default settings are read
 * back.
 */
#include "common/system/printer.h"
#include "host/system/install.h"
#include "platform/printer_ui.h"
#include "tests/sheets/device/presets/preset_files.h"
#include "tests/support/settings_printer.h"

#include <doctest.h>

namespace kt::test {

TEST_CASE("installing a printer merges the shipped presets, and makes the first its default")
{
    models::Model model = models::SampleModel();
    model.files.push_back({ModelFile::InstallerPresets, FileNameKind::Library, "SHIPPED.DAT"});
    const SettingsPrinter printer(model);
    ScratchStore shipped(printer.Binding(), printer.File(L"SHIPPED.DAT"));
    ScratchStore installed(printer.Binding(), printer.File(L"KTPRESET.DAT"));
    const DRIVER_DEVMODE defaults = printer.Defaults();
    shipped.Put("S1", WithCopies(11, defaults));
    shipped.Put("S2", WithCopies(12, defaults));
    installed.Put("Other", defaults);
    installed.Put("s2", defaults);

    REQUIRE(host::RaisePrinterEvent(printer.Name(), PRINTER_EVENT_INITIALIZE));
    // The shipped S2 replaces the installed s2, as names match without regard to case, and brings
    // its 12 copies. The default comes from S1, the first in the shipped file, although S2 leads
    // the merged list.
    CHECK(installed.List() == Names{"S2", "S1", "Other"});
    CHECK(installed.Settings("S2").dmCopies == 12);
    const DRIVER_DEVMODE stored = LoadPrinterDevmode(printer.Handle()).value();
    CHECK(stored.dmCopies == 11);
    CHECK(FieldText(stored.pdPresetName) == "S1");
}

} // namespace kt::test
